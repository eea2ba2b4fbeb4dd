/*
 * Keeps the player's coins, gems, dragons and upgrades in step with what is bought, earned or
 * given for an ad. A purchase first refuses what is full or at its highest level, then takes the
 * price through PayCoins or PayGems, and only then raises the counters in m_gameData, saves and
 * refreshes the HUD. Prices are worked out from those counters on each call. A random offer takes
 * two steps: CanSpawnRandomDragon picks the level, and SpawnRandomDragon gives it when the reward
 * arrives.
 */
#include "Platform/Canvas/Button.h"
#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/CommonPopup/CommonPopup.h"
#include "_Game/Scripts/GameObjectPool.h"
#include "_Game/Scripts/Gameplay/CoinDrops.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/EvolveEffect.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Gameplay/PetObject.h"
#include "_Game/Scripts/Gameplay/SpecialPets.h"
#include "_Game/Scripts/Migration/LocalPlayerProfile.h"
#include "_Game/Scripts/UI/CheckRewardedAdAvailableButton.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"

#include <algorithm>
#include <cmath>

namespace {

// A price is the base times the growth to the power of the upgrade's level: the second row costs
// 100, 3000, then 90000 coins, or 20, 30, then 45 gems. A growth of 1 keeps the price fixed.
// UpgradeType indexes the rows, so they follow its order.
struct UpgradePrice {
    float coins;
    float coinGrowth;
    float gems;
    float gemGrowth;
};

// The upgrade table's base prices are not used.
constexpr UpgradePrice upgradePrices[UpgradeType::Count] = {
    {250, 1, 5, 1}, {100, 30, 20, 1.5f}, {100, 40, 50, 1.5f}, {1200, 100, 100, 1.5f}};
constexpr int priceOfUnknownUpgrade = 999999;

constexpr std::int64_t doublerMS = 300'000;
constexpr int gemsForAnAd = 15;

constexpr int lowestOfferLevel = 4;
/// The first level that is never given away.
constexpr int offerLevelLimit = 17;
constexpr int minutesBetweenOffers = 2;
/// The stored time of the last offer says with this bit that it is UTC.
constexpr std::int64_t utcMark = std::int64_t{1} << 62;

float Grown(float base, float growth, int steps) {
    return std::pow(growth, static_cast<float>(steps)) * base;
}

bool IsKnown(UpgradeType::Value type) {
    return type >= 0 && type < UpgradeType::Count;
}

/// A last offer that lies ahead of now, after the clock was set back, counts from now.
TimeSpan TimeToNextOffer() {
    const DateTime now = DateTime::UtcNow();
    DateTime last(LocalPlayerProfile::lastRewardAds() & (utcMark - 1));
    if (last > now) {
        last = now;
        LocalPlayerProfile::SetLastRewardAds(now.Ticks() | utcMark);
    }
    // Zero or less means that an offer is due; 30 seconds after the last one, 90 seconds remain.
    return last.AddMinutes(minutesBetweenOffers) - now;
}

} // namespace

// IncomeFactor applies to earnings only: PayCoins takes its price straight from the balance. The
// HUD shows the old sum until RefreshInfo runs, which GainCoin adds.
void Gameplay::AddCoins(float amount) {
    m_gameData.SetCoin(m_gameData.coin + amount * IncomeFactor());
}

void Gameplay::GainCoin(float coin) {
    AddCoins(coin);
    RefreshInfo();
}

bool Gameplay::PayCoins(float price) {
    if (m_gameData.coin < price) {
        NewMessage()->ShowOkPopup("", "Not enough gold");
        AudioManager::Instance()->PlayInterfaceSound("snd_cow_shop_out_of_money_popup");
        return false;
    }
    m_gameData.SetCoin(m_gameData.coin - price);
    AudioManager::Instance()->PlayInterfaceSound("snd_button_buy_using_coins");
    return true;
}

