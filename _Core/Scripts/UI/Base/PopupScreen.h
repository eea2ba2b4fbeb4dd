#pragma once

#include "Platform/Navigation/Popup.h"
#include "_Core/Scripts/Engine.h"

#include <any>

namespace kessor {

/// Whatever an opener hands to a screen; each screen lays the list out for itself.
using ScreenParams = std::vector<std::any>;

/// What popups, toasts and tooltips share: each sits on the object of an engine popup.
class PopupScreen : public Component {
public:
    /// Called when the popup has finished hiding.
    Handler<> onHide;

    Ref<platform::Popup> UIPopup() const { return Object().Get<platform::Popup>(); }

protected:
    /// Runs before the popup is shown.
    virtual void SetParams(const ScreenParams& /*params*/) {}

    /// A new, hidden popup. Raises NullReferenceError, "`kind` `name` does not exist!", for an unknown name.
    static Ref<platform::Popup> Make(std::string_view kind, std::string_view name);
    static void GiveParams(const platform::Popup& popup, const ScreenParams& params);
};

/// A popup outside the queue, of which one is current at a time: the base of toasts and tooltips.
class PassingPopup : public PopupScreen {
public:
    /// From the start of the show animation to its end.
    bool Showing = false;
    /// From the start of the hide animation on.
    bool Hiding = false;

protected:
    void WhenCreated() override;

    virtual void OnShow() { Showing = true; }
    virtual void OnShowFinish() { Showing = false; }
    virtual void OnHideStart() { Hiding = true; }
    virtual void OnHide() { onHide(); }
};

} // namespace kessor
