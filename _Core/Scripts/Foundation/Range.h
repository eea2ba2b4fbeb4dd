#pragma once

#include "_Core/Scripts/Engine.h"

#include <string>

namespace kessor {

/// A closed interval of floats, such as an authored amount or duration. Nothing keeps its ends in order.
struct Range {
    float min = 0;
    float max = 0;

    constexpr Range() = default;
    constexpr Range(float lower, float upper) : min(lower), max(upper) {}
    static constexpr Range By(float lower, float upper) { return {lower, upper}; }

    float Length() const { return max - min; }
    bool InRange(float value) const { return min <= value && value <= max; }
    /// The length of the overlap.
    float IntersectValue(Range range) const;
    float Lerp(float t) const { return platform::Lerp(min, max, t); }
    float InverLerp(float value) const { return platform::InverseLerp(min, max, value); }

    float Random() const { return platform::Random::Float(min, max); }
    /// A float draw, rounded with halves going to even: each end is half as likely as a number between them.
    int RandomInt() const { return platform::RoundToEven(min == max ? min : Random()); }

    /// Puts the ends in order.
    void Validate();

    std::string ToString() const;
    bool operator==(const Range&) const = default;
};

/// A width and a height.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float across, float up) : width(across), height(up) {}

    constexpr Size operator*(float value) const { return {width * value, height * value}; }
    bool operator==(const Size&) const = default;
    void Describe(Fields& fields);
};

} // namespace kessor

namespace platform {
DECLARE_CODEC(kessor::Range); // {"min": 1, "max": 3}, [1, 3], or one number for both ends
}
