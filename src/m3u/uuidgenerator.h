#pragma once

#include <QString>
#include <cstdint>
#include <utility>

// Random version-4 UUIDs in their lower-case hyphenated text form, made from a xoshiro256** stream
// seeded once per thread from the system's random source. QUuid::createUuid() reads the system source
// for every identifier, which dominated the time of parsing a large list; these identifiers only need
// to be unique, not unpredictable.
class UuidGenerator {
public:
    UuidGenerator();

    QString next();
    // Writes the 36 characters of a new identifier to out.
    void writeNext(char16_t *out);
    // A new identifier as two words (version and variant bits set), for compact storage.
    std::pair<std::uint64_t, std::uint64_t> nextWords();
    // The 36 characters of an identifier given by nextWords.
    static void write(char16_t *out, std::uint64_t high, std::uint64_t low);
    static void write(char *out, std::uint64_t high, std::uint64_t low);
    // The two words of an identifier in exactly the text form write gives; false for any other text.
    static bool parse(QStringView text, std::uint64_t &high, std::uint64_t &low);

    // One generator per thread, so workers never contend.
    static UuidGenerator &forThisThread();
    static QString create() { return forThisThread().next(); }

private:
    std::uint64_t nextWord();
    std::uint64_t m_state[4];
};
