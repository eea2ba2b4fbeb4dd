/*
 * Stacks notice rows in one popup and hides it when the last animated row has finished. A request
 * either opens the popup, whose show event adds the first row, or adds a row to the toast held in
 * `current`. `count` rises with each new row and falls as row animations complete.
 */
#include "_Core/Scripts/UI/Base/BaseToast.h"

#include "Platform/Animation/TweenAnimation.h"

void UIToastContent::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("completeAnimation", completeAnimation);
}

namespace kessor {

void BaseToast::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("toastContent", toastContent);
    fields("maxContent", maxContent);
}

void BaseToast::Open(std::string_view name, const ScreenParams* params) {
    if (Ins()) return Ins()->HandleClick();
    const Ref<platform::Popup> popup = Make("Toast", name);
    if (params) GiveParams(*popup, *params);
    popup->Show();
}

void BaseToast::WhenCreated() {
    toastContent->Object().SetActive(false);
    PassingPopup::WhenCreated();
}

void BaseToast::OnShow() {
    *current = this;
    PassingPopup::OnShow();
    HandleClick();
}

void BaseToast::OnHide() {
    if (Ins() == this) *current = nullptr;
    PassingPopup::OnHide();
}

void BaseToast::HandleClick() {
    // At the limit the request is dropped, not queued: with ten rows counted and `maxContent` 10,
    // an eleventh adds nothing.
    if (count >= maxContent) return;
    ++count;
    const Ref<UIToastContent> row = Instantiate(toastContent, UIPopup()->Container()->Object());
    if (row->completeAnimation) {
        // Subscribed before the row is activated, so that its completion cannot go unheard.
        row->completeAnimation->onComplete.Add(this, [this, row] { HandleCompleteAnimation(row); });
        row->Object().SetActive(true);
    } else if (UIPopup()->State() != platform::PanelState::Shown) {
        // The hide counts from the end of the show; a request after that must not put it off.
        UIPopup()->SetAutoHide(3);
    }
}

void BaseToast::HandleCompleteAnimation(const Ref<UIToastContent>& row) {
    --count;
    row->Object().SetActive(false);
    if (count == 0) UIPopup()->Hide();
}

} // namespace kessor
