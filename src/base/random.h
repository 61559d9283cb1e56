// The random generator that client and server share: the same seed gives the same draws on both.
#pragma once

#include <cstdint>
#include <random>

namespace base {

class Random {
public:
    explicit Random(int64_t seed = 0) : m_engine(static_cast<uint32_t>(seed)) {}

    void Seed(int64_t seed) {
        m_engine.seed(static_cast<uint32_t>(seed));
        m_draws = 0;
    }

    // From `low` to `high`, both included. It takes exactly one output, also when they are equal.
    int64_t Draw(int64_t low, int64_t high) {
        const __int128_t span = high < low ? 0 : static_cast<__int128_t>(high) - low + 1;
        return static_cast<int64_t>(low + ((Next() * span) >> 32));
    }

    // From `low` up to, but not including, `high`.
    double Real(double low = 0, double high = 1) { return low + (high - low) * (Next() / 4294967296.0); }

    // How many outputs were taken since the seed was set.
    int64_t Draws() const { return m_draws; }

private:
    uint32_t Next() {
        ++m_draws;
        return static_cast<uint32_t>(m_engine());
    }

    std::mt19937 m_engine;
    int64_t m_draws = 0;
};

}  // namespace base
