/*
 * Fills the creature shop from the configuration table and the player's current state. Show builds
 * one entry per offered level, and each entry writes its texts, picture and prices and hands a
 * purchase callback to its base class. Purchases go to the controller, after which the entry fills
 * itself again. Apart from the list, a button for a random dragon is brought up to date every
 * frame.
 */
#include "_Game/Scripts/Gameplay/PetShop.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/ScrollView.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Numbers.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Helper/UIHelper.h"
#include "_Game/Scripts/UI/CheckRewardedAdAvailableButton.h"

namespace {
constexpr float PictureShareOfFrame = 0.9f;
// Takes the income as {0} and the number bought as {1}. AddContents reports the same pattern, so
// both uses have to stay in step.
constexpr const char* descriptionPattern = "{0:N1} cps.\n {1} purchased!";
} // namespace

void PetShopEntry::SetInfo(const CowConfig& cowConfig) {
    const auto game = Gameplay::Instance();
    const int level = cowConfig.m_level;
    const int bought = game->gameData().arrBuyCows.at(level);
    const int gemPrice = game->GetPetRubyCost(level);

    m_nameText->SetText(cowConfig.m_name);
    m_descText->SetText(platform::FormatPattern(descriptionPattern, cowConfig.m_cps, bought));
    m_costGemText->SetText(std::to_string(gemPrice));
    ShowPicture(level);
    // Levels and areas count from 0 but the picture sets from 1, hence the + 1 here and in
    // ShowPicture.
    m_locationImage->SetSprite(m_areaBadges->Numbered(Gameplay::WorldOf(level) + 1));
    // The mark stays on until the first purchase of this level.
    m_shopAlert->SetActive(bought == 0);
    m_buyUsingGemBtn->Object().SetActive(!game->IsShowingTutorial());
    // The callback keeps its own copy of the row instead of the caller's reference. Calling
    // SetInfo again after the purchase brings the count, the prices and the mark up to date.
    Offer(game->GetPetCoinCost(level), gemPrice, [this, cowConfig](bool withGems) {
        Gameplay::Instance()->BuyPet(cowConfig.m_level, withGems);
        SetInfo(cowConfig);
    });
}

void PetShopEntry::ShowPicture(int level) {
    m_iconImage->SetSprite(m_dragonPictures->Numbered(level + 1));
    // Without a picture there is nothing to measure, so the scale stays as it was.
    if (!m_iconImage->GetSprite()) return;
    // Must come before the size is read, which would otherwise not be that of the new picture.
    m_iconImage->SetNativeSize();
    const Vec2 size = m_iconImage->Rectangle().Size();
    const Vec2 frame = m_iconImage->Object().Parent()->Rectangle()->Size();
    // The longer side decides. A picture of 200 by 100 in a frame of 120 by 120 gets 0.9 * 120 /
    // 200 = 0.54 and so appears as 108 by 54.
    const float scale = PictureShareOfFrame * (size.y > size.x ? frame.y / size.y : frame.x / size.x);
    // Mirrored, so that the dragon faces its name.
    m_iconImage->Object().SetLocalScale(Vec3(-scale, scale, 1));
}

// Without a controller the pictures are left out, but the names and the description pattern are
// still reported. The names cover the whole table, not only the levels on offer.
void PetShopEntry::AddContents(platform::ScreenContents& contents) const {
    ShopEntry::AddContents(contents);
    // The shop lists only the levels that it offers now.
    if (const auto game = Gameplay::Instance()) {
        for (int level = 0; level < game->ShopLevelCount(); ++level) {
            contents.AddPicture(m_dragonPictures->Numbered(level + 1));
            contents.AddPicture(m_areaBadges->Numbered(Gameplay::WorldOf(level) + 1));
        }
    }
    for (const CowConfig& row : DataConfigMrg::Instance()->CowConfigs()) contents.AddText(*m_nameText, row.m_name);
    contents.AddPattern(*m_descText, descriptionPattern);
}

void PetShopEntry::Describe(Fields& fields) {
    ShopEntry::Describe(fields);
    fields.Required("m_locationImage", m_locationImage);
    fields.Required("m_shopAlert", m_shopAlert);
    fields.Required("m_dragonPictures", m_dragonPictures);
    fields.Required("m_areaBadges", m_areaBadges);
}

void PetShop::Show() {
    ShopScreen::Show();
    m_petShopEntries = UIHelper::FillList(m_holder, m_samplePetShopEntry, Gameplay::Instance()->ShopLevelCount());
    // Entries and levels run in parallel from 0, so an entry's index is its level.
    for (int level = 0; const auto& entry : m_petShopEntries) {
        entry->SetInfo(DataConfigMrg::Instance()->GetCowByLevel(level++));
    }
    // Done after filling, so that every showing starts at the same end of the finished list.
    m_mainScrollRect->SetNormalizedPosition(Vec2(0));
}

void PetShop::AddContents(platform::ScreenContents& contents) const {
    ShopScreen::AddContents(contents);
    // This text and the numbers cover what EveryFrame writes into the label; a change to the
    // wording there is needed here too.
    contents.AddText(*m_randomText, "Get a dragon");
    contents.AddNumbers(*m_randomText);
}

void PetShop::Hide() {
    if (Gameplay::Instance()->TutorialStep() != TutorialManager::TutorialStep::BuyPet) ShopScreen::Hide();
}

void PetShop::OnRandomBtn_click() {
    const auto game = Gameplay::Instance();
    // Room is checked before the offer, so a full area leads to its own popup instead of an ad for
    // a dragon that has no place.
    if (game->CanSpawnRandomDragon()) {
        game->OpenRandomOfferPopup();
    } else {
        game->ShowAreaFullPopup();
    }
    // This is the guarded Hide, so the shop stays open if the tutorial is waiting for a purchase.
    Hide();
}

void PetShop::EveryFrame() {
    const auto game = Gameplay::Instance();
    const bool offered = !game->IsShowingTutorial() && game->GetLastOwnPet() >= GameDefines::FirstLevelWithOffers;
    m_randomDragon->Object().SetActive(offered);
    if (!offered) return;
    const bool due = game->CanShowRandomOffer();
    // The label depends only on the offer being due. When it is due but no ad is available, the
    // button reads "Get a dragon" and cannot be pressed.
    m_randomDragon->SetInteractable(due && CanShowRewardedAd());
    m_randomText->SetText(due ? "Get a dragon" : game->RandomOfferText());
}

void PetShop::Describe(Fields& fields) {
    ShopScreen::Describe(fields);
    fields.Required("m_samplePetShopEntry", m_samplePetShopEntry);
    fields.Required("m_holder", m_holder);
    fields.Required("m_randomDragon", m_randomDragon);
    fields.Required("m_randomText", m_randomText);
    fields.Required("m_mainScrollRect", m_mainScrollRect);
    fields.Operation("OnRandomBtn_click", this, &PetShop::OnRandomBtn_click);
}
