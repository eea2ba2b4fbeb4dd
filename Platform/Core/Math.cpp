/*
 * Numeric helpers for angles, eased movement, curves and colours. The functions keep no state: the
 * spring's velocity belongs to the caller, who passes the same variable at each step.
 */
#include "Platform/Core/Math.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Core/Strings.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr std::pair<std::string_view, std::string_view> colorNames[] = {
    {"aqua", "#0ff"},      {"black", "#000"},     {"blue", "#00f"},      {"brown", "#a52a2a"}, {"cyan", "#0ff"},
    {"fuchsia", "#f0f"},   {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},  {"lime", "#0f0"},
    {"magenta", "#f0f"},   {"maroon", "#800000"}, {"navy", "#000080"},   {"olive", "#808000"}, {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#f00"},       {"silver", "#c0c0c0"}, {"teal", "#008080"},  {"white", "#fff"},
    {"yellow", "#ff0"},
};

} // namespace

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360;
    // Adding 360 to a tiny negative angle can round to 360 itself, which becomes 0 here. Adding
    // 0.0f turns a negative zero into a plain one.
    return wrapped < 360 ? wrapped + 0.0f : 0.0f;
}

Vec2 MoveTowards(Vec2 from, Vec2 target, float distance) {
    const Vec2 way = target - from;
    const float length = std::hypot(way.x, way.y);
    // Being within reach includes standing on the target, which avoids dividing by a zero length.
    return length <= distance ? target : from + way * (distance / length);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * delta);
    const float offset = current - target;
    // The spring's exact solution, not an approximation by small steps. From 10 towards 0 at rest,
    // with smoothTime 1 and delta 0.5: stiffness 2, drift 10, decay 0.368, so 7.36 remains and the
    // velocity becomes -7.36.
    const float drift = (velocity + stiffness * offset) * delta;
    const float remaining = (offset + drift) * decay;
    // Opposite signs mean that the step crossed the target, so it stops there.
    if (remaining * offset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return target + remaining;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float delta) {
    const float distance = glm::distance(current, target);
    // Limits speed by pulling the target closer: at maxSpeed 10 and smoothTime 0.5 the reach is 5,
    // so a target 20 away is replaced by one a quarter of the way.
    if (const float reach = maxSpeed * std::max(smoothTime, 1e-4f); distance > reach && distance > 0) {
        target = LerpUnclamped(current, target, reach / distance);
    }
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, delta);
    }
    return current;
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const Vec3 square = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vec3 cube = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + square * (t * t) + cube * (t * t * t));
}

std::optional<Color> Color::Parse(std::string_view html) {
    if (!html.starts_with('#')) {
        for (const auto& [name, code] : colorNames) {
            // The codes in the table start with '#', so this recursion goes one level deep.
            if (EqualsIgnoringCase(name, html)) return Parse(code);
        }
        return std::nullopt;
    }
    std::string digits;
    // Short forms have each digit doubled: "#f80" becomes "ff8800", and then gets "ff" as its
    // opacity.
    for (const char c : html.substr(1)) digits.append(html.size() <= 5 ? 2 : 1, c);
    if (digits.size() == 6) digits += "ff";
    const auto bytes = ParseHex(digits);
    if (!bytes || bytes->size() != 4) return std::nullopt;
    const auto channel = [&](int index) { return static_cast<float>((*bytes)[index]) / 255; };
    return Color{channel(0), channel(1), channel(2), channel(3)};
}

std::string Color::ToHtml() const {
    Bytes bytes;
    for (const float channel : {r, g, b, a}) bytes.push_back(RoundToEven<std::uint8_t>(channel * 255));
    return '#' + ToHex(bytes);
}

} // namespace platform
