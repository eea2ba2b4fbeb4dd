/*
 * Draws pseudo-random numbers from four 64-bit words of state. Step advances them, and the public
 * draws cut its result down to their range, so each draw moves the sequence on for the next. Only
 * the first word depends on the seed.
 */
#include "_Game/Scripts/SRand.h"

#include "_Game/Scripts/Gameplay/UtilsFunc.h"

#include <algorithm>

namespace {

constexpr int largest = 0x7FFFFFFF;

int WrappingDifference(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

} // namespace

SRand::SRand() : s_rndx(UtilsFunc::NowMS()) {}

std::int64_t SRand::Step() {
    // Must be taken before s_rndx is overwritten. The shift is done unsigned, so that the high
    // bits just fall off.
    const std::int64_t t = s_rndx ^ static_cast<std::int64_t>(static_cast<std::uint64_t>(s_rndx) << 11);
    s_rndx = s_rndy;
    s_rndy = s_rndz;
    s_rndz = s_rndw;
    s_rndw = (s_rndw ^ (s_rndw >> 19)) ^ (t ^ (t >> 8));
    return s_rndw;
}

int SRand::Rand() {
    int result = Rand2();
    while (result == largest) result = Rand2();
    return result;
}

int SRand::Rand(int lowerBound, int upperBound) {
    const auto [low, high] = std::minmax(lowerBound, upperBound);
    // Subtracting -1 adds 1: bounds 3 and 1 give low 1, count 3 and results from 1 to 3. The full
    // int range wraps to 0, which would divide by zero below, so low is returned for it.
    const int count = WrappingDifference(WrappingDifference(high, low), -1);
    return count == 0 ? low : low + (Rand() >> 2) % count;
}

int SRand::Rand2() {
    return static_cast<int>(Step() & largest);
}

int SRand::Rand2(int lowerBound, int upperBound) {
    const std::int64_t share = (Step() >> 2) & 0xFFFF;
    // With bounds 0 and 10, the largest share, 65535, gives 655350 >> 16 = 9, so 10 does not
    // occur.
    return static_cast<int>(lowerBound + ((share * WrappingDifference(upperBound, lowerBound)) >> 16));
}

float SRand::Randf() {
    // 0 becomes -32767 / 32768, and 65535 becomes exactly 1.
    return static_cast<float>((Rand() & 0xFFFF) - 32767) / 32768;
}
