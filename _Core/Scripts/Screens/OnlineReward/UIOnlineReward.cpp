/*
 * Shows the rewards for time spent online, as a list of rows and as a single HUD button. The list
 * controller and the button each follow UserOnlineReward while enabled and rebuild their view from
 * it in OnNotify. Only the current reward counts down, from its required seconds less the time
 * already spent online. Rows pass their clicks up through the controller, while the button claims
 * by itself.
 */
#include "_Core/Scripts/Screens/OnlineReward/UIOnlineReward.h"

#include "Platform/Canvas/Text.h"
#include "Platform/Localization/LocalizedText.h"
#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/PlayerData/UserOnlineReward.h"
#include "_Core/Scripts/UI/Rewards/UIReward.h"
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"

namespace kessor {

namespace {

// Only the first entry of a step's reward is shown, and a step without entries hides the view.
void ShowFirstEntry(const Ref<UIReward>& view, const OnlineReward& step) {
    const bool hasEntry = step.Reward() && !step.Reward()->rewards().empty();
    Elements::Show(view, hasEntry);
    if (view && hasEntry) view->SetData(step.Reward()->rewards().front());
}

// A step at 300 seconds with 240 spent online gives 60. With 360 spent it gives 0, not -60, so 0
// means ready.
float SecondsUntil(const OnlineReward& step) {
    return std::max(0.0f, static_cast<float>(step.Detail()->Seconds()) - UserOnlineReward::Ins()->OnlineDuration());
}

void Follow(IObserver* observer) {
    // Updated before subscribing, so that the observer works from the current online time.
    UserOnlineReward::Ins()->UpdateOnlineDuration();
    UserOnlineReward::Ins()->Subscribe(observer);
}

void StopFollowing(IObserver* observer) {
    // The module may already be gone when a screen is disabled, so it is checked here, unlike in
    // Follow.
    if (const auto module = UserOnlineReward::Ins()) module->Unsubscribe(observer);
}

} // namespace

// The row

void UIOnlineReward::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("button", button);
    fields("receivedNode", receivedNode);
    fields("highlightNode", highlightNode);
    fields("minuteText", minuteText);
    fields("reward", reward);
    fields.Required("countDownTime", countDownTime);
}

void UIOnlineReward::FirstFrame() {
    button->onClick.Add(this, [this] { OnClick.Raise(*this); });
}

void UIOnlineReward::WhenEnabled() {
    // Paired with the removal in WhenDisabled. Without it, each enabling would add one more
    // handler.
    countDownTime->OnEndCountdown.Add(this, &UIOnlineReward::HandleEndCountdown);
}

void UIOnlineReward::WhenDisabled() {
    if (countDownTime) countDownTime->OnEndCountdown.RemoveAllOf(this);
}

void UIOnlineReward::SetData(const std::shared_ptr<kessor::OnlineReward>& onlineReward) {
    onlineReward_ = onlineReward;
    const std::string minutes = platform::ToText(platform::Deref(onlineReward).Detail()->minutes);
    // With parameters present only the number is passed on, and the localized text around it
    // stays. Otherwise 5 minutes reads "Minute 5".
    if (const auto parameters = minuteText ? minuteText->Object().Get<platform::LocalizedParameters>() : nullptr) {
        parameters->SetParameterValue("minute", minutes);
    } else {
        Elements::SetText(minuteText, "Minute " + minutes);
    }
    ShowFirstEntry(reward, *onlineReward);
    Elements::Show(receivedNode, onlineReward->Claimed());
}

void UIOnlineReward::SetHighlight(bool highlighted) {
    Elements::Show(highlightNode, highlighted);
}

void UIOnlineReward::SetRemainingTime(float seconds) {
    Elements::Show(countDownTime, seconds > 0);
    countDownTime->StartWithDuration(seconds);
}

void UIOnlineReward::SetCanClaim(bool canClaim) {
    button->SetInteractable(canClaim);
}

