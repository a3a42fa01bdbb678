/*
 * Draws 64-bit words from a small in-memory generator, stamps the UUID version and variant bits on
 * a pair of them, and converts such pairs to and from 36-character text. New text goes through
 * nextWords, which advances m_state twice, and then through write, whose template body serves both
 * character types. parse reverses write without needing a generator. A draw changes m_state
 * without a lock, so an instance must not be shared between threads.
 */
#include "uuidgenerator.h"

#include <QRandomGenerator>
#include <array>

namespace {
constexpr char16_t kHex[] = u"0123456789abcdef";

// k must lie between 1 and 63: with 0 the right shift would be by 64, which is undefined for a
// 64-bit value.
inline std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Writes the bytes of word from the most significant one as pairs of hex digits.
template <typename Char> inline Char *writeHex(Char *out, std::uint64_t word, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        const unsigned byte = unsigned(word >> (i * 8)) & 0xffu;
        *out++ = Char(kHex[byte >> 4]);
        *out++ = Char(kHex[byte & 0xfu]);
    }
    return out;
}
} // namespace

UuidGenerator::UuidGenerator() {
    do {
        QRandomGenerator::system()->fillRange(m_state);
    } while ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0); // all zero would stay zero
}

std::uint64_t UuidGenerator::nextWord() {
    const std::uint64_t result = rotl(m_state[1] * 5, 7) * 9;
    // Taken before the XOR steps overwrite m_state[1]. The later XORs read words the earlier ones
    // have changed, so their order is part of the sequence.
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotl(m_state[3], 45);
    return result;
}

std::pair<std::uint64_t, std::uint64_t> UuidGenerator::nextWords() {
    // RFC 4122 layout: version 4 in the high nibble of byte 6, variant 10xx in the top bits of byte 8.
    const std::uint64_t high = (nextWord() & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;
    const std::uint64_t low = (nextWord() & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;
    return {high, low};
}

void UuidGenerator::writeNext(char16_t *out) {
    const auto [high, low] = nextWords();
    write(out, high, low);
}

namespace {
template <typename Char> void writeWords(Char *out, std::uint64_t high, std::uint64_t low) {
    // writeHex uses only the lowest bytes it is asked for, so the bits above them need no mask.
    // Groups of 8, 4, 4, 4 and 12 digits with four hyphens fill exactly 36 characters.
    out = writeHex(out, high >> 32, 4);
    *out++ = Char('-');
    out = writeHex(out, high >> 16, 2);
    *out++ = Char('-');
    out = writeHex(out, high, 2);
    *out++ = Char('-');
    out = writeHex(out, low >> 48, 2);
    *out++ = Char('-');
    writeHex(out, low, 6);
}
} // namespace

void UuidGenerator::write(char16_t *out, std::uint64_t high, std::uint64_t low) {
    writeWords(out, high, low);
}

void UuidGenerator::write(char *out, std::uint64_t high, std::uint64_t low) {
    writeWords(out, high, low);
}

bool UuidGenerator::parse(QStringView text, std::uint64_t &high, std::uint64_t &low) {
    // Positions of the 32 digits; the four between them must be hyphens.
    static constexpr std::array<std::uint8_t, 32> kDigits = [] {
        std::array<std::uint8_t, 32> digits{};
        for (int i = 0, d = 0; i < 36; ++i)
            if (i != 8 && i != 13 && i != 18 && i != 23)
                digits[size_t(d++)] = std::uint8_t(i);
        return digits;
    }();
    // Lower-case digits only: capitals would not come back as they were.
    static constexpr std::array<std::uint8_t, 128> kValue = [] {
        std::array<std::uint8_t, 128> value{};
        value.fill(0xff);
        for (int c = '0'; c <= '9'; ++c)
            value[size_t(c)] = std::uint8_t(c - '0');
        for (int c = 'a'; c <= 'f'; ++c)
            value[size_t(c)] = std::uint8_t(c - 'a' + 10);
        return value;
    }();
    if (text.size() != 36)
        return false;
    const char16_t *p = text.utf16();
    if (p[8] != u'-' || p[13] != u'-' || p[18] != u'-' || p[23] != u'-')
        return false;
    std::uint64_t words[2] = {0, 0};
    unsigned bad = 0;
    for (size_t d = 0; d < kDigits.size(); ++d) {
        const char16_t c = p[kDigits[d]];
        const std::uint8_t value = c < 128 ? kValue[c] : 0xff;
        // A valid digit is at most 0x0f and a wrong character gives 0xff, so one test of the high
        // nibble after the loop covers all 32 positions.
        bad |= value;
        words[d / 16] = words[d / 16] << 4 | (value & 0xfu);
    }
    if (bad & 0xf0u)
        return false;
    // Assigned only after every check, so a rejected text leaves the caller's values alone. The
    // version and variant bits are not examined.
    high = words[0];
    low = words[1];
    return true;
}

QString UuidGenerator::next() {
    QString text(36, Qt::Uninitialized);
    writeNext(reinterpret_cast<char16_t *>(text.data()));
    return text;
}

UuidGenerator &UuidGenerator::forThisThread() {
    thread_local UuidGenerator generator;
    return generator;
}
