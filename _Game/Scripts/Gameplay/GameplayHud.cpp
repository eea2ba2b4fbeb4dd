/*
 * Turns the state in m_gameData into the HUD's texts, bars, alerts and area icons, and opens the
 * screens and message popups over the field. Nothing here watches for changes: code that alters
 * money, counts or upgrades calls RefreshInfo afterwards. BuildScreens has to run before
 * PrefetchScreens, OpenPetShop and OpenUpgradePopup, which use its popups unchecked, while
 * OpenScreen has a missing screen built on first use. The screens open only with a connection;
 * without one, a dialog offers to try again.
 */
#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/ScreenContents.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Service.h"
#include "Platform/Device/AddressOpener.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Navigation/Popup.h"
#include "Platform/Net/Network.h"
#include "Platform/Scene/Application.h"
#include "_Core/Scripts/Monetization/InappPurchase/UIIAPPackage.h"
#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/CommonPopup/CommonPopup.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Gameplay/Menu/AchievementPopup.h"
#include "_Game/Scripts/Gameplay/Menu/AchievementUnlocked.h"
#include "_Game/Scripts/Gameplay/Menu/EncyclopediaPopup.h"
#include "_Game/Scripts/Gameplay/Menu/MenuPopup.h"
#include "_Game/Scripts/Gameplay/Menu/OptionPopup.h"
#include "_Game/Scripts/Gameplay/Menu/StatsPopup.h"
#include "_Game/Scripts/Gameplay/PetShop.h"
#include "_Game/Scripts/Gameplay/Popups/OfferPopups.h"
#include "_Game/Scripts/Gameplay/Popups/RebornPopup.h"
#include "_Game/Scripts/Gameplay/Popups/ShopPopup.h"
#include "_Game/Scripts/Gameplay/SpecialPets.h"
#include "_Game/Scripts/Gameplay/UpgradePopup.h"
#include "_Game/Scripts/Gameplay/UtilsFunc.h"
#include "_Game/Scripts/Helper/UIHelper.h"
#include "_Game/Scripts/_gen/Currencies/Gem.h"

#include <algorithm>
#include <array>

namespace {

constexpr int gemShopFromLevel = 3;
constexpr int doublerFromLevel = 5;

} // namespace

// Buttons and alerts are refreshed during the tutorial too; the texts, bars and achievement
// progress wait until it is over.
void Gameplay::RefreshInfo() {
    RefreshButtons();
    if (IsShowingTutorial()) return;

    // Achievements are measured by the plain rate, and only the text includes IncomeFactor. At 40
    // coins/s and a factor of 2 the label reads 80, while the achievements see 40.
    const float cps = GetTotalCPS();
    for (const auto type : {AchievementType::Farmboy, AchievementType::King_of_Coins, AchievementType::Economist}) {
        CompareAchievementProcess(type, platform::Saturate<int>(cps));
    }
    // Levels count from 0, so a highest level of 4 is reported as 5.
    CompareAchievementProcess(AchievementType::Biologist, GetLastOwnPet() + 1);

    m_cpsText->SetText(fmt::format("{} coins/s", UtilsFunc::FormatCurrency(cps * IncomeFactor())));
    m_coinText->SetText(UtilsFunc::FormatCurrency(m_gameData.coin, true));
    m_cpsText->Object().Parent()->SetActive(m_gameData.showCPSText);
    RefreshDoubler();

    m_crateFill->Object().Parent()->SetActive(m_gameData.arrUpgrades[UpgradeType::DragonDelivery] > 0);
    // Crates stand only in the first area, so its room alone decides.
    m_crateFullText->SetEnabled(IsFull(0));
    constexpr float fullCharge = GameDefines::MOTHER_MAX_CHARGE;
    // The bar runs opposite to motherCharge: a full charge draws it empty, a quarter of one gives
    // 0.75, and 0 draws it full.
    m_motherFill->SetFillAmount((fullCharge - static_cast<float>(m_gameData.motherCharge)) / fullCharge);
}

// The shop offers this many levels, counted from level 0. Below FirstUltimateLevel the offer stays
// PAD_PET_SHOP behind the highest level, but is at least 1, even with no dragon. From there on,
// each copy still lacking for a rebirth holds back one level: two short gives FirstUltimateLevel -
// 2.
int Gameplay::ShopLevelCount() const {
    const int highest = GetLastOwnPet();
    if (highest < GameDefines::FirstUltimateLevel) return std::max(1, highest - GameDefines::PAD_PET_SHOP);
    return GameDefines::FirstUltimateLevel -
           std::max(0, UltimatePetObject::CopiesForReborn - m_gameData.arrCows[highest]);
}

