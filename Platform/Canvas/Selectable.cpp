/*
 * Keeps a control's pressed state and derives its press animation from the time of the last
 * change, so nothing has to run each frame.
 */
#include "Platform/Canvas/Selectable.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/Fields.h"

namespace platform {
namespace {

constexpr float pressSeconds = 0.05f;
constexpr float releaseSeconds = 0.12f;

} // namespace

bool Selectable::AcceptsInput() const {
    return IsLive() && interactable_ && ScopeChain().Resolve(Object()).interactable;
}

void Selectable::Describe(Fields& fields) {
    CanvasScope::Describe(fields);
    fields("interactable", interactable_);
    fields.Operation("SetInteractable", this, &Selectable::SetInteractable);
}

float Selectable::PressDepth() const {
    const auto elapsed = static_cast<float>(Time::RealAtFrameStart() - changedAt_);
    // Held for 0.025 seconds, the depth reaches 0.5; after a release there, 0.06 seconds bring it
    // back to 0.
    return Clamp01(depthAtChange_ + elapsed / (pressed_ ? pressSeconds : -releaseSeconds));
}

void Selectable::WhenDisabled() {
    pressed_ = false;
    depthAtChange_ = 0;
}

void Selectable::SetPressed(bool pressed) {
    // Must come first, as it reads the old state and time; a change halfway through then continues
    // without a jump.
    depthAtChange_ = PressDepth();
    changedAt_ = Time::RealAtFrameStart();
    pressed_ = pressed;
}

} // namespace platform
