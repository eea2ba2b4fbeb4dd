/*
 * Registers the component types of the feature screens under fixed names, one call per type. A
 * name is a string literal apart from the C++ identifier, so renaming a class leaves its
 * registered name as it was, and changing the string leaves the class alone. The types are written
 * unqualified and looked up from inside kessor, so one from the global namespace can be named in
 * the same way. A new entry needs a header that declares the type as well as a call here.
 */
#include "_Core/Scripts/Screens/FeatureScreenTypes.h"

#include "_Core/Scripts/Screens/Achievement/UIAchievement.h"
#include "_Core/Scripts/Screens/BattlePass/BattlePassStatus.h"
#include "_Core/Scripts/Screens/BattlePass/UIBattlePassList.h"
#include "_Core/Scripts/Screens/BattlePass/UIBattlePassScroller.h"
#include "_Core/Scripts/Screens/Gatcha/UIGatchaButton.h"
#include "_Core/Scripts/Screens/Gatcha/UILuckyBoxes.h"
#include "_Core/Scripts/Screens/Gatcha/UISpin.h"
#include "_Core/Scripts/Screens/Gatcha/UISpinPointProgress.h"
#include "_Core/Scripts/Screens/OnlineReward/UIOnlineReward.h"
#include "_Core/Scripts/Screens/Progress/ProgressBars.h"
#include "_Core/Scripts/Screens/Progress/RoadViews.h"
#include "_Core/Scripts/Screens/Quest/QuestProgressDrawer.h"
#include "_Core/Scripts/Screens/Quest/UIQuestGroup.h"
#include "_Core/Scripts/Screens/Quest/UIQuestPointProgress.h"
#include "_Core/Scripts/Screens/Shop/UIPrice.h"
#include "_Core/Scripts/Screens/Shop/UIShop.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialManager.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialMarkers.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialPanels.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialPointers.h"

namespace kessor {

void RegisterFeatureScreenTypes() {
    platform::Types::Register<TutorialManager>("kessor.TutorialManager");
    platform::Types::Register<TutorialHandler>("kessor.TutorialHandler");
    platform::Types::Register<UITutorialDialog>("kessor.UITutorialDialog");
    platform::Types::Register<UITutorialInstruction>("kessor.UITutorialInstruction");
    platform::Types::Register<UITutorialFocus>("kessor.UITutorialFocus");
    platform::Types::Register<UITutorialHand>("kessor.UITutorialHand");
    platform::Types::Register<UITutorialStepFocus>("kessor.UITutorialStepFocus");
    platform::Types::Register<UITutorialTrigger>("kessor.UITutorialTrigger");
    platform::Types::Register<UIPrice>("kessor.UIPrice");
    platform::Types::Register<UIShop>("kessor.UIShop");
    platform::Types::Register<UIShopItem>("kessor.UIShopItem");
    // It adds nothing to UIBaseRewardNode, but has an entry as a type of its own; the base has
    // none here.
    platform::Types::Register<UIBattlePassReward>("kessor.UIBattlePassReward");
    // BattlePassLevelContent, which this shares with UIBattlePassCell, is not a component and has
    // no entry.
    platform::Types::Register<UIBattlePassLevel>("kessor.UIBattlePassLevel");
    platform::Types::Register<UIBattlePassFinalReward>("kessor.UIBattlePassFinalReward");
    // Its rows are BattlePassViewHolder objects that CreateView makes directly with make_unique,
    // so they have no entry here.
    platform::Types::Register<UIBattlePassList>("kessor.UIBattlePassList");
    // This and the next two draw from UserArena on their own and need no list or scroller beside
    // them.
    platform::Types::Register<UIBattlePassButton>("kessor.UIBattlePassButton");
    platform::Types::Register<UIBattlePassProgress>("kessor.UIBattlePassProgress");
    platform::Types::Register<UIBattlePassSeason>("kessor.UIBattlePassSeason");
    // This cell, the final cell and the scroller are declared in the global namespace, and their
    // names carry no `kessor.` prefix. Adding one would register a different name.
    platform::Types::Register<UIBattlePassCell>("UIBattlePassCell");
    platform::Types::Register<UIBattlePassFinalCell>("UIBattlePassFinalCell");
    platform::Types::Register<UIBattlePassScroller>("UIBattlePassScroller");
    platform::Types::Register<UIUserProgressor>("kessor.UIUserProgressor");
    platform::Types::Register<UIHiddenRewardProgressor>("kessor.UIHiddenRewardProgressor");
    platform::Types::Register<UIStatProgress>("kessor.UIStatProgress");
    platform::Types::Register<UIUserProgressorList>("kessor.UIUserProgressorList");
    platform::Types::Register<UIUserProgressorScroller>("kessor.UIUserProgressorScroller");
    platform::Types::Register<UISpin>("kessor.UISpin");
    platform::Types::Register<UISpinItem>("kessor.UISpinItem");
    platform::Types::Register<UISpinPointProgress>("kessor.UISpinPointProgress");
    platform::Types::Register<UISpinPointReward>("kessor.UISpinPointReward");
    platform::Types::Register<UILuckyBox>("kessor.UILuckyBox");
    // The controller fills UILuckyBox views and takes their clicks, so the two work as a pair
    // although each has its own entry.
    platform::Types::Register<UILuckyBoxesController>("kessor.UILuckyBoxesController");
    platform::Types::Register<UIGatchaButton>("kessor.UIGatchaButton");

    // This name too has no prefix, unlike those of the quest entries after it.
    platform::Types::Register<QuestProgressDrawer>("QuestProgressDrawer");
    platform::Types::Register<UIQuest>("kessor.UIQuest");
    platform::Types::Register<UIQuestGroup>("kessor.UIQuestGroup");
    platform::Types::Register<UIQuestPointProgress>("kessor.UIQuestPointProgress");
    platform::Types::Register<UIQuestPointReward>("kessor.UIQuestPointReward");
    platform::Types::Register<UIAchievement>("kessor.UIAchievement");
    platform::Types::Register<UIAchievementGroup>("kessor.UIAchievementGroup");
    platform::Types::Register<UIOnlineReward>("kessor.UIOnlineReward");
    platform::Types::Register<UIOnlineRewardButton>("kessor.UIOnlineRewardButton");
    platform::Types::Register<UIOnlineRewardController>("kessor.UIOnlineRewardController");
}

} // namespace kessor
