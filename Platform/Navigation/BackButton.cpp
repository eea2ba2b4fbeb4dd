#include "Platform/Navigation/BackButton.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/Pointer.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/RectTransform.h"
#include "Platform/Scene/SceneObject.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

struct State {
    std::vector<Ref<BackButton>> live;
    std::int64_t answeredFrame = -1;
};

AppStatic<State> state;

/// A press at its middle would reach it: nothing lies over it, such as the dimmer of a popup above.
bool IsPressable(const SceneObject& object) {
    const Ref<Button> button = object.Get<Button>();
    const Ref<RectTransform> rectangle = object.Rectangle();
    if (!button || !button->IsInteractable() || !rectangle) return false;
    const Vec2 middle = Canvas::WorldToScreen(Vec3(rectangle->WorldRect().Center(), 0));
    return Pointer::FindHandler<PointerClickHandler>(Pointer::HitAt(middle)) == &object;
}

} // namespace

void BackButton::WhenEnabled() {
    state->live.emplace_back(this);
}

void BackButton::WhenDisabled() {
    std::erase(state->live, Ref<BackButton>(this));
}

void BackButton::EveryFrame() {
    // While the player types, the key only ends the typing.
    if (!Input::KeyDown(Key::Escape) || Input::IsTextInputActive() ||
        std::exchange(state->answeredFrame, Time::FrameCount()) == Time::FrameCount()) {
        return;
    }
    // The click may open or close others.
    const std::vector<Ref<BackButton>> live = state->live;
    const auto chosen = std::ranges::find_if(
        live, [](const Ref<BackButton>& back) { return back && back->IsLive() && IsPressable(back->Object()); });
    if (chosen != live.end()) (*chosen)->Object().Get<Button>()->Click();
}

} // namespace platform
