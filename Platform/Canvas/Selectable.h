#pragma once

#include "Platform/Canvas/CanvasScope.h"
#include "Platform/Canvas/Pointer.h"

namespace platform {

/// Makes its object the selected one when it, or anything below it, is pressed. It is the base of the controls, and
/// has no look of its own. A control that is not interactable still blocks the pointer; a disabled one leaves its
/// events to the objects above it.
class Selectable : public CanvasScope, public PointerDownHandler, public PointerUpHandler {
public:
    /// The control's own switch.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Live and interactable, and no group above says otherwise.
    bool AcceptsInput() const;
    bool IsPressed() const { return pressed_; }

    void Select() { Pointer::SetSelected(Object()); }
    bool IsSelected() const { return Pointer::Selected() == &Object(); }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void OnPointerDown(const PointerEvent&) override { SetPressed(AcceptsInput()); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void Affect(Surroundings&) const override {}
    /// "interactable", and the operation "SetInteractable".
    void Describe(Fields& fields) override;

protected:
    /// Eases from 0 to 1 when the control is pressed, and back when it is released.
    float PressDepth() const;
    void WhenDisabled() override;

private:
    void SetPressed(bool pressed);

    bool interactable_ = true;
    bool pressed_ = false;
    float depthAtChange_ = 0;
    double changedAt_ = 0;
};

} // namespace platform
