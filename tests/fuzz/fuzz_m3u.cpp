#include "m3u/m3uparser.h"
#include "m3u/seriesparser.h"

#include <cstddef>
#include <cstdint>

// Raw bytes as a file or an answer would hand them over: the strict UTF-8 path, and the decoded text
// path (which sees replacement characters where the bytes were invalid). Every entry also goes
// through the series recogniser, as the catalogue builder does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString playlist = QStringLiteral("fuzz");
    QString error;
    if (const auto items = M3uParser::parseUtf8(playlist, bytes, &error)) {
        for (const M3uItem &item : *items)
            (void)SeriesParser::parse(item);
    }
    const QString text = QString::fromUtf8(bytes);
    const QList<M3uItem> items = M3uParser::parseM3u(playlist, text);
    for (const M3uItem &item : items)
        (void)M3uParser::contentTypeOf(item.url);
    return 0;
}
