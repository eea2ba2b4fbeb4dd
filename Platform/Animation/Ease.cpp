/*
 * Computes easing curves from one formula per family, the In form; the Out and InOut forms are
 * derived from it by mirroring and halving.
 */
#include "Platform/Animation/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Four parabolic arcs, each a quarter as high as the one before.
float Bounce(float t) {
    constexpr float span = 2.75f;
    const float x = t * span;
    // Neighbouring arcs meet at height 1: at x = 1 the first gives 1 and the second 0.25 + 0.75.
    const auto arc = [x](float centre, float lowest) { return (x - centre) * (x - centre) + lowest; };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    if (x < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EasedIn(Ease family, float t, float overshoot) {
    switch (family) {
    case Ease::InSine: return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::InBounce: return 1 - Bounce(1 - t);
    default: return t;
    }
}

} // namespace

float Eased(Ease ease, float t, float overshoot) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // Depends on the enum's order. OutQuad is 5, so the variant is 4 % 3 = 1 and the family is 4,
    // InQuad.
    const int variant = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) return EasedIn(family, t, overshoot);
    if (variant == 1) return 1 - EasedIn(family, 1 - t, overshoot);
    // Both halves meet at 0.5. InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? EasedIn(family, 2 * t, overshoot) / 2 : 1 - EasedIn(family, 2 - 2 * t, overshoot) / 2;
}

} // namespace platform
