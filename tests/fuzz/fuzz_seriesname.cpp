#include "m3u/seriesparser.h"

#include <cstddef>
#include <cstdint>

// An entry name as any text: the two series patterns must never misbehave on what a provider names.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    M3uItem item;
    item.playlistId = QStringLiteral("fuzz");
    item.url = QStringLiteral("http://example.invalid/series/1.mkv");
    item.name = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)SeriesParser::parse(item);
    return 0;
}
