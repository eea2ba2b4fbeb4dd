#include "Tests/Support/Bot.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Scene/Scene.h"
#include "Tests/Support/Harness.h"
#include "Tests/Support/Scenario.h"
#include "_Game/Scripts/CommonPopup/CommonPopup.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/EvolveEffect.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Gameplay/PetShop.h"
#include "_Game/Scripts/Gameplay/Popups/RebornPopup.h"
#include "_Game/Scripts/Gameplay/SpecialPets.h"
#include "_Game/Scripts/Gameplay/UpgradePopup.h"

#include <algorithm>
#include <cmath>

namespace {

namespace Scene = platform::Scene;

// The pace of a steady person, on the virtual clock:
// - a deliberate tap or drag takes a second;
// - a popup, a screen or a step of the tutorial is read for a few seconds before it is answered, and a new dragon is
//   watched until its overlay closes by itself;
// - it looks at the field every ten seconds for the first twenty minutes and twice a minute after that, opening the
//   crates and merging what it can;
// - it looks into the shops once a minute: an upgrade that costs no more than two minutes of income, then the best
//   bargain among the dragons for as long as the coins last.

constexpr double secondsPerTouch = 1;
constexpr double secondsToRead = 3;
constexpr double eagerSeconds = 20 * 60;
constexpr double eagerPause = 10;
constexpr double relaxedPause = 30;
constexpr double shoppingPause = 60;
constexpr float upgradeSeconds = 120;

/// Waiting takes frames of this length, which divides every crate interval.
constexpr double longFrameSeconds = 0.5;
/// Enough for a lone egg to earn the second one that the tutorial insists on.
constexpr double stuckAfterSeconds = 3600;

Gameplay& Game() {
    return *Gameplay::Instance();
}

const GameData& Data() {
    return Game().gameData();
}

bool IsPlaying() {
    return Gameplay::Instance() && Game().IsStarted();
}

bool HasRoom(int world) {
    return Game().GetObjectInMap(world) < GameDefines::MAX_OBJECT_PER_MAP;
}

bool CanMerge(int level) {
    const int next = Gameplay::WorldOf(level + 1);
    return Data().arrCows[level] >= 2 && (next == Gameplay::WorldOf(level) || HasRoom(next));
}

/// Of the shop's top three levels, the one that gives the most eggs' worth for a coin.
int BestBargain() {
    const auto pricePerEgg = [](int level) { return std::ldexp(Game().GetPetCoinCost(level), -level); };
    const int top = Game().ShopLevelCount() - 1;
    int best = top;
    for (int level = std::max(0, top - 2); level < top; ++level) {
        if (pricePerEgg(level) < pricePerEgg(best)) best = level;
    }
    return best;
}

/// What the hand asks the player to pay at that step of the tutorial.
float PriceOf(TutorialManager::TutorialStep step) {
    using Step = TutorialManager::TutorialStep;
    switch (step) {
    case Step::BuyPet: return Game().GetPetCoinCost(0);
    case Step::BuyUpgrade: return Game().GetUpgradeCoinCost(UpgradeType::DragonDelivery);
    case Step::BuyUpgrade2: return Game().GetUpgradeCoinCost(UpgradeType::Tractor);
    default: return 0;
    }
}

bool CanBuy(int level) {
    return Game().GetPetCoinCost(level) <= Data().coin && HasRoom(Gameplay::WorldOf(level));
}

} // namespace

Bot::Bot(Harness& harness) : harness_(harness), start_(harness.clock->steady.TotalSeconds()) {}

double Bot::Now() const {
    return harness_.clock->steady.TotalSeconds() - start_;
}

void Bot::ReachField() {
    const double limit = Now() + stuckAfterSeconds;
    while (!IsOnField()) {
        if (Now() > limit) throw platform::Error("The bot is stuck on this screen:\n" + harness_.Dump());
        ClearOneObstacle();
        Wait(secondsPerTouch);
    }
}

bool Bot::IsOnField() const {
    return IsPlaying() && !Game().IsShowingTutorial() && !Game().IsChangingArea() && !Scene::Find("CloseAd") &&
           !Scene::FindFirst<CommonPopup>() && !Scene::FindFirst<EvolveEffect>() && !Scene::FindFirst<GameScreen>();
}

void Bot::ClearOneObstacle() {
    if (!IsPlaying()) {
        harness_.Tap({0, 0});
    } else if (Scene::Find("CloseAd")) {
        TryPress("Finished/Continue");
    } else if (Scene::Find("StoreDialog")) {
        TryPress("Cancel");
    } else if (Scene::FindFirst<CommonPopup>()) {
        Wait(secondsToRead);
        TryPress(MessageOk());
    } else if (Scene::FindFirst<EvolveEffect>()) {
        // It admires the new dragon until the overlay closes by itself.
    } else if (Game().IsShowingTutorial()) {
        FollowTutorial();
    } else if (Game().IsChangingArea()) {
        // It waits for the new area to show, as the area buttons do.
    } else if (!TryPress("Panel/Close")) {
        TryPress("Back");
    }
}

void Bot::FollowTutorial() {
    using Step = TutorialManager::TutorialStep;
    const Step step = Game().TutorialStep();
    if (std::exchange(stepRead_, step) != step) {
        Wait(secondsToRead);
    } else if (PriceOf(step) > Data().coin) {
        // It waits for the coins rather than tapping a price that it cannot pay.
    } else if (step == Step::MergePet) {
        harness_.DragTogether("PetObject_1(Clone)");
    } else {
        harness_.TapOn(Scene::FindFirst<TutorialManager>()->handSprite()->Object());
    }
}

