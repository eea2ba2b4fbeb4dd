#pragma once

#include <cstdint>

/// A xorshift generator that gives the same numbers for the same seed, apart from the engine's own draws.
class SRand {
public:
    /// Seeded by the clock.
    SRand();
    explicit SRand(int seed) : s_rndx(seed) {}

    std::int64_t Seek() const { return s_rndx; }

    /// From 0 up to but not including the largest int.
    int Rand();
    /// Both bounds can occur, and they may come in either order.
    int Rand(int lowerBound, int upperBound);
    /// Like Rand, but the largest int can occur.
    int Rand2();
    /// The upper bound is excluded. At most 65,536 different results.
    int Rand2(int lowerBound, int upperBound);
    /// From just above -1 to 1.
    float Randf();

private:
    std::int64_t Step();

    std::int64_t s_rndx;
    std::int64_t s_rndy = 842502087;
    std::int64_t s_rndz = 3579807591;
    std::int64_t s_rndw = 273326509;
};