void Gameplay::RefreshButtons() {
    // The alert stays lit while any offered level has never been bought. The count must not exceed
    // the size of arrBuyCows, as first() requires.
    const auto offered = std::span(m_gameData.arrBuyCows).first(ShopLevelCount());
    m_shopAlert->SetActive(std::ranges::count(offered, 0) > 0);

    const int highest = std::min(GetLastOwnPet(), GameDefines::FirstUltimateLevel);
    // An upgrade earns the alert when the highest dragon unlocks it, it has levels left, and
    // either currency alone covers it. The prices come from the methods that BuyUpgrade charges
    // by, so the alert and the purchase agree.
    const auto isWithinReach = [&](UpgradeType::Value type) {
        const UpgradeConfig& row = DataConfigMrg::Instance()->upgradeConfig().at(type);
        return highest >= row.m_petUnlock && m_gameData.arrUpgrades[type] < row.m_maxLevel &&
               (GetUpgradeCoinCost(type) <= m_gameData.coin || GetUpgradeRubyCost(type) <= Gem::Value());
    };
    m_upgradeAlert->SetActive(isWithinReach(UpgradeType::DragonDelivery) || isWithinReach(UpgradeType::Tractor) ||
                              isWithinReach(UpgradeType::CrateQuality));

    m_rainbowButtonGO->SetActive(highest >= doublerFromLevel);
    m_shopButtonGO->SetActive(highest >= gemShopFromLevel && !IsShowingTutorial());
}

void Gameplay::RefreshDoubler() {
    m_rainbowImage->Object().SetActive(Rainbowing());
    m_rainbowTime->Object().Parent()->SetActive(Rainbowing());
    if (!Rainbowing()) return;
    // Whole minutes, rounded down and shown as hours and minutes: 7,500,000 ms left gives 125 and
    // reads 2:05, and the last minute reads 0:00.
    const int minutes = platform::Saturate<int>(static_cast<double>(m_gameData.rainbowExpire - m_lastTimeMS)) / 60'000;
    m_rainbowTime->SetText(fmt::format("{}:{:02}", minutes / 60, minutes % 60));
}

// Depends on m_curWorld, so OnSetWorld changes that first. A collapsed bar shows the current
// area's icon alone, an open one shows the areas up to the highest reached. While only the first
// area is reached, the whole bar is hidden.
void Gameplay::SetWorldBar() {
    const int reached = WorldOf(GetLastOwnPet());
    m_worldIcons.front()->Parent()->SetActive(reached > 0);
    if (reached == 0) return;
    for (int world = 0; world < GameDefines::MAX_WORLD; ++world) {
        m_worldIcons[world]->SetActive(m_bCollapsedWorldBar ? world == m_curWorld : world <= reached);
    }
    m_worldCollapseButton->Object().SetLocalAngles({0, 0, m_bCollapsedWorldBar ? 180 : 0});
}

// OnSetWorld calls this too, when the chosen area is already the current one and the bar is
// collapsed, which opens the bar.
void Gameplay::OnCollapseButtonClicked() {
    AudioManager::Instance()->PlayInterfaceSound("sfx_button");
    m_bCollapsedWorldBar = !m_bCollapsedWorldBar;
    SetWorldBar();
}

void Gameplay::BuildScreens() {
    m_petShop = UIHelper::Instance()->New<PetShop>(Object());
    m_petShop->Hide();
    m_upgradePopup = UIHelper::Instance()->New<UpgradePopup>(Object());
    m_upgradePopup->Hide();
    m_menuPopup = UIHelper::Instance()->New<MenuPopup>(Object());
    m_menuPopup->Hide();
}

Routine Gameplay::PrefetchScreens() {
    // Without a window nothing is drawn, and nothing needs to be ready.
    if (!platform::FindService<platform::Renderer>()) co_return;
    // Asked for again and again, as the areas are: the atlas lets go of a large picture that nobody has asked for in
    // a while, and a screen may be opened long after the start.
    for (;;) {
        // In the order in which a player is likely to open them, a frame apart, so that gathering what they show takes
        // no frame long. The banner of an achievement comes with the first visit to an area, among others.
        for (const SceneObject* screen : {&m_petShop->Object(), &m_upgradePopup->Object(), &m_menuPopup->Object(),
                                          &m_achievementUnlockedPopup->Object()}) {
            platform::ReadAhead(*screen);
            co_await NextFrame();
        }
        // Those built when first opened, whose templates are read here, so that opening one only copies it.
        const std::array templates{
            &UIHelper::TemplateOf<ShopPopup>,         &UIHelper::TemplateOf<RainbowPopup>,
            &UIHelper::TemplateOf<CommonPopup>,       &UIHelper::TemplateOf<DiamondOfferPopup>,
            &UIHelper::TemplateOf<AdsOfferPopup>,     &UIHelper::TemplateOf<RebornPopup>,
            &UIHelper::TemplateOf<EncyclopediaPopup>, &UIHelper::TemplateOf<AchievementPopup>,
            &UIHelper::TemplateOf<StatsPopup>,        &UIHelper::TemplateOf<OptionPopup>,
        };
        for (const auto templateOf : templates) {
            platform::ReadAhead(*templateOf());
            co_await NextFrame();
        }
        // Then the framework's own.
        platform::ReadAheadPanels();
        // The first round starts without delay; the pause comes only between rounds.
        co_await Seconds(screensAheadDelay);
    }
}

