/*
 * Runs the popups that trade a reward for a rewarded ad, or in one case for gems. Accepting starts
 * the ad and closes the popup at once; the result reaches the controller later, together with the
 * kind of reward. The popup for a random dragon also keeps a flag that tells its Hide whether the
 * player accepted.
 */
#include "_Game/Scripts/Gameplay/Popups/OfferPopups.h"

#include "Platform/Canvas/Text.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"

namespace {

/// The answer comes after the popup has closed, so it goes to the controller.
void ShowAdFor(Gameplay::AdsRewardType reward) {
    const auto game = Gameplay::Instance();
    // The handler is tied to the controller, and a failed ad is reported to it as well, with
    // isSuccess false.
    kessor::ads::Ads::ShowRewardAds(
        Handler<bool>(game, [game, reward](bool isSuccess) { game->Instance_onRewardAds(isSuccess, reward); }));
}

} // namespace

// NOLINTBEGIN(bugprone-parent-virtual-call): these two leave out the base's animation on purpose.
void OfferPopup::Show() {
    GameScreen::Show();
}

void OfferPopup::Hide() {
    GameScreen::Hide();
}
// NOLINTEND(bugprone-parent-virtual-call)

void RainbowPopup::Show() {
    OfferPopup::Show();
    m_textDesc->SetText(DataConfigMrg::Instance()->upgradeConfig().at(UpgradeType::Rainbow).m_upgradeDesc);
    // Read on every showing, so the label gives the price that applies now.
    m_textPrice->SetText(std::to_string(Gameplay::Instance()->GetUpgradeRubyCost(UpgradeType::Rainbow)));
}

void RainbowPopup::OnBuyByCoin() {
    ShowAdFor(Gameplay::AdsRewardType::RAINBOW_BUFF);
    Hide();
}

void RainbowPopup::OnBuyByRuby() {
    // The popup closes whatever comes of the purchase, as no result is looked at here.
    Gameplay::Instance()->BuyRainbow(true);
    Hide();
}

void RainbowPopup::Describe(Fields& fields) {
    OfferPopup::Describe(fields);
    fields.Required("m_textDesc", m_textDesc);
    fields.Required("m_textPrice", m_textPrice);
    fields.Operation("OnBuyByCoin", this, &RainbowPopup::OnBuyByCoin);
    fields.Operation("OnBuyByRuby", this, &RainbowPopup::OnBuyByRuby);
}

void DiamondOfferPopup::OnSureButtonClicked() {
    ShowAdFor(Gameplay::AdsRewardType::DIAMOND);
    Hide();
}

void DiamondOfferPopup::Describe(Fields& fields) {
    OfferPopup::Describe(fields);
    fields.Operation("OnSureButtonClicked", this, &DiamondOfferPopup::OnSureButtonClicked);
}

void AdsOfferPopup::Show() {
    OfferPopup::Show();
    // Each showing starts as not accepted.
    isShowReward = false;
}

void AdsOfferPopup::Hide() {
    OfferPopup::Hide();
    // The flag is read and cleared in one step, so an acceptance counts for one closing only.
    // Closing without it asks for an interstitial.
    if (!std::exchange(isShowReward, false)) kessor::ads::Ads::ShowInterstitial();
}

void AdsOfferPopup::OnSureButtonClicked() {
    // Must be set before Hide, which would otherwise take this closing for a refusal and ask for
    // an interstitial on top of the rewarded ad.
    isShowReward = true;
    ShowAdFor(Gameplay::AdsRewardType::RANDOM_DRAGON);
    Hide();
}

void AdsOfferPopup::Describe(Fields& fields) {
    OfferPopup::Describe(fields);
    fields.Operation("OnSureButtonClicked", this, &AdsOfferPopup::OnSureButtonClicked);
}
