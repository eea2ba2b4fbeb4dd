#pragma once

#include "Platform/Core/EnumNames.h"

namespace platform {

/// How a motion speeds up and slows down. Each family comes as In, Out and InOut, in that order.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuint, OutQuint, InOutQuint,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuint,
           OutQuint, InOutQuint, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

/// The curve for interface motion that has no reason to use another.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// Makes the Back curves pass their end by a tenth. The other curves ignore the overshoot.
inline constexpr float DefaultOvershoot = 1.70158f;

/// Exactly 0 up to t = 0 and exactly 1 from t = 1.
float Eased(Ease ease, float t, float overshoot = DefaultOvershoot);

} // namespace platform
