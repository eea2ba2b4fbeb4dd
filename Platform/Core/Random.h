#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

/// A uniform generator for play, not for secrets. The same seed gives the same draws on every machine, and a test may
/// override the draws that it wants to decide.
class RandomSource {
public:
    /// Seeded by the system.
    RandomSource();
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}
    virtual ~RandomSource() = default;

    /// From `min` up to but not including `max`. Equal bounds give `min`; crossed ones draw down from it.
    virtual int Int(int min, int max);
    /// From `min` to `max`, both included.
    virtual float Float(float min, float max);
    /// From 0 up to but not including 1.
    virtual float Fraction();

    std::uint64_t Bits();

private:
    std::uint64_t state_;
};

/// Draws from the application's random source. Main thread only.
namespace Random {

int Int(int min, int max);
float Float(float min, float max);
float Fraction();

/// A version 4 identifier in lower case, "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx".
std::string Guid();

void SetSource(std::shared_ptr<RandomSource> source);

} // namespace Random
} // namespace platform
