/*
 * Flips a stored value on a click and keeps two optional marks in step with it; PressDepth drives
 * the shading.
 */
#include "Platform/Canvas/Toggle.h"

#include "Platform/Core/Fields.h"

namespace platform {

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    SetOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn_ = on;
    if (onMark_) onMark_->SetActive(on);
    if (offMark_) offMark_->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) SetOn(!isOn_);
}

void Toggle::Affect(Surroundings& surroundings) const {
    const float shade = Lerp(1.0f, 0.88f, PressDepth());
    // Fully pressed, colours fall to 0.88. Only the control's own switch halves the alpha here,
    // not that of a group above.
    surroundings.tint = surroundings.tint * Color{shade, shade, shade, IsInteractable() ? 1 : 0.5f};
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", isOn_);
    fields("onMark", onMark_);
    fields("offMark", offMark_);
    fields("onValueChanged", onValueChanged);
    fields.Operation("SetOn", this, &Toggle::SetOn);
}

void Toggle::WhenEnabled() {
    Selectable::WhenEnabled();
    // Brings the marks into line with the stored value without raising the event.
    SetOnWithoutNotify(isOn_);
}

} // namespace platform
