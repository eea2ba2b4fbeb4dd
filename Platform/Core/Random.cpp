/*
 * Steps a 64-bit state on each call to Bits and shapes the result into ranges, fractions and
 * identifiers. The functions in Random forward to one shared source, so SetSource changes where
 * their later draws come from.
 */
#include "Platform/Core/Random.h"

#include "Platform/Core/AppStatic.h"

#include <fmt/core.h>

#include <random>

namespace platform {
namespace {

constexpr int floatBits = 24;

struct State {
    std::shared_ptr<RandomSource> source = std::make_shared<RandomSource>();
};

AppStatic<State> state;

} // namespace

RandomSource::RandomSource() {
    std::random_device device;
    state_ = std::uint64_t{device()} << 32 | device();
}

std::uint64_t RandomSource::Bits() {
    // SplitMix64.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSource::Int(int min, int max) {
    if (min == max) return min;
    // Widened because the distance between two ints may not fit an int. Bounds 5 and 2 give span
    // -3, offsets 0 to 2, and so 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomSource::Float(float min, float max) {
    // Dividing by the largest 24-bit value lets the share reach exactly 1.
    const double share = static_cast<double>(Bits() >> (64 - floatBits)) / ((1 << floatBits) - 1);
    return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

float RandomSource::Fraction() {
    // Here the divisor is one more than the largest draw, and 24 bits fit a float exactly, so
    // rounding cannot produce 1.
    return static_cast<float>(Bits() >> (64 - floatBits)) / (1 << floatBits);
}

namespace Random {

int Int(int min, int max) {
    return state->source->Int(min, max);
}

float Float(float min, float max) {
    return state->source->Float(min, max);
}

float Fraction() {
    return state->source->Fraction();
}

std::string Guid() {
    const std::uint64_t high = state->source->Bits();
    const std::uint64_t low = state->source->Bits();
    // The shift leaves 14 bits of low, so the fourth group lies between 8000 and bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

// Must not be null: the draws dereference it unchecked.
void SetSource(std::shared_ptr<RandomSource> source) {
    state->source = std::move(source);
}

} // namespace Random
} // namespace platform
