/*
 * Registers the UI classes with the platform, each under a fixed text name. One call to
 * `RegisterUITypes` makes all the registrations in a row, and nothing else happens here. The names
 * are literals and are not derived from the classes, so a renamed class keeps its registered name
 * until the literal is changed as well. A new class needs its header among the includes and a line
 * in the function.
 */
#include "_Core/Scripts/UI/UITypes.h"

#include "Platform/Core/Types.h"
#include "_Core/Scripts/UI/Base/BaseToast.h"
#include "_Core/Scripts/UI/Cheat/CheatButtons.h"
#include "_Core/Scripts/UI/ColllectingAnimation/Animation/AnimConfig.h"
#include "_Core/Scripts/UI/ColllectingAnimation/Handlers/CollectHandler.h"
#include "_Core/Scripts/UI/Navigation/NavigationHandler.h"
#include "_Core/Scripts/UI/Navigation/NavigationListeners.h"
#include "_Core/Scripts/UI/Rewards/UIConsumedReward.h"
#include "_Core/Scripts/UI/Rewards/UIReward.h"
#include "_Core/Scripts/UI/Rewards/UIRewardedAd.h"
#include "_Core/Scripts/UI/Switcher/UISwitcher.h"
#include "_Core/Scripts/UI/Tab/UIPages.h"
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"
#include "_Core/Scripts/UI/UIComponents/UILanguageScroller.h"
#include "_Core/Scripts/UI/UIComponents/UINotify.h"
#include "_Core/Scripts/UI/UIComponents/UIOpenLinkButton.h"
#include "_Core/Scripts/UI/UIComponents/UIProgress.h"
#include "_Core/Scripts/UI/UIComponents/UIRadioButton.h"
#include "_Core/Scripts/UI/UIComponents/UIRating.h"
#include "_Core/Scripts/UI/UIComponents/UIToggles.h"
#include "_Core/Scripts/UI/UILocation.h"
#include "_Core/Scripts/UI/UserProperty/UICurrency.h"
#include "_Core/Scripts/UI/UserProperty/UIUnlockContent.h"
#include "_Core/Scripts/UI/UserProperty/UIUserStat.h"