// The controller gives a positive time only to the current row, so the end of a countdown means
// that this row can now be claimed. The row updates itself without waiting for a notification.
void UIOnlineReward::HandleEndCountdown() {
    Elements::Show(countDownTime, false);
    SetData(onlineReward_);
    SetCanClaim(true);
}

// The HUD's button

void UIOnlineRewardButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("button", button);
    fields.Required("countDownTime", countDownTime);
    fields("reward", reward);
    fields("highlightNode", highlightNode);
}

void UIOnlineRewardButton::WhenCreated() {
    button->onClick.Add(this, &UIOnlineRewardButton::OnClick);
}

void UIOnlineRewardButton::WhenEnabled() {
    Follow(this);
}

void UIOnlineRewardButton::WhenDisabled() {
    StopFollowing(this);
}

void UIOnlineRewardButton::OnNotify(IObservable&, const Scopes&) {
    nextOnlineReward = UserOnlineReward::Ins()->CurrentReward();
    // Deactivating the button also ends its subscription through WhenDisabled, so a later
    // notification cannot bring it back.
    Object().SetActive(nextOnlineReward != nullptr);
    if (!nextOnlineReward) return;

    maxSeconds_ = nextOnlineReward->Detail()->Seconds();
    ShowFirstEntry(reward, *nextOnlineReward);
    const float remaining = SecondsUntil(*nextOnlineReward);
    ShowReady(remaining <= 0);
    countDownTime->StartWithDuration(remaining);
}

// The button has no handler for the end of its countdown. It checks every frame instead and
// switches to the ready look once the time has run out.
void UIOnlineRewardButton::LateFrame() {
    if (nextOnlineReward && !IsCounting()) ShowReady(true);
}

// A hidden countdown keeps the seconds that it last had.
bool UIOnlineRewardButton::IsCounting() const {
    return countDownTime->Object().IsActive() && countDownTime->Seconds() > 0;
}

void UIOnlineRewardButton::ShowReady(bool ready) const {
    Elements::Show(highlightNode, ready);
    Elements::Show(countDownTime, !ready);
}

// A click during the countdown only reaches HandleOnClick. On a ready reward, the first click
// while FirstTimeReceive holds clears that flag and also goes to HandleOnClick, and the next one
// claims.
void UIOnlineRewardButton::OnClick() {
    if (!nextOnlineReward) return;
    if (IsCounting()) return HandleOnClick();
    const auto module = UserOnlineReward::Ins();
    if (!module->FirstTimeReceive()) return module->ClaimReward();
    module->DisableFirstTime();
    HandleOnClick();
}

// The list

void UIOnlineRewardController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("refreshTime", refreshTime);
}

void UIOnlineRewardController::WhenEnabled() {
    Follow(this);
}

void UIOnlineRewardController::WhenDisabled() {
    for (const auto& row : onlineRewardContainer.UIList) {
        // A row may have been destroyed before the controller is disabled, hence the check.
        if (row) row->OnClick.RemoveAllOf(this);
    }
    StopFollowing(this);
}

void UIOnlineRewardController::OnNotify(IObservable&, const Scopes&) {
    const auto module = UserOnlineReward::Ins();
    const auto current = module->CurrentReward();
    const float remaining = current ? SecondsUntil(*current) : 0;
    onlineRewardContainer.SetList(Object(), module->Rewards(), [&](UIOnlineReward& row) {
        // Compares the shared object itself. With no current reward no row matches, so none is
        // highlighted or claimable.
        const bool isCurrent = row.OnlineReward() == current;
        row.SetHighlight(isCurrent);
        row.SetCanClaim(isCurrent && remaining <= 0);
        // Other rows get 0, which hides their countdown.
        row.SetRemainingTime(isCurrent ? remaining : 0);
        // This callback runs on every notification, and a row may be used again. Removing first
        // keeps a single handler, so one click raises one event.
        row.OnClick.RemoveAllOf(this);
        row.OnClick.Add(this, &UIOnlineRewardController::HandleOnlineRewardClicked);
    });
    if (refreshTime) refreshTime->StartWithDuration(static_cast<float>(module->LastSeconds()));
}

} // namespace kessor
