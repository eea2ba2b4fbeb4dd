/*
 * Formats countdown texts, draws pseudo-random integers, computes a rotation between two points
 * and hashes text. The functions work independently, and only the random draw keeps state between
 * calls, in the shared `generator`.
 */
#include "_Core/Scripts/Foundation/Helper.h"

#include "Platform/Crypto/Hashing.h"

#include <glm/geometric.hpp>

namespace Helper {

std::string ToHourFormat(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(std::max(0.0, seconds));
    // For 3725 seconds this gives "02:05", and the hours branch below makes it "01:02:05".
    std::string text = fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
    if (span.Days() > 0) return fmt::format("{}d {:02}:{}", span.Days(), span.Hours(), text);
    if (span.Hours() > 0) return fmt::format("{:02}:{}", span.Hours(), text);
    return text;
}

int GetARandomNumber() {
    auto& [x, y, z, w, hasSetRandSeed] = *generator;
    if (!std::exchange(hasSetRandSeed, true)) {
        constexpr int lowest = std::numeric_limits<int>::min();
        x = Random::Int(lowest, 2147483647);
        y = Random::Int(lowest, 213214454);
        z = Random::Int(lowest, 131313212);
        w = Random::Int(lowest, 65014874);
    }
    const std::int32_t t = x ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(x) << 11U);
    x = y;
    y = z;
    z = w;
    // A right shift copies the sign bit of a negative word, so unsigned words would give other
    // draws.
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

Vec3 Rotate2D(Vec3 start, Vec3 end) {
    const Vec3 direction = start - end;
    const float radians = glm::length(direction) > 1e-5f ? std::atan2(direction.y, direction.x) : 0;
    // "Up" lies 90 degrees from the x axis, so a direction of (0, 1) gives 0. Coinciding points
    // give -90.
    return {0, 0, radians * platform::DegreesPerRadian - 90};
}

std::string GenerateSHA256(std::string_view name) {
    Log::Info("Generating SHA256 hash");
    return platform::ToUpper(platform::ToHex(platform::Sha256(name)));
}

} // namespace Helper
