/*
 * Builds the upgrade screen from the upgrade table. Show makes one entry per table row, lets each
 * fill itself through SetInfo, and then hides those whose dragon is not yet owned. An entry reads
 * its level and prices from Gameplay, gives the prices to Offer, and fills itself again after each
 * tap that reaches the purchase callback. The badge follows the balance through ShowAffordable,
 * which the base class calls every frame.
 */
#include "_Game/Scripts/Gameplay/UpgradePopup.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Numbers.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Helper/UIHelper.h"
#include "_Game/Scripts/SpriteResourceManager.h"

namespace {

/// The delivery and the tractor tell their effect in numbers; the other two do not.
bool HasEffectLine(UpgradeType::Value type) {
    return type == UpgradeType::DragonDelivery || type == UpgradeType::Tractor;
}

// The pattern receives the value before the step and the one after it. A delivery at level 1 gives
// 8.5 and 8.0; a tractor at level 3 gives 3.0 and 3.5. At level 0 there is nothing to compare
// with, so only the starting value is shown.
std::string EffectLine(UpgradeType::Value type, const UpgradeConfig& row, int level) {
    if (!HasEffectLine(type)) return {};
    const bool delivery = type == UpgradeType::DragonDelivery;
    if (level == 0) return delivery ? "8.5s" : "2h";
    const float step = delivery ? -0.5f : 0.5f;
    const float next = (delivery ? 8.5f : 2.0f) + static_cast<float>(level) * step;
    return platform::FormatPattern(row.m_newDesc, next - step, next);
}

} // namespace

void UpgradeEntry::SetInfo(int idx) {
    const auto game = Gameplay::Instance();
    // The index picks the table row, the saved level and the UpgradeType alike, so all three must
    // keep the same order.
    const UpgradeConfig& row = DataConfigMrg::Instance()->upgradeConfig().at(idx);
    const auto type = static_cast<UpgradeType::Value>(idx);
    const int level = game->gameData().arrUpgrades.at(idx);
    const bool doubler = type == UpgradeType::Rainbow;
    // The doubler has no highest level, whatever its row says.
    const bool maxed = !doubler && level >= row.m_maxLevel;
    const int gemPrice = game->GetUpgradeRubyCost(type);

    m_nameText->SetText(row.m_name);
    m_descText->SetText(level == 0 && HasEffectLine(type) ? row.m_initDesc : row.m_upgradeDesc);
    m_iconImage->SetSprite(SpriteResourceManager::GetSprite("play_screen/" + row.m_icon));
    m_newText->SetText(maxed ? "Max!!!" : EffectLine(type, row, level));
    m_costGemText->SetText(platform::FormatValue(gemPrice, "N0"));

    // The doubler's coin button would give it away for nothing.
    m_buyUsingCoinBtn->Object().SetActive(!doubler && !maxed);
    // During a tutorial only the coin button is left, so that the player's gems are not spent on
    // its steps.
    m_buyUsingGemBtn->Object().SetActive(!maxed && !game->IsShowingTutorial());
    Offer(game->GetUpgradeCoinCost(type), gemPrice, [this, type](bool withGems) {
        if (type == UpgradeType::Rainbow) {
            Gameplay::Instance()->BuyRainbow(withGems);
        } else {
            Gameplay::Instance()->BuyUpgrade(type, withGems);
        }
        // Brings the new level, effect and prices into the row, and hides the buttons once the
        // highest level is reached. After a refused purchase it shows the same values again.
        SetInfo(type);
    });
    // Has to be set before ShowAffordable, which reads it. The direct call puts the badge right
    // without waiting for the next frame.
    m_forSale = !doubler && !maxed;
    ShowAffordable(m_buyUsingCoinBtn->IsInteractable() || m_buyUsingGemBtn->IsInteractable());
}

void UpgradeEntry::ShowAffordable(bool affordable) {
    m_upgradeAlert->SetActive(m_forSale && affordable);
}

void UpgradeEntry::AddContents(platform::ScreenContents& contents) const {
    ShopEntry::AddContents(contents);
    // The sample stands for any row, so it announces the texts and icons of the whole table.
    for (const UpgradeConfig& row : DataConfigMrg::Instance()->upgradeConfig()) {
        contents.AddPicture(SpriteResourceManager::GetSprite("play_screen/" + row.m_icon));
        contents.AddText(*m_nameText, row.m_name);
        for (const std::string& text : {row.m_initDesc, row.m_upgradeDesc}) contents.AddText(*m_descText, text);
        contents.AddPattern(*m_newText, row.m_newDesc);
    }
    // Covers the letters of "Max!!!" and the units of "8.5s" and "2h"; the digits come with
    // AddNumbers.
    contents.AddText(*m_newText, "Max!!! sh");
    contents.AddNumbers(*m_newText);
}

void UpgradeEntry::Describe(Fields& fields) {
    ShopEntry::Describe(fields);
    fields.Required("m_newText", m_newText);
    fields.Required("m_upgradeAlert", m_upgradeAlert);
}

void UpgradePopup::Show() {
    ShopScreen::Show();
    const auto& rows = DataConfigMrg::Instance()->upgradeConfig();
    const int count = static_cast<int>(rows.size());
    const int highest = Gameplay::Instance()->GetLastOwnPet();
    // Locked rows are filled as well and only hidden, so that a position in the list remains the
    // UpgradeType.
    m_upgradeEntries = UIHelper::FillList(m_holder, m_sampleUpgradeEntry, count);
    bool anyShown = false;
    for (int idx = 0; idx < count; ++idx) {
        m_upgradeEntries[idx]->SetInfo(idx);
        // A row that unlocks at 3 appears as soon as the highest owned level is 3.
        const bool shown = highest >= rows[idx].m_petUnlock;
        m_upgradeEntries[idx]->Object().SetActive(shown);
        anyShown = anyShown || shown;
    }
    // After a reborn no dragon is owned, so no row is listed until one is.
    if (m_emptyText) m_emptyText->SetActive(!anyShown);
}

void UpgradePopup::Hide() {
    // While a tutorial runs, the base class is not called either, so the shop music goes on and
    // the field is not refreshed.
    if (!Gameplay::Instance()->IsShowingTutorial()) ShopScreen::Hide();
}

void UpgradePopup::Describe(Fields& fields) {
    ShopScreen::Describe(fields);
    fields.Required("m_sampleUpgradeEntry", m_sampleUpgradeEntry);
    fields.Required("m_holder", m_holder);
    // Optional, unlike the two above, which is why Show tests it before use.
    fields("m_emptyText", m_emptyText);
}
