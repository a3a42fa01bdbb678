#pragma once

// Pieces of M3U reading shared by the parser and its compact entry list.

#include "core/enums.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace m3uscan {

// word is lower-case ASCII; at holds units of UTF-16 or bytes of UTF-8 (other bytes never match).
template <typename Unit> inline bool matchesLowered(const Unit *at, const char *word, int length) {
    for (int k = 0; k < length; ++k) {
        unsigned c = at[k];
        if (c >= 'A' && c <= 'Z')
            c += 32;
        if (c != unsigned(word[k]))
            return false;
    }
    return true;
}

// The content kind guessed from an address: "movie" anywhere (any case) decides for a film, even after
// an earlier "series"; else "series" anywhere for a series; else a live channel. Both words have "ie"
// after three letters, so only the places of an i are looked at closely.
template <typename Unit> ContentType contentTypeOf(const Unit *u, qsizetype n) {
    bool series = false;
    auto wordAt = [&](qsizetype i) { // u[i] is an i or I
        if (i < 3 || i + 1 >= n)
            return false;
        if (matchesLowered(u + i - 3, "movie", 5))
            return true;
        if (!series && i + 2 < n && matchesLowered(u + i - 3, "series", 6))
            series = true;
        return false;
    };
    qsizetype i = 0;
#ifdef __SSE2__
    if constexpr (sizeof(Unit) == 1) {
        const __m128i lowerCase = _mm_set1_epi8(0x20);
        const __m128i letterI = _mm_set1_epi8('i');
        for (; n - i >= 16; i += 16) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(u + i));
            uint hits = uint(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(units, lowerCase), letterI)));
            for (; hits; hits &= hits - 1)
                if (wordAt(i + qCountTrailingZeroBits(hits)))
                    return ContentType::vod;
        }
    } else {
        const __m128i lowerCase = _mm_set1_epi16(0x20);
        const __m128i letterI = _mm_set1_epi16(short('i'));
        for (; n - i >= 8; i += 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(u + i));
            uint hits = uint(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_or_si128(units, lowerCase), letterI)));
            for (; hits; hits &= hits - 1) {
                if (wordAt(i + (qCountTrailingZeroBits(hits) >> 1)))
                    return ContentType::vod;
                hits &= hits - 1; // each unit sets two mask bits
            }
        }
    }
#endif
    for (; i < n; ++i)
        if ((unsigned(u[i]) | 0x20) == 'i' && wordAt(i))
            return ContentType::vod;
    return series ? ContentType::series : ContentType::liveStream;
}

inline const uchar *findByte(const uchar *begin, const uchar *end, char c) {
    const void *at = std::memchr(begin, c, size_t(end - begin));
    return at ? static_cast<const uchar *>(at) : end;
}

// Where the attribute part of an "#EXTINF" line [begin, end) ends: at the first comma outside double
// quotes, so a quoted value may hold commas (user agents, titles). When the line ends inside quotes
// (a quote left open) that reading is void and the first comma ends the part after all. end when no
// comma ends it: then the line has no display name.
inline const uchar *attributePartEnd(const uchar *begin, const uchar *end) {
    const uchar *const firstComma = findByte(begin, end, ',');
    if (firstComma == end)
        return end;
    const uchar *comma = firstComma;
    const uchar *from = begin; // outside quotes here
    for (;;) {
        const uchar *open = findByte(from, comma, '"');
        if (open == comma)
            return comma;
        const uchar *close = findByte(open + 1, end, '"');
        if (close == end)
            return firstComma; // left open
        from = close + 1;
        if (comma > close)
            continue;
        comma = findByte(from, end, ',');
        if (comma == end) {
            // Every comma was quoted; the line still ends inside quotes when the rest opens one more.
            bool inside = false;
            for (const uchar *q = findByte(from, end, '"'); q != end; q = findByte(q + 1, end, '"'))
                inside = !inside;
            return inside ? firstComma : end;
        }
    }
}

// Offset of the first byte that does not belong to a well-formed UTF-8 sequence, or -1.
inline qsizetype firstMalformedUtf8(QByteArrayView bytes) {
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        unsigned lowest;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            lowest = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            lowest = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            lowest = 0x10000;
        } else {
            return i;
        }
        if (i + extra >= n)
            return i;
        unsigned code = c & (0x3Fu >> extra);
        for (int k = 1; k <= extra; ++k) {
            const unsigned cc = s[i + k];
            if ((cc & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (cc & 0x3F);
        }
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += extra + 1;
    }
    return -1;
}

inline QString invalidUtf8Message(QByteArrayView bytes) {
    const qsizetype at = firstMalformedUtf8(bytes);
    return at >= 0 ? QStringLiteral("Invalid UTF-8 data at byte %1").arg(at)
                   : QStringLiteral("Invalid UTF-8 data");
}

} // namespace m3uscan
