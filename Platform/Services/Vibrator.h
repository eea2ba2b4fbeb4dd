#pragma once

#include "Platform/Core/Service.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

/// The device's vibration motor. Durations are in milliseconds and amplitudes run from 1 to 255, with 0 for off.
/// Older systems can't vary the amplitude, so callers leave it out there.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual void Vibrate(std::int64_t milliseconds, std::optional<int> amplitude) = 0;

    /// `timings` alternate between off and on, unless `amplitudes` gives one for each. The pattern starts over at the
    /// position `repeatFrom`, or plays once when that is -1.
    virtual void PlayPattern(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                             int repeatFrom) = 0;

    virtual void Cancel() = 0;
};

} // namespace platform