// Callers return at once on false and pass their own call as retry, so OK checks the connection
// again and brings the dialog back if it is still missing.
bool Gameplay::RequireConnection(std::function<void()> retry) {
    if (platform::Network::IsReachable()) return true;
    ShowNoInternetDialog({this, std::move(retry)});
    return false;
}

// The retry holds screen by reference and sound as a bare pointer, and may run long after this
// call has returned. Pass a member of this object and a string literal, as the callers below do.
template <class Screen>
void Gameplay::OpenScreen(Ref<Screen>& screen, const char* sound) {
    if (!RequireConnection([this, &screen, sound] { OpenScreen(screen, sound); })) return;
    AudioManager::Instance()->PlayInterfaceSound(sound);
    UIHelper::Instance()->Ensure(screen, Object())->Show();
}

void Gameplay::OpenPetShop() {
    if (!RequireConnection([this] { OpenPetShop(); })) return;
    AudioManager::Instance()->PlayInterfaceSound("snd_button_cow_shop");
    // The shop and the upgrade popup take turns, so each hides the other when it opens. The
    // tutorial is laid out last, once the right one is showing.
    m_upgradePopup->Hide();
    m_petShop->Show();
    LayoutTutorial();
}

void Gameplay::OpenUpgradePopup() {
    if (!RequireConnection([this] { OpenUpgradePopup(); })) return;
    AudioManager::Instance()->PlayInterfaceSound("sfx_button");
    m_petShop->Hide();
    m_upgradePopup->Show();
    LayoutTutorial();
}

void Gameplay::OpenMenuPopup() {
    OpenScreen(m_menuPopup, "snd_button_menu_in");
}

void Gameplay::OpenShopPopup(bool /*bGem*/) {
    OpenScreen(m_shopPopup, "snd_button_shop");
}

void Gameplay::OpenRainbowPopup(bool /*bGem*/) {
    OpenScreen(m_rainbowPopup, "sfx_button");
}

void Gameplay::OpenRebornPopup(bool /*bGem*/) {
    OpenScreen(m_rebornPopup, "sfx_button");
}

void Gameplay::OpenDiamondOfferPopup() {
    OpenScreen(m_diamondOfferPopup, "sfx_button");
}

void Gameplay::OpenRandomOfferPopup() {
    OpenScreen(m_randomOfferPopup, "sfx_button");
}

Ref<CommonPopup> Gameplay::NewMessage() {
    return UIHelper::Instance()->New<CommonPopup>(Object());
}

void Gameplay::ShowNotices() {
    // One at a time and oldest first, as over the title, so that they read in the order that they happened.
    if (!m_notice) m_notice = CommonPopup::ShowNextNotice(Object());
}

void Gameplay::ShowAreaFullPopup() {
    const Ref<CommonPopup> popup = NewMessage();
    // The numbers in the text are literals, so a change to the limit that IsFull applies has to be
    // made here too.
    popup->ShowOkPopup("Area full", "16/16\nYou can only have up to\n16 dragons in that area.\n"
                                    "<color=#ff0000> *Merge a few to make some room!</color>");
    popup->ResizeHeight(500);
    AudioManager::Instance()->PlayInterfaceSound("snd_cow_shop_popup_area_full");
}

void Gameplay::ShowNoInternetDialog(Handler<> okCb) {
    NewMessage()->ShowOkCancelPopup("No internet connection",
                                    "Our dragons are hungry, please enable internet to support us!", std::move(okCb));
}

// OK opens the store page of packageName and Cancel quits the game. The handler captures a copy of
// the name, because the caller's string may be gone by the time a button is pressed.
void Gameplay::ShowForceUpdateDialog(const std::string& packageName) {
    NewMessage()->ShowOkCancelPopup(
        "New version available", "Download it now!",
        {this, [packageName] { platform::OpenAddress("market://details?id=" + packageName); }},
        {this, [] { platform::Application::Current().RequestQuit(); }});
}
