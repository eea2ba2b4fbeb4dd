#include "_Game/Scripts/Gameplay/Gameplay.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/CanvasGroup.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/ScreenContents.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Notices.h"
#include "Platform/Scene/Application.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/KeptCopies.h"
#include "Platform/Storage/Preferences.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/CommonPopup/CommonPopup.h"
#include "_Game/Scripts/GameObjectPool.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/EvolveEffect.h"
#include "_Game/Scripts/Gameplay/Menu/AchievementUnlocked.h"
#include "_Game/Scripts/Gameplay/SpecialPets.h"
#include "_Game/Scripts/Gameplay/UtilsFunc.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"

#include <algorithm>
#include <optional>

namespace {

constexpr auto recordKey = "GameData";
constexpr auto rejectedRecordKey = "GameDataRejected";
constexpr int keptRejectedRecords = 5;
constexpr int framesBetweenSaves = 60;
constexpr std::int64_t msPerSecond = 1000;

/// The newest rejected record is kept under rejectedRecordKey, and those before it under that key with ".1", ".2" and
/// so on.
void SetAside(std::string_view text) {
    namespace Preferences = platform::Preferences;
    const platform::KeptCopies copies{
        rejectedRecordKey, keptRejectedRecords, [](const std::string& key) { return Preferences::HasKey(key); },
        [](const std::string& from, const std::string& to) { Preferences::SetText(to, Preferences::GetText(from)); },
        [](const std::string& key) { Preferences::DeleteKey(key); }};
    copies.MakeRoom();
    Preferences::SetText(rejectedRecordKey, text);
}

/// The stored record, if it can be used; otherwise `problem` says why.
std::optional<GameData> ParseRecord(const std::string& text, std::string& problem) {
    try {
        GameData record = GameData::FromJson(text);
        if (record.version == GameDefines::SAVE_VERSION) {
            record.Verify();
            return record;
        }
        problem = fmt::format("its version is {}", record.version);
    } catch (const std::exception& error) {
        problem = error.what();
    }
    return std::nullopt;
}

/// A record that cannot be used is set aside, because the new game is about to overwrite it.
std::optional<GameData> ReadStoredRecord() {
    const std::string text = platform::Preferences::GetText(recordKey);
    if (text.empty()) return std::nullopt;
    std::string problem;
    if (auto record = ParseRecord(text, problem)) return record;
    SetAside(text);
    Log::Error("The saved game cannot be used, and is kept as \"{}\": {}", rejectedRecordKey, problem);
    platform::Notices::Post(
        {"Saved game not usable", fmt::format("Your saved game could not be read, so a new game begins. The old one is "
                                              "kept in the save file as \"{}\".",
                                              rejectedRecordKey)});
    return std::nullopt;
}

} // namespace

Ref<Gameplay> Gameplay::Instance() {
    if (!*s_instance) *s_instance = platform::Scene::FindFirst<Gameplay>();
    return *s_instance;
}

void Gameplay::FirstFrame() {
    // From here on a file that does not fit costs what uses it, not the whole start.
    platform::Application::Current().ReportStarted();
    m_lastTimeMS = UtilsFunc::NowMS();
    GetStartPositions();
    m_gameData = GameData();
    LoadProfile();

    m_motherPetObject->Hide();
    FillPets(0);
    BuildScreens();
    // Once the field has drawn its first frames, so that its own pictures come first.
    UtilsFunc::WaitToDo(*this, prefetchDelay, [this] { StartRoutine(PrefetchScreens()); });
    StartRoutine(KeepAreasAhead());
    OnSetWorld(0);
    m_evolveEffect->Object().SetActive(false);
    m_rainbowImage->Object().SetActive(false);
    AudioManager::Instance()->PlayMusic(AudioManager::FieldMusic);

    if (m_gameData.purchasedCount == 0 && m_gameData.mergesDone == 0) Tutorial().ShowBegin();
    BindTouchEvents();
    Gem::Subscribe({this, &Gameplay::ReflectGemCurrencyBackToGameData});
    m_started = true;
}

