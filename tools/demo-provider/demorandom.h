#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// splitmix64: tiny, fast, and the same sequence on every platform, unlike the std distributions.
// Every generated item draws from its own stream (seed, kind, id), so any item can be rebuilt
// alone, in any order, with the same result.
class DemoRandom {
public:
    DemoRandom(std::uint64_t seed, std::uint64_t kind, std::uint64_t id)
        : m_state(seed * 0x9E3779B97F4A7C15ULL ^ (kind << 56) ^ id) {
        next();
    }

    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int chance) { return below(100) < chance; }
    double unit() { return static_cast<double>(next() >> 11) / static_cast<double>(1ULL << 53); }
    template <typename T> const T &pick(std::span<const T> items) { return items[below(int(items.size()))]; }

private:
    std::uint64_t m_state;
};
