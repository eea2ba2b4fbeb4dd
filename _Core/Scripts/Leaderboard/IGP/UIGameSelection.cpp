/*
 * Shows two promoted games as cards with name, pictures and rating. UIGameSelection waits for the
 * catalogue if it is still loading, then draws two games and hands each to a card through SetData.
 * A card fills in its name at once and its pictures as they arrive, checking that it still shows
 * the same game. Its buttons lead to the store and policy pages.
 */
#include "_Core/Scripts/Leaderboard/IGP/UIGameSelection.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Device/AddressOpener.h"
#include "Platform/Navigation/ActionButton.h"
#include "Platform/Net/Url.h"
#include "_Core/Scripts/Foundation/ListExt.h"
#include "_Core/Scripts/Leaderboard/IGP/IGP.h"

namespace kessor {

void UIGameRankPoint::SetValue(float value) {
    // A value of 3.5 over five stars gives 3.5, 2.5, 1.5, 0.5 and -0.5. Held to the range from 0
    // to 1, that makes three full stars, a half and an empty one.
    for (std::size_t i = 0; i < stars.size(); ++i) stars[i]->SetFillAmount(value - static_cast<float>(i));
}

void UIGameRankPoint::Reset() {
    // Stars that are already assigned are kept, with their fill settings untouched.
    if (!stars.empty()) return;
    stars = Object().FindAllInChildren<platform::Image>();
    for (const auto& star : stars) {
        star->SetType(platform::ImageType::Filled);
        star->SetFillMethod(platform::FillMethod::Horizontal);
        star->SetFillOrigin(platform::FillOrigin::Left);
        star->SetFillAmount(1);
    }
}

void UIGameRankPoint::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("stars", stars);
}

void UIGameSelectionInfo::SetData(std::shared_ptr<IGPGameInfo> game) {
    nameText->SetText(platform::Deref(game).Name);
    // Set before the pictures are asked for, since ShowPicture compares against it.
    gameInfo = std::move(game);
    UpdateGameImage(gameInfo);
    UpdateGameIcon(gameInfo);
    if (rankPoint) rankPoint->SetValue(gameInfo->AndroidRankPoint);
}

void UIGameSelectionInfo::OnClick() {
    if (gameInfo) IGP::OpenStore(*gameInfo);
}

void UIGameSelectionInfo::OnPolicy() {
    if (!gameInfo) return;
    const auto address = platform::Url::Parse(gameInfo->PolicyLink);
    if (address && address->IsWeb()) platform::OpenAddress(gameInfo->PolicyLink);
}

void UIGameSelectionInfo::UpdateGameImage(const std::shared_ptr<IGPGameInfo>& game) {
    ShowPicture(gameImage, game, IGP::GetGameImageAsync(platform::Deref(game)));
}

void UIGameSelectionInfo::UpdateGameIcon(const std::shared_ptr<IGPGameInfo>& game) {
    ShowPicture(gameIcon, game, IGP::GetGameIconAsync(platform::Deref(game)));
}

void UIGameSelectionInfo::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("nameText", nameText);
    fields("storeText", storeText);
    fields.Required("gameIcon", gameIcon);
    fields.Required("gameImage", gameImage);
    fields("openButton", openButton);
    fields("policyButton", policyButton);
    fields("rankPoint", rankPoint);
    fields("androidNode", androidNode);
    fields("iOSNode", iOSNode);
}

// The references tested here are optional, unlike the name, icon and banner, which Describe marks
// as required.
void UIGameSelectionInfo::FirstFrame() {
    if (openButton) openButton->onClick.Add(this, &UIGameSelectionInfo::OnClick);
    if (policyButton) policyButton->onClick.Add(this, &UIGameSelectionInfo::OnPolicy);
    if (storeText) storeText->SetText("Google Play");
    if (androidNode) androidNode->SetActive(true);
    if (iOSNode) iOSNode->SetActive(false);
}

// Image and game are held by value because the load may end long after the caller has returned.
Task<> UIGameSelectionInfo::ShowPicture(Ref<platform::Image> image, std::shared_ptr<IGPGameInfo> game,
                                        IGPResourceManager::Picture load) {
    // The previous game's picture must not stand beside this one's name meanwhile.
    if (game == gameInfo) image->SetTexture(nullptr);
    const auto texture = co_await load;
    // Tested again, as SetData may have run during the wait. The comparison is by pointer, so a
    // new record of the same game from a reloaded catalogue counts as another. A failed load gives
    // null and leaves the image without a picture.
    if (game == gameInfo) image->SetTexture(texture);
}

void UIGameSelection::UpdateUI() {
    ShowCards(IGP::HaveGameSelection());
    if (!IGP::HaveGameSelection()) return;
    const auto first = ListExt::Random(IGP::GameSelectionInfos());
    // Excluding the first still leaves a choice, because the check above has made sure of at least
    // two games.
    const auto second = ListExt::Random(IGP::GameSelectionInfos(), {first});
    game1->SetData(first);
    game2->SetData(second);
}

void UIGameSelection::OnFetchDone() {
    StopListening();
    UpdateUI();
}

void UIGameSelection::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("game1", game1);
    fields.Required("game2", game2);
    fields.Operation("UpdateUI", this, &UIGameSelection::UpdateUI);
}

void UIGameSelection::WhenEnabled() {
    // Also the way when no fetch was started: the catalogue is then empty and the cards are
    // hidden.
    if (!IGP::Fetching()) {
        UpdateUI();
    } else if (!std::exchange(fechtDoneListenning, true)) {
        ShowCards(false);
        // The flag set in the condition keeps this to one registration, however often the
        // component is enabled during a fetch.
        IGP::OnFetchDone->Add(this, &UIGameSelection::OnFetchDone);
    }
}

// Reached from the event as well as from deactivation, and the flag turns the later call into a
// no-op.
void UIGameSelection::StopListening() {
    if (std::exchange(fechtDoneListenning, false)) IGP::OnFetchDone->Remove(this, &UIGameSelection::OnFetchDone);
}

void UIGameSelection::ShowCards(bool shown) {
    game1->Object().SetActive(shown);
    game2->Object().SetActive(shown);
}

} // namespace kessor
