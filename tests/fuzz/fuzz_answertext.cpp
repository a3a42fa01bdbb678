#include "xtream/answertext.h"

#include <cstddef>
#include <cstdint>
#include <simdjson.h>

// The first line is the Content-Type header, the rest the body. Whatever charset is named, the
// result must be UTF-8 that the JSON reader accepts as text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = input.indexOf('\n');
    const QByteArray contentType = newline < 0 ? input : input.left(newline);
    const QByteArray body = newline < 0 ? QByteArray() : input.mid(newline + 1);
    (void)charsetOf(contentType);
    const QByteArray utf8 = answerTextAsUtf8(body, contentType);
    if (!simdjson::validate_utf8(utf8.constData(), size_t(utf8.size())))
        __builtin_trap();
    return 0;
}
