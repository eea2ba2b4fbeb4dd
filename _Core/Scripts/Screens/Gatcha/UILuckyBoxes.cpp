/*
 * Shows a board of lucky boxes and opens one for a price. The controller takes the current board
 * from UserGatcha, binds views to its boxes and gives them a callback, through which a click comes
 * back with the view it came from. The controller then checks the box and the price, draws a
 * prize, and saves payment, opening and reward together before redrawing.
 */
#include "_Core/Scripts/Screens/Gatcha/UILuckyBoxes.h"

#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/UserGatcha.h"
#include "_Core/Scripts/Screens/Shop/UIPrice.h"
#include "_Core/Scripts/UI/Rewards/UIReward.h"
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"

namespace kessor {

void UILuckyBox::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("openButton", openButton);
    fields("reward", reward);
    fields("closeNode", closeNode);
    fields("openedNode", openedNode);
}

void UILuckyBox::FirstFrame() {
    // The callback is read at the click, so the controller can set it after this has run.
    if (openButton) openButton->onClick.Add(this, [this] { onBoxClicked(*this); });
}

void UILuckyBox::SetData(const std::shared_ptr<kessor::LuckyBox>& box) {
    box_ = box;
    const bool opened = platform::Deref(box).Opened();
    if (openButton) openButton->SetInteractable(!opened);
    Elements::Show(closeNode, !opened);
    Elements::Show(openedNode, opened);
    // Config may give null, and then the reward view is left as it was.
    if (const LuckyBoxConfig* prize = box->Config(); prize && reward) reward->SetData(prize->reward);
}

void UILuckyBoxesController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("boxContainer", boxContainer);
    fields("price", price);
    fields("countDownTime", countDownTime);
}

void UILuckyBoxesController::FirstFrame() {
    UpdateBoxDetails();
    initialized = true;
}

void UILuckyBoxesController::WhenEnabled() {
    // Until FirstFrame has made the first update, enabling does nothing.
    if (initialized) UpdateBoxDetails();
}

void UILuckyBoxesController::UpdateBoxDetails() {
    const auto current = UserGatcha::Ins()->LuckyBoxes();
    // While the board is still the same one, its views are not rebound and its countdown is not
    // restarted.
    if (!current || current == luckyBoxes) return;
    luckyBoxes = current;
    listContainer.SetList(boxContainer, luckyBoxes->Boxes(), [this](UILuckyBox& view) {
        view.onBoxClicked = {this, &UILuckyBoxesController::OnBoxClicked};
    });
    if (price) price->SetPrice(luckyBoxes->Detail()->cost);
    if (countDownTime) countDownTime->StartWithDuration(UserGatcha::Ins()->LastLuckyBoxSeconds());
}

void UILuckyBoxesController::OnBoxClicked(UILuckyBox& view) {
    // Nothing opened on a board that has since been replaced would be saved.
    if (luckyBoxes != UserGatcha::Ins()->LuckyBoxes()) return UpdateBoxDetails();
    const auto box = view.LuckyBox();
    if (!box || box->Opened() || !price || !price->UserCanPay()) return;
    // Drawn before the payment, so that without a prize the player is charged nothing.
    const LuckyBoxConfig* prize = luckyBoxes->OpenRandomBox();
    if (!prize) return;

    // The price, the opened box and its prize are one write.
    UserGatcha::Ins()->SaveClaim([&] {
        price->Pay();
        luckyBoxes->SetBoxOpened(*box, *prize);
        RewardConsumer::ConsumeReward(*prize->reward, 1);
    });
    view.UpdateBoxOpened();
    if (price) price->UpdateUI();
}

} // namespace kessor