// With too few gems the sound plays in any case, but the popup needs a rewarded ad at hand, since
// its OK button leads to the diamond offer.
bool Gameplay::PayGems(int price) {
    if (Gem::Value() < price) {
        AudioManager::Instance()->PlayInterfaceSound("snd_cow_shop_out_of_money_popup");
        if (CanShowRewardedAd()) {
            NewMessage()->ShowOkCancelPopup("Not enough gem", "Buy now", {this, &Gameplay::OpenDiamondOfferPopup});
        }
        return false;
    }
    Gem::AddValue(-price, true);
    AudioManager::Instance()->PlayInterfaceSound("snd_button_buy_using_gems");
    return true;
}

void Gameplay::CountNewPet(int level) {
    ++m_gameData.arrCows.at(level);
    ++m_gameData.arrStatictisCows.at(level);
    SaveProfile();
}

// The count covers purchases in either currency, so paying with gems raises the coin price too.
// With a base of 100 and two bought, the price is 100 * 1.14 * 1.14, about 130.
float Gameplay::GetPetCoinCost(int level) const {
    return Grown(DataConfigMrg::Instance()->GetCowByLevel(level).m_costGold, 1.14f, m_gameData.arrBuyCows.at(level));
}

int Gameplay::GetPetRubyCost(int level) const {
    // Every ten purchases add one gem, and odd levels get there five purchases sooner: an even
    // level pays 1 more after 10, an odd one after 5, and 2 more after 15.
    const int surcharge = (m_gameData.arrBuyCows.at(level) + 5 * (level % 2)) / 10;
    return DataConfigMrg::Instance()->GetCowByLevel(level).m_costGem + surcharge;
}

// The dragon is only counted here, not spawned: FillPets makes up the difference between arrCows
// and the dragons shown.
bool Gameplay::BuyPet(int level, bool bUseGem) {
    if (IsFull(WorldOf(level))) {
        ShowAreaFullPopup();
        return false;
    }
    if (!(bUseGem ? PayGems(GetPetRubyCost(level)) : PayCoins(GetPetCoinCost(level)))) return false;
    IncAchievementProcess(AchievementType::Cattle_for_Sale);
    ++m_gameData.arrBuyCows[level];
    ++m_gameData.purchasedCount;
    // CountNewPet saves the profile, so the purchase counters have to be raised before it.
    CountNewPet(level);
    RefreshInfo();
    LayoutTutorial();
    return true;
}

float Gameplay::GetUpgradeCoinCost(UpgradeType::Value upgradeType) const {
    if (!IsKnown(upgradeType)) return priceOfUnknownUpgrade;
    const UpgradePrice& price = upgradePrices[upgradeType];
    return Grown(price.coins, price.coinGrowth, m_gameData.arrUpgrades[upgradeType]);
}

int Gameplay::GetUpgradeRubyCost(UpgradeType::Value upgradeType) const {
    if (!IsKnown(upgradeType)) return priceOfUnknownUpgrade;
    const UpgradePrice& price = upgradePrices[upgradeType];
    return platform::Saturate<int>(Grown(price.gems, price.gemGrowth, m_gameData.arrUpgrades[upgradeType]));
}

bool Gameplay::BuyUpgrade(UpgradeType::Value upgradeType, bool bRuby) {
    // The doubler has an expiry time instead of levels, so BuyRainbow handles it.
    if (upgradeType == UpgradeType::Rainbow) return false;
    if (m_gameData.arrUpgrades.at(upgradeType) >= GameData::HighestUpgradeLevels[upgradeType]) {
        NewMessage()->ShowOkPopup("Already Max!", "");
        AudioManager::Instance()->PlayInterfaceSound("snd_cow_shop_popup_area_full");
        return false;
    }
    if (!(bRuby ? PayGems(GetUpgradeRubyCost(upgradeType)) : PayCoins(GetUpgradeCoinCost(upgradeType)))) return false;
    if (upgradeType == UpgradeType::CrateQuality) UnlockAchievement(AchievementType::Tons_of_Fun);
    ++m_gameData.arrUpgrades[upgradeType];
    SaveProfile();
    RefreshInfo();
    LayoutTutorial();
    return true;
}