void Gameplay::AddContents(platform::ScreenContents& contents) const {
    // The dragons that it may show are in their sprite set; those of its first frame are the saved game's, in the
    // first area, where the field opens.
    if (contents.Gathered() != platform::Parts::Active) return;
    std::string problem;
    const std::optional<GameData> record =
        m_started ? m_gameData : ParseRecord(platform::Preferences::GetText(recordKey), problem);
    if (!record) return;
    for (int level = 0; level < LevelCount() && WorldOf(level) == 0; ++level) {
        if (record->arrCows[level] > 0) contents.AddPicture(m_dragonPictures->Numbered(level + 1));
    }
}

void Gameplay::WhenDestroyed() {
    if (m_started) Gem::Unsubscribe({this, &Gameplay::ReflectGemCurrencyBackToGameData});
}

void Gameplay::WhenPaused(bool paused) {
    if (paused && m_started) SaveProfile(true);
}

void Gameplay::WhenQuitting() {
    if (m_started) SaveProfile(true);
}

void Gameplay::LoadProfile() {
    std::optional<GameData> stored = ReadStoredRecord();
    if (!stored) return;
    m_gameData = std::move(*stored);
    UtilsFunc::CatchUpWith(m_gameData.lastCollectCoinTimeMS);
    m_lastTimeMS = UtilsFunc::NowMS();
    CreditTimeAway();
    // The balance may be newer than the record: a paid pack can arrive while the game boots.
    if (m_gameData.gem > Gem::Value()) Gem::SetValue(m_gameData.gem);
}

void Gameplay::SaveProfile(bool bForce) {
    if (bForce && m_gameData.IsChanged()) platform::Preferences::SetText(recordKey, m_gameData.ToJson());
    m_gameData.SetChanged(!bForce);
}

/// The currency is stored the moment it changes, so its copy is too: a copy that lagged behind a spending would give
/// the gems back at the next start (see LoadProfile).
void Gameplay::ReflectGemCurrencyBackToGameData(kessor::BaseUserData& /*data*/) {
    m_gameData.gem = platform::Saturate<int>(Gem::Value());
    SaveProfile();
    SaveProfile(true);
}

/// Without the upgrade, the first frame's income covers the absence, in silence.
void Gameplay::CreditTimeAway() {
    const int level = m_gameData.arrUpgrades[UpgradeType::Tractor];
    const std::int64_t now = m_lastTimeMS;
    std::int64_t& creditedUpTo = m_gameData.lastCollectCoinTimeMS;
    const std::int64_t seconds = (now - creditedUpTo) / msPerSecond;
    if (level <= 0 || seconds < 1) return;

    // 200 hours, although the upgrade screen promises only two.
    const auto cap = static_cast<std::int64_t>(static_cast<float>(level - 1) * 0.5f + 720000);
    creditedUpTo = seconds > cap ? now : creditedUpTo + seconds * msPerSecond;
    const float credit = GetTotalCPS() * static_cast<float>(std::min(seconds, cap));
    AddCoins(credit);
    const bool isOutOfRange = credit < 0 || credit > GameData::MAX_COIN;
    const std::string shown = UtilsFunc::FormatCurrency(isOutOfRange ? GameData::MAX_COIN : credit);
    NewMessage()->ShowOkPopup("Tractor", fmt::format("You got {} coins when away.", shown));
}

