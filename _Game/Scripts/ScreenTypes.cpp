/*
 * Pairs the screens, popups, audio and UI components of the game with their names in the type
 * registry. It is one flat run of calls that keeps no state of its own; GameSetup lists it as a
 * preparation after the framework's types and the game's other types. Each name is a literal
 * written apart from the class, so the compiler does not notice when the two disagree, and
 * renaming a class leaves its registered name as it was.
 */
#include "_Game/Scripts/ScreenTypes.h"

#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/Audio/SFXPlayer.h"
#include "_Game/Scripts/CommonPopup/BasePopup.h"
#include "_Game/Scripts/CommonPopup/CommonPopup.h"
#include "_Game/Scripts/CommonPopup/LoadingLayer.h"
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
#include "_Game/Scripts/Gameplay/UpgradePopup.h"
#include "_Game/Scripts/Helper/CheckAds.h"
#include "_Game/Scripts/Helper/ReSetSizeAnimExplodeConfig.h"
#include "_Game/Scripts/Helper/SpecializedInvertSafeArea.h"
#include "_Game/Scripts/IAPPurchaseHandler.h"
#include "_Game/Scripts/InitScene/InitScreen.h"
#include "_Game/Scripts/Main.h"
#include "_Game/Scripts/UI/Backdrop.h"
#include "_Game/Scripts/UI/CheckRewardedAdAvailableButton.h"
#include "_Game/Scripts/UI/EdgeBlend.h"
#include "_Game/Scripts/UI/UICurrencyRewardedAd.h"

void RegisterScreenTypes() {
    platform::Types::Register<AudioManager>("AudioManager");
    platform::Types::Register<SFXPlayer>("SFXPlayer");

    platform::Types::Register<BasePopup>("BasePopup");
    platform::Types::Register<CommonPopup>("CommonPopup");
    platform::Types::Register<LoadingLayer>("LoadingLayer");
    platform::Types::Register<AchievementUnlocked>("AchievementUnlocked");

    // The line for PetShop names only PetShop, so its entry type has a line of its own; the same
    // goes for the other entries and pages below.
    platform::Types::Register<PetShop>("PetShop");
    platform::Types::Register<PetShopEntry>("PetShopEntry");
    platform::Types::Register<UpgradePopup>("UpgradePopup");
    platform::Types::Register<UpgradeEntry>("UpgradeEntry");

    platform::Types::Register<MenuPopup>("MenuPopup");
    platform::Types::Register<OptionPopup>("OptionPopup");
    platform::Types::Register<AchievementPopup>("AchievementPopup");
    platform::Types::Register<AchievementEntry>("AchievementEntry");
    platform::Types::Register<EncyclopediaPopup>("EncyclopediaPopup");
    platform::Types::Register<EncyclopediaPage>("EncyclopediaPage");
    platform::Types::Register<StatsPopup>("StatsPopup");
    platform::Types::Register<ParamText>("ParamText");

    platform::Types::Register<RainbowPopup>("RainbowPopup");
    platform::Types::Register<DiamondOfferPopup>("DiamondOfferPopup");
    platform::Types::Register<AdsOfferPopup>("AdsOfferPopup");
    platform::Types::Register<RebornPopup>("RebornPopup");
    platform::Types::Register<ShopPopup>("ShopPopup");
    // The one name here with a prefix: it spells the namespace with a dot where C++ has `::`.
    platform::Types::Register<kessor::IAPPurchaseHandler>("kessor.IAPPurchaseHandler");

    platform::Types::Register<Main>("Main");
    platform::Types::Register<InitScreen>("InitScreen");
    platform::Types::Register<ReSetSizeAnimExplodeConfig>("ReSetSizeAnimExplodeConfig");
    platform::Types::Register<CheckAds>("CheckAds");
    platform::Types::Register<SpecializedInvertSafeArea>("SpecializedInvertSafeArea");
    platform::Types::Register<CheckRewardedAdAvailableButton>("CheckRewardedAdAvailableButton");
    platform::Types::Register<Backdrop>("Backdrop");
    platform::Types::Register<EdgeBlend>("EdgeBlend");
    // RewardedCurrency, the record nested in this component, has no line here: it is a plain
    // struct held by value, with a Describe of its own.
    platform::Types::Register<UICurrencyRewardedAd>("UICurrencyRewardedAd");
}
