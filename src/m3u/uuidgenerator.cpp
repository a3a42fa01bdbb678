#include "uuidgenerator.h"

#include <QRandomGenerator>

namespace {
constexpr char16_t kHex[] = u"0123456789abcdef";

inline std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Writes the bytes of word from the most significant one as pairs of hex digits.
inline char16_t *writeHex(char16_t *out, std::uint64_t word, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        const unsigned byte = unsigned(word >> (i * 8)) & 0xffu;
        *out++ = kHex[byte >> 4];
        *out++ = kHex[byte & 0xfu];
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

void UuidGenerator::write(char16_t *out, std::uint64_t high, std::uint64_t low) {
    out = writeHex(out, high >> 32, 4);
    *out++ = u'-';
    out = writeHex(out, high >> 16, 2);
    *out++ = u'-';
    out = writeHex(out, high, 2);
    *out++ = u'-';
    out = writeHex(out, low >> 48, 2);
    *out++ = u'-';
    writeHex(out, low, 6);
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
