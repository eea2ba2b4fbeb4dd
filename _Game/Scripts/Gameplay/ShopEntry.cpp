/*
 * Runs the part that the rows of both shop screens share: two buy buttons, one for coins and one
 * for gems, whose look follows the player's balance. A derived row calls Offer with its prices and
 * a purchase callback; from then on EveryFrame compares those stored prices with the balance and
 * passes the result to ShowAffordable. The screen around the rows changes the music when it opens
 * and closes.
 */
#include "_Game/Scripts/Gameplay/ShopEntry.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Gameplay/UtilsFunc.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"

void ShopEntry::Offer(float coinPrice, int gemPrice, const std::function<void(bool)>& buy) {
    const auto bind = [&](platform::Button& button, bool withGems) {
        // Offer runs again on the same row, for instance after each purchase in UpgradeEntry.
        // Without the clearing, the older callbacks would stay and one tap would buy several
        // times.
        button.onClick.Clear();
        // The callback is captured by value, because the caller's function object may be gone by
        // the time of the tap.
        button.onClick.Add(this, [buy, withGems] { buy(withGems); });
        // A grey button's tap is handed on too, so that the controller says what is short.
        button.onRefusedClick.Clear();
        button.onRefusedClick.Add(this, [buy, withGems] { buy(withGems); });
    };
    m_coinPrice = coinPrice;
    m_gemPrice = gemPrice;
    m_costGoldText->SetText(UtilsFunc::FormatCurrency(coinPrice));
    bind(*m_buyUsingCoinBtn, false);
    bind(*m_buyUsingGemBtn, true);
    // Sets the buttons at once instead of at the next frame; UpgradeEntry::SetInfo reads their
    // state right after Offer.
    FollowBalance();
}

bool ShopEntry::FollowBalance() {
    // A price equal to the balance can be paid: 50 gems buy what costs 50.
    const bool coins = m_coinPrice <= Gameplay::Instance()->gameData().coin;
    const bool gems = Gem::Value() >= m_gemPrice;
    m_buyUsingCoinBtn->SetInteractable(coins);
    m_buyUsingGemBtn->SetInteractable(gems);
    return coins || gems;
}

void ShopEntry::AddContents(platform::ScreenContents& contents) const {
    for (const auto& label : {m_costGoldText, m_costGemText}) {
        contents.AddNumbers(*label);
        contents.AddText(*label, UtilsFunc::currencyUnits);
    }
}

void ShopEntry::EveryFrame() {
    // Coins come in every second, and a purchase in one row leaves less for the others.
    ShowAffordable(FollowBalance());
}

void ShopEntry::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_nameText", m_nameText);
    fields.Required("m_descText", m_descText);
    fields.Required("m_iconImage", m_iconImage);
    fields.Required("m_costGoldText", m_costGoldText);
    fields.Required("m_costGemText", m_costGemText);
    fields.Required("m_buyUsingGemBtn", m_buyUsingGemBtn);
    fields.Required("m_buyUsingCoinBtn", m_buyUsingCoinBtn);
}

void ShopScreen::Show() {
    GameScreen::Show();
    AudioManager::Instance()->PlayMusic(AudioManager::ShopMusic);
}

void ShopScreen::AddContents(platform::ScreenContents& contents) const {
    contents.AddTree(SampleEntry().Object());
}

void ShopScreen::Hide() {
    GameScreen::Hide();
    const auto game = Gameplay::Instance();
    game->FillPets(-1);
    game->RefreshInfo();
    AudioManager::Instance()->PlayMusic(AudioManager::FieldMusic);
}
