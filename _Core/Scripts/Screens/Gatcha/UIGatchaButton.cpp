/*
 * Shows a node for each game of chance the player has and a countdown, and raises one of two
 * events on a click.
 */
#include "_Core/Scripts/Screens/Gatcha/UIGatchaButton.h"

#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/PlayerData/UserGatcha.h"
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"

namespace kessor {

void UIGatchaButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("button", button);
    fields("countDownTime", countDownTime);
    fields("spinNode", spinNode);
    fields("luckyBoxesNode", luckyBoxesNode);
    fields("onSpinClick", onSpinClick);
    fields("onLuckyBoxClick", onLuckyBoxClick);
}

void UIGatchaButton::FirstFrame() {
    // An assigned button wins; if the object has none either, no click is wired.
    if (!button) button = Object().Get<platform::ActionButton>();
    if (button) button->onClick.Add(this, &UIGatchaButton::HandleClick);
    UserGatcha::Ins()->Subscribe(this);
}

void UIGatchaButton::OnNotify(IObservable&, const Scopes&) {
    const Ref<UserGatcha> games = UserGatcha::Ins();
    Elements::Show(spinNode, games->Spin() != nullptr);
    Elements::Show(luckyBoxesNode, games->LuckyBoxes() != nullptr);
    if (countDownTime) countDownTime->StartWithDuration(games->LastSeconds());
}

// The wheel wins when the player has both games. With neither, the lucky-box event is still the
// one raised.
void UIGatchaButton::HandleClick() {
    (UserGatcha::Ins()->Spin() ? onSpinClick : onLuckyBoxClick).Raise();
}

} // namespace kessor