namespace kessor {

// Inside this namespace an unqualified class name is looked up in kessor first and then globally,
// which lets classes of both kinds be listed alike. The text names show the difference:
// `kessor.UILocation` stands for a class of the namespace, `UIUnlockContent` for a global one.
void RegisterUITypes() {
    namespace Types = platform::Types;
    // The class is a template argument and is checked by the compiler; the text is not, so a
    // mistyped or repeated name would still compile.
    Types::Register<CollectingManager>("kessor.CollectingManager");
    Types::Register<CollectHandler>("kessor.CollectHandler");
    Types::Register<CollectCurrencyHandler>("kessor.CollectCurrencyHandler");
    Types::Register<CollectItemHandler>("kessor.CollectItemHandler");
    Types::Register<CollectChestKeyHandler>("kessor.CollectChestKeyHandler");
    Types::Register<CollectStatHandler>("kessor.CollectStatHandler");
    Types::Register<AnimExploseConfig>("kessor.AnimExploseConfig");
    Types::Register<AnimDropConfig>("kessor.AnimDropConfig");
    Types::Register<UICurrency>("kessor.UICurrency");
    Types::Register<UIUserStat>("kessor.UIUserStat");
    // This class and UIUserStat share the base AffixedLabel, which has no entry; only the labels
    // built on it are registered.
    Types::Register<UIUnlockInfo>("kessor.UIUnlockInfo");
    Types::Register<UIUserAttribute>("kessor.UIUserAttribute");
    Types::Register<UIProfileID>("kessor.UIProfileID");
    Types::Register<UIFeatureInfo>("kessor.UIFeatureInfo");
    // Declared outside the namespace, like its row UIUnlockContents, so neither name carries the
    // prefix.
    Types::Register<UIUnlockContent>("UIUnlockContent");
    Types::Register<UIUnlockContents>("UIUnlockContents");
    Types::Register<UITab>("kessor.UITab");
    Types::Register<UITabItem>("kessor.UITabItem");
    Types::Register<UIPages>("kessor.UIPages");
    Types::Register<NavigationHandler>("kessor.NavigationHandler");
    Types::Register<UITabContent>("UITabContent");
    Types::Register<UINavigationTrigger>("UINavigationTrigger");
    Types::Register<NavigationButton>("NavigationButton");
    Types::Register<NavigationButtonListener>("NavigationButtonListener");
    Types::Register<NavigationTabItem>("NavigationTabItem");
    Types::Register<NavigationScrollFocusItem>("NavigationScrollFocusItem");
    Types::Register<NavigationScrollHandler>("NavigationScrollHandler");
    Types::Register<NavigationListener>("NavigationListener");
    // Another global class, hence the bare name.
    Types::Register<UIVersionText>("UIVersionText");
    Types::Register<UIToastContent>("UIToastContent");
    Types::Register<UICountDownTime>("kessor.UICountDownTime");
    Types::Register<UICountDownTimeV2>("kessor.UICountDownTimeV2");
    Types::Register<UIReward>("kessor.UIReward");
    Types::Register<UIRewardDetail>("kessor.UIRewardDetail");
    Types::Register<UIConsumedReward>("kessor.UIConsumedReward");
    Types::Register<UIConsumedRewards>("kessor.UIConsumedRewards");
    Types::Register<UIRewardedAd>("kessor.UIRewardedAd");
    Types::Register<UIRewardedAdGroup>("kessor.UIRewardedAdGroup");
    Types::Register<UIBaseRewardNode>("kessor.UIBaseRewardNode");
    Types::Register<UIProgress>("UIProgress");
    Types::Register<UIProgressBar>("UIProgressBar");
    Types::Register<UIProgressReward>("UIProgressReward");
    Types::Register<UINotify>("kessor.UINotify");
    Types::Register<UILocation>("kessor.UILocation");
    Types::Register<UISwitchTarget>("kessor.UISwitchTarget");
    Types::Register<UISwitchColorTarget>("kessor.UISwitchColorTarget");
    Types::Register<UISwitchImageTarget>("kessor.UISwitchImageTarget");
    Types::Register<UISwitchTextTarget>("kessor.UISwitchTextTarget");
    Types::Register<UISwitcher>("kessor.UISwitcher");
    Types::Register<UISwitcherButton>("kessor.UISwitcherButton");
    Types::Register<UISwitcherGroup>("kessor.UISwitcherGroup");
    // The three toggles are registered but not UIBaseToggle, which is abstract: its `Value`,
    // `SetValue` and `OnStateChanged` are left to these classes.
    Types::Register<UIHapticToggle>("kessor.UIHapticToggle");
    Types::Register<UIMusicToggle>("kessor.UIMusicToggle");
    Types::Register<UISoundToggle>("kessor.UISoundToggle");
    // The RadioNode entries it holds are plain structs and not components, and have no
    // registration.
    Types::Register<UIRadioButton>("kessor.UIRadioButton");
    Types::Register<UIRating>("kessor.UIRating");
    // Registered besides UIRating because each star is a component on its own object, with its own
    // button, and a rating only refers to it.
    Types::Register<UIRatingStar>("kessor.UIRatingStar");
    Types::Register<UILanguageButton>("UILanguageButton");
    Types::Register<UILanguageScroller>("kessor.UILanguageScroller");
    Types::Register<UIOpenLinkButton>("kessor.UIOpenLinkButton");
    Types::Register<CheatButton>("kessor.CheatButton");
    Types::Register<CheatSkipButton>("kessor.CheatSkipButton");
    Types::Register<CheatTutorial>("kessor.CheatTutorial");
    Types::Register<CheatCurrencyBtn>("kessor.CheatCurrencyBtn");
    Types::Register<CheatActionButton>("kessor.CheatActionButton");
    Types::Register<CheatBattleButton>("kessor.CheatBattleButton");
    Types::Register<CheatUserStatButton>("kessor.CheatUserStatButton");
}

} // namespace kessor