/// The stamps of what runs move on with a clock set on while the game runs, so that the leap pays nothing and ends no
/// doubler. A leap that matters is written at once: a start that found the old stamps after a crash would pay it after
/// all. A clock set back needs nothing: the stamps go on by the clock that counts a sleep.
void Gameplay::FollowAClockSetOn() {
    const std::int64_t counted = UtilsFunc::NowMS();
    const std::int64_t leap = UtilsFunc::KeepUpWithWallClock();
    if (leap == 0) return;
    if (m_gameData.rainbowExpire > counted) m_gameData.rainbowExpire += leap;
    m_gameData.lastCollectCoinTimeMS += leap;
    SaveProfile();
    // The two clocks are read a moment apart and rounded apart, so a leap of a millisecond or so is a crumb of that,
    // and waits for the next periodic save like any change.
    if (leap < msPerSecond) return;
    Log::Info("The clock was set on by {:.0f} s while the game ran: the income and the doubler go on from the new time",
              static_cast<double>(leap) / msPerSecond);
    SaveProfile(true);
}

/// A sleep of the machine with the game open is time away: the Tractor pays it, up to its cap, as it pays an absence,
/// and without the upgrade the income step pays it whole. Frames go on by the steady clock, which stood meanwhile, so
/// nothing that counts frame time jumps.
void Gameplay::CreditTimeAsleep() {
    const std::int64_t slept = UtilsFunc::TakeTimeAsleepMS();
    if (slept < msPerSecond) return;
    Log::Info("The machine slept for {:.0f} s with the game open: that time counts as time away",
              static_cast<double>(slept) / msPerSecond);
    CreditTimeAway();
}

void Gameplay::EveryFrame() {
    ShowNotices();
    FollowAClockSetOn();
    m_lastTimeMS = UtilsFunc::NowMS();
    CreditTimeAsleep();
    if (++currentFrame >= framesBetweenSaves) {
        SaveProfile(true);
        currentFrame = 0;
    }
    if (m_evolveEffect->IsShown()) return;
    PromptFusionBonus();
    StepCrateTimer();
    StepIncome();
    DispatchTouch();
}

void Gameplay::PromptFusionBonus() {
    if (m_gameData.motherCharge != 0 || IsShowingTutorial() || GetLastOwnPet() == -1) return;
    m_gameData.motherCharge = -1;
    const bool isFirst = m_gameData.motherCount == 0;
    const char* text = isFirst ? "CONGRATZ!\nFill the fusion bar to receive a COIN BONUS!" : "COIN BONUS incoming!";
    NewMessage()->ShowOkPopup("", text, {this, [this, isFirst] {
                                             if (!isFirst) kessor::ads::Ads::ShowInterstitial();
                                             ShowMotherDragon();
                                         }});
}

void Gameplay::StepCrateTimer() {
    const int level = m_gameData.arrUpgrades[UpgradeType::DragonDelivery];
    if (level <= 0 || IsFull(0)) {
        m_crateFill->SetFillAmount(1);
        return;
    }
    const int interval = 8500 - (level - 1) * 500;
    m_gameData.boxDelay -= platform::Saturate<int>(Time::Delta() * 1000);
    m_crateFill->SetFillAmount(static_cast<float>(interval - m_gameData.boxDelay) / static_cast<float>(interval));
    if (m_gameData.boxDelay <= 0) {
        ++m_gameData.pendingPets;
        if (m_curWorld == 0) SpawnBox(true);
        m_gameData.boxDelay = interval;
    }
    SaveProfile();
}

void Gameplay::StepIncome() {
    const std::int64_t seconds = (m_lastTimeMS - m_gameData.lastCollectCoinTimeMS) / msPerSecond;
    if (seconds < 1) return;
    m_gameData.lastCollectCoinTimeMS += seconds * msPerSecond;
    GainCoin(GetTotalCPS() * static_cast<float>(seconds));
}

float Gameplay::GetTotalCPS() const {
    const auto& levels = DataConfigMrg::Instance()->CowConfigs();
    float sum = 0;
    for (std::size_t level = 0; level < std::min(levels.size(), m_gameData.arrCows.size()); ++level) {
        sum += levels[level].m_cps * static_cast<float>(m_gameData.arrCows[level]);
    }
    return sum * (static_cast<float>(m_gameData.universeLevel) * 0.1f + 1);
}

int Gameplay::LevelCount() {
    return static_cast<int>(DataConfigMrg::Instance()->CowConfigs().size());
}