// With bByRuby false nothing is charged; the ad reward comes in that way.
bool Gameplay::BuyRainbow(bool bByRuby) {
    if (!bByRuby) {
        AudioManager::Instance()->PlayInterfaceSound("snd_button_buy_using_coins");
    } else if (!PayGems(GetUpgradeRubyCost(UpgradeType::Rainbow))) {
        return false;
    }
    // Time still left is kept: with 120,000 ms to go, the new expiry lies 420,000 ms ahead. Once
    // it has run out, the count starts from m_lastTimeMS.
    m_gameData.rainbowExpire = std::max(m_lastTimeMS, m_gameData.rainbowExpire) + doublerMS;
    SaveProfile();
    RefreshInfo();
    return true;
}

void Gameplay::ShowMotherDragon() {
    // RefreshInfo draws the bar as the part missing from a full charge, so this empties it.
    m_gameData.motherCharge = GameDefines::MOTHER_MAX_CHARGE;
    ++m_gameData.motherCount;
    m_motherPetObject->Show();
    AudioManager::Instance()->PlayInterfaceSound("snd_ingame_bird_bar_full_bird_crap_anim");
}

void Gameplay::ProcessReborn() {
    // The bonus belongs to the life that earned it: coins it has yet to drop, and those still lying, are not paid.
    m_motherPetObject->Hide();
    for (const Ref<PoopObject>& coin : m_poopPools->QueryActivated<PoopObject>()) {
        if (coin && coin->isFromBonus()) coin->Withdraw();
    }
    m_gameData.Reborn();
    UnlockAchievement(AchievementType::Time_Traveler);
    m_rebornButton->Object().SetActive(false);
    // A reward may have left a dragon in the first area, and FillPets never takes a surplus off the shown one.
    m_petPools->ClearAll();
    // This comes last: on a change of area it calls FillPets, which spawns from the counts that
    // Reborn has left.
    OnSetWorld(0);
}

bool Gameplay::CanShowRandomOffer() const {
    return !IsShowingTutorial() && GetLastOwnPet() >= GameDefines::FirstLevelWithOffers &&
           TimeToNextOffer() <= TimeSpan();
}

std::string Gameplay::RandomOfferText() const {
    const int seconds = std::max(0, platform::Saturate<int>(TimeToNextOffer().TotalSeconds()));
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Picks from lowest up to, but not including, limit. With room everywhere, a highest level of 7
// gives 4, 5 or 6, and one of 20 gives 4 to 16. It has to succeed before SpawnRandomDragon, which
// uses the level stored here.
bool Gameplay::CanSpawnRandomDragon() {
    const int highest = GetLastOwnPet();
    if (highest < GameDefines::FirstLevelWithOffers) return false;
    const int limit = std::min(highest, offerLevelLimit);
    int lowest = lowestOfferLevel;
    while (lowest < limit && IsFull(WorldOf(lowest))) ++lowest;
    if (lowest == limit) return false;
    // Only the lowest level is sure to have room: a reward may overfill its area.
    randomOfferPetLevel = Random::Int(lowest, limit);
    return true;
}

void Gameplay::SpawnRandomDragon() {
    PetObject& pet = *SpawnPet(randomOfferPetLevel, RandomSpawnPos());
    // SpawnPet puts the dragon into the view of its own level's area, which may be hidden, so it
    // moves to the area that the player sees.
    pet.Object().SetParent(WorldView(m_curWorld), platform::Keep::WorldPlacement);
    pet.Object().SetLocalScale(1);
    m_evolveEffect->ShowRandomPet(pet);
    CountNewPet(randomOfferPetLevel);
    LocalPlayerProfile::SetLastRewardAds(DateTime::UtcNow().Ticks() | utcMark);
}

void Gameplay::Instance_onRewardAds(bool isSucess, AdsRewardType type) {
    if (!isSucess) return;
    switch (type) {
    case AdsRewardType::RANDOM_DRAGON: SpawnRandomDragon(); break;
    case AdsRewardType::DIAMOND: Gem::AddValue(gemsForAnAd, true); break;
    // BuyRainbow saves and refreshes by itself, so this case skips the shared ending.
    case AdsRewardType::RAINBOW_BUFF: BuyRainbow(false); return;
    case AdsRewardType::NONE: return;
    }
    SaveProfile();
    RefreshInfo();
}