bool Bot::PlayUntil(const std::function<bool()>& condition, double deadline) {
    ReachField();
    while (!condition()) {
        if (Now() > deadline) return false;
        const double nextLook = Now() + (Now() < eagerSeconds ? eagerPause : relaxedPause);
        PlayRound();
        Wait(nextLook - Now());
    }
    return true;
}

void Bot::PlayRound() {
    ReachField();
    OpenCrates();
    MergeAll();
    if (Now() >= nextShopping_) {
        nextShopping_ = Now() + shoppingPause;
        BuyUpgrade(UpgradeType::CrateQuality);
        BuyUpgrade(UpgradeType::DragonDelivery);
        BuyDragons();
        MergeAll();
    }
    RebornIfReady();
}

void Bot::OpenCrates() {
    if (Data().pendingPets == 0) return;
    GoTo(0);
    // One that stands behind a dragon is left for a later round.
    for (int left = Data().pendingPets; left > 0 && TryPress("BoxObject(Clone)"); --left) {
        Wait(secondsPerTouch);
        ReachField();
    }
}

void Bot::MergeAll() {
    for (int level = 0; Gameplay::WorldOf(level) < Gameplay::UltimateWorld; ++level) {
        for (int tries = Data().arrCows[level]; tries > 0 && CanMerge(level); --tries) {
            GoTo(Gameplay::WorldOf(level));
            try {
                harness_.DragTogether(fmt::format("PetObject_{}(Clone)", level + 1));
            } catch (const platform::Error&) {
                break; // They are hidden behind others, who will walk on.
            }
            Wait(secondsPerTouch);
            ReachField();
        }
    }
}

template <class Screen>
Ref<Screen> Bot::Open(std::string_view button) {
    TryPress(button);
    Wait(secondsPerTouch + secondsToRead);
    return Scene::FindFirst<Screen>();
}

void Bot::BuyUpgrade(UpgradeType::Value type) {
    const UpgradeConfig& row = DataConfigMrg::Instance()->upgradeConfig().at(type);
    const float budget = std::min(Data().coin, upgradeSeconds * Game().GetTotalCPS());
    if (Game().GetLastOwnPet() < row.m_petUnlock || Data().arrUpgrades[type] >= row.m_maxLevel) return;
    if (Game().GetUpgradeCoinCost(type) > budget) return;
    const auto screen = Open<UpgradePopup>("UpgradeShop");
    if (screen) harness_.TapOn(screen->upgradeEntries().at(type)->buyUsingCoinBtn()->Object());
    Wait(secondsPerTouch);
    ReachField();
}

void Bot::BuyDragons() {
    if (!CanBuy(BestBargain())) return;
    const auto shop = Open<PetShop>("DragonShop");
    for (int level = BestBargain(); shop && CanBuy(level); level = BestBargain()) {
        const int before = Data().purchasedCount;
        harness_.TapOn(shop->petShopEntries().at(level)->buyUsingCoinBtn()->Object());
        Wait(secondsPerTouch);
        // A button shows what was affordable when the shop opened.
        if (Data().purchasedCount == before) break;
    }
    ReachField();
}

void Bot::RebornIfReady() {
    const int highest = Game().GetLastOwnPet();
    if (Gameplay::WorldOf(highest) != Gameplay::UltimateWorld) return;
    if (Data().arrCows[highest] < UltimatePetObject::CopiesForReborn) return;
    GoTo(Gameplay::UltimateWorld);
    if (Open<RebornPopup>("Hud/Reborn")) TryPress(AuthoredText("prefabs/RebornPopup", "Panel/Content/Yes/Label"));
    ReachField();
}

void Bot::GoTo(int world) {
    const double limit = Now() + stuckAfterSeconds;
    while (Game().curWorld() != world) {
        if (Now() > limit) throw platform::Error("The bot cannot change the area:\n" + harness_.Dump());
        TryPress(fmt::format("Area{}", world + 1));
        Wait(2 * secondsPerTouch);
        ReachField();
    }
}

bool Bot::TryPress(std::string_view name) {
    try {
        harness_.Press(name);
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

void Bot::Wait(double seconds) {
    TakeNotes();
    Time::SetLongestDelta(longFrameSeconds);
    for (int left = platform::RoundToEven(seconds / longFrameSeconds); left > 0; --left) {
        harness_.RunLongFrame(longFrameSeconds);
    }
}

void Bot::TakeNotes() {
    if (!IsPlaying()) return;
    for (int level = 0; level <= Game().GetLastOwnPet(); ++level) levelTimes_.try_emplace(level, Now());
    for (int type = 0; type < AchievementType::Count; ++type) {
        if (Data().arrAchievementDone[type]) achievementTimes_.try_emplace(type, Now());
    }
    longestLull_ = std::max(longestLull_, Now() - lastDeed_);
    mostCoins_ = std::max(mostCoins_, Data().coin);
    const int crates = Data().arrAchievementProcess[AchievementType::Milk_Delivery];
    const int deeds = crates + Data().mergesDone + Data().purchasedCount;
    if (std::exchange(deeds_, deeds) != deeds) lastDeed_ = Now();
}