int Gameplay::GetLastOwnPet() const {
    int level = LevelCount() - 1;
    while (level >= 0 && m_gameData.arrCows[level] == 0) --level;
    return level;
}

int Gameplay::GetObjectInMap(int map) const {
    int count = map == 0 ? m_gameData.pendingPets : 0;
    for (int kind = 0; kind < GameDefines::MAX_KIND_IN_WORLD; ++kind) {
        count += m_gameData.arrCows.at(map * GameDefines::MAX_KIND_IN_WORLD + kind);
    }
    return count;
}

void Gameplay::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_boxPools", m_boxPools);
    fields.Required("m_petPools", m_petPools);
    fields.Required("m_poopPools", m_poopPools);
    fields.Required("m_explosionPools", m_explosionPools);
    fields.Required("m_mainCanvas", m_mainCanvas);
    fields.Required("m_worldsRT", m_worldsRT);
    fields.Required("m_zonesRT", m_zonesRT);
    fields.Required("m_worldIcons", m_worldIcons);
    fields.Required("m_worldCollapseButton", m_worldCollapseButton);
    fields.Required("m_worldBarCanvasGroup", m_worldBarCanvasGroup);
    fields.Required("m_cpsText", m_cpsText);
    fields.Required("m_coinText", m_coinText);
    fields.Required("m_gemText", m_gemText);
    fields.Required("m_shopAlert", m_shopAlert);
    fields.Required("m_upgradeAlert", m_upgradeAlert);
    fields.Required("m_ultimatePetObject", m_ultimatePetObject);
    fields.Required("m_dragonPictures", m_dragonPictures);
    fields.Required("m_motherPetObject", m_motherPetObject);
    fields.Required("m_rebornButton", m_rebornButton);
    fields.Required("m_evolveEffect", m_evolveEffect);
    fields.Required("m_rainbowImage", m_rainbowImage);
    fields.Required("m_rainbowTime", m_rainbowTime);
    fields.Required("m_crateFill", m_crateFill);
    fields.Required("m_crateFullText", m_crateFullText);
    fields.Required("m_motherFill", m_motherFill);
    fields.Required("m_topGO", m_topGO);
    fields.Required("m_btnsBot", m_btnsBot);
    fields.Required("m_worldBarGO", m_worldBarGO);
    fields.Required("m_worldArrow", m_worldArrow);
    fields.Required("m_rainbowButtonGO", m_rainbowButtonGO);
    fields.Required("m_shopButtonGO", m_shopButtonGO);
    fields.Required("m_achievementUnlockedPopup", m_achievementUnlockedPopup);
    fields.Required("m_holySphere", m_holySphere);
    for (const std::size_t count : {m_worldsRT.size(), m_zonesRT.size(), m_worldIcons.size()}) {
        if (fields.IsReading() && count != GameDefines::MAX_WORLD)
            fields.Fail("each area needs a view, a zone and an icon");
    }

    fields.Operation("OnChangeWorld", this, &Gameplay::OnChangeWorld);
    fields.Operation("OnSetWorldButtonClicked", this, &Gameplay::OnSetWorldButtonClicked);
    fields.Operation("OnCollapseButtonClicked", this, &Gameplay::OnCollapseButtonClicked);
    fields.Operation("OpenPetShop", this, &Gameplay::OpenPetShop);
    fields.Operation("OpenUpgradePopup", this, &Gameplay::OpenUpgradePopup);
    fields.Operation("OpenMenuPopup", this, &Gameplay::OpenMenuPopup);
    fields.Operation("OpenShopPopup", this, &Gameplay::OpenShopPopup);
    fields.Operation("OpenRainbowPopup", this, &Gameplay::OpenRainbowPopup);
    fields.Operation("OpenRebornPopup", this, &Gameplay::OpenRebornPopup);
    fields.Operation("OpenDiamondOfferPopup", this, &Gameplay::OpenDiamondOfferPopup);
}
