#pragma once

#include "Platform/Canvas/Selectable.h"

namespace platform {

/// An on/off control that a click flips.
class Toggle : public Selectable, public PointerClickHandler {
public:
    SceneEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    /// Raises `onValueChanged` if the value differs.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void Affect(Surroundings& surroundings) const override;
    /// "isOn", "onValueChanged", and the objects "onMark" and "offMark", each active in its state.
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;

private:
    bool isOn_ = false;
    Ref<SceneObject> onMark_;
    Ref<SceneObject> offMark_;
};

} // namespace platform
