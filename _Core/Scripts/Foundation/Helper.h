#pragma once

#include "_Core/Scripts/Engine.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Countdown texts and a few odds and ends.
namespace Helper {

/// "59:59", "01:00:00" or "1d 02:03:04". A countdown that has run out shows "00:00".
std::string ToHourFormat(double seconds);

/// The words of the xorshift generator. The first draw seeds them, whatever they held.
struct GeneratorState {
    std::int32_t Randx = 0;
    std::int32_t Randy = 0;
    std::int32_t Randz = 0;
    std::int32_t Randw = 0;
    bool hasSetRandSeed = false;
};
inline AppStatic<GeneratorState> generator;

int GetARandomNumber();

/// The angles that turn "up" to point from `end` towards `start` in the screen's plane.
Vec3 Rotate2D(Vec3 start, Vec3 end);

/// In upper-case hexadecimal.
std::string GenerateSHA256(std::string_view name);

} // namespace Helper
