/*
 * Finds popups by name, passes them their parameters and links their show and hide events to the
 * screen's hooks.
 */
#include "_Core/Scripts/UI/Base/PopupScreen.h"

namespace kessor {

Ref<platform::Popup> PopupScreen::Make(std::string_view kind, std::string_view name) {
    const Ref<platform::Popup> popup = platform::Popups::Get(name);
    if (!popup) throw platform::NullReferenceError(fmt::format("{} {} does not exist!", kind, name));
    return popup;
}

void PopupScreen::GiveParams(const platform::Popup& popup, const ScreenParams& params) {
    popup.Object().Get<PopupScreen>()->SetParams(params);
}

// An override must call this, or none of the four hooks runs. The member pointers dispatch
// virtually, so overrides of the hooks are reached.
void PassingPopup::WhenCreated() {
    platform::Popup& popup = *UIPopup();
    popup.onShowStarted.Add(this, &PassingPopup::OnShow);
    popup.onShowFinished.Add(this, &PassingPopup::OnShowFinish);
    popup.onHideStarted.Add(this, &PassingPopup::OnHideStart);
    popup.onHideFinished.Add(this, &PassingPopup::OnHide);
}

} // namespace kessor
