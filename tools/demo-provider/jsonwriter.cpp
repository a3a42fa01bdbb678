/*
 * Appends JSON text straight to the caller's byte array, with no document tree in between. Values,
 * keys and opening brackets first pass through separate(), which settles the comma from the
 * nesting depth, a first-entry flag per level and a flag that a key was just written. Calls
 * therefore have to come in document order, with a matching end for each begin.
 */
#include "jsonwriter.h"

#include <charconv>

namespace {
constexpr char kHex[] = "0123456789abcdef";

void appendUnicodeEscape(QByteArray &out, unsigned unit) {
    const char escape[6] = {
        '\\', 'u', kHex[(unit >> 12) & 15], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15], kHex[unit & 15]};
    out.append(escape, 6);
}

// Decodes one UTF-8 sequence at text[i]; returns the code point and advances i. Invalid bytes
// come out as U+FFFD so the answer stays valid JSON.
unsigned decodeUtf8(std::string_view text, size_t &i) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned lead = byte(i);
    // The lead byte tells how many continuation bytes follow: 0xE2 gives 2. A stray continuation
    // byte gives -1.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead's payload bits: E2 82 AC starts as 2, grows to 0x82 and ends as
    // 0x20AC.
    unsigned code = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            // Skips the lead byte alone, so a quote or letter after a broken sequence is still
            // read in its own right.
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += extra + 1;
    return code;
}
} // namespace

void JsonWriter::separate() {
    // The value belongs to a member whose comma was settled when its key was written.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_depth > 0) {
        if (!m_first[m_depth])
            m_out.append(',');
        m_first[m_depth] = false;
    }
}

void JsonWriter::open(char bracket) {
    separate();
    m_out.append(bracket);
    // Index 0 is the top level and m_first has 32 entries, so nesting may go 31 deep.
    m_first[++m_depth] = true;
}

void JsonWriter::close(char bracket) {
    --m_depth;
    m_out.append(bracket);
}

// The name is copied unescaped, so it must be plain text without quotes or backslashes.
JsonWriter &JsonWriter::key(std::string_view name) {
    separate();
    m_out.append('"').append(name.data(), static_cast<qsizetype>(name.size())).append("\":", 2);
    m_afterKey = true;
    return *this;
}

void JsonWriter::string(std::string_view utf8) {
    separate();
    m_out.append('"');
    // Start of the current run of plain characters, which is copied in one append.
    size_t plainStart = 0;
    size_t i = 0;
    const auto flushPlain = [&] {
        if (i > plainStart)
            m_out.append(utf8.data() + plainStart, static_cast<qsizetype>(i - plainStart));
    };
    while (i < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\' && c != '/') {
            ++i;
            continue;
        }
        flushPlain();
        if (c == '"' || c == '\\' || c == '/') {
            m_out.append('\\').append(static_cast<char>(c));
            ++i;
        } else if (c == '\n') {
            m_out.append("\\n", 2);
            ++i;
        } else if (c < 0x20) {
            appendUnicodeEscape(m_out, c);
            ++i;
        } else {
            const unsigned code = decodeUtf8(utf8, i);
            if (code >= 0x10000) {
                appendUnicodeEscape(m_out, 0xD800 + ((code - 0x10000) >> 10));
                appendUnicodeEscape(m_out, 0xDC00 + ((code - 0x10000) & 0x3FF));
            } else {
                appendUnicodeEscape(m_out, code);
            }
        }
        plainStart = i;
    }
    flushPlain();
    m_out.append('"');
}

void JsonWriter::number(std::int64_t value) {
    separate();
    // The longest 64-bit value takes 20 characters with its sign.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, result.ptr - buffer);
}

void JsonWriter::real(double value) {
    separate();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, result.ptr - buffer);
}

void JsonWriter::null() {
    separate();
    m_out.append("null", 4);
}

void JsonWriter::boolean(bool value) {
    separate();
    m_out.append(value ? "true" : "false");
}

void JsonWriter::raw(std::string_view json) {
    separate();
    m_out.append(json.data(), static_cast<qsizetype>(json.size()));
}
