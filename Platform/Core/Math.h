#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The build has glm zero its default-constructed values. x grows to the right, y upwards and z into the screen.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float DegreesPerRadian = 57.29578f;

/// Unlike std::clamp, defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T lower, T upper) {
    return value < lower ? lower : value > upper ? upper : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where a value lies between two others, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The same direction in [0, 360).
float WrapDegrees(float degrees);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta);
/// The same in space, and no faster than about `maxSpeed`.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float delta);

/// The uniform Catmull-Rom curve from `p1`, at t = 0, to `p2`, at t = 1.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

/// A straight step of at most `distance`, which ends exactly on a target within reach.
Vec2 MoveTowards(Vec2 from, Vec2 target, float distance);

/// An upright rectangle; x and y are its lowest corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The lower edges are inside, the upper ones outside.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    /// All four edges are inside.
    bool Encloses(Vec2 point) const { return Nearest(point) == point; }
    Vec2 Nearest(Vec2 point) const { return {Clamp(point.x, x, x + width), Clamp(point.y, y, y + height)}; }
    bool Overlaps(const Rect& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }
    bool operator==(const Rect&) const = default;
};

/// Red, green, blue and opacity from 0 to 1; opaque white unless given.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic HTML colour name.
    static std::optional<Color> Parse(std::string_view html);
    /// "#rrggbbaa".
    std::string ToHtml() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

} // namespace platform
