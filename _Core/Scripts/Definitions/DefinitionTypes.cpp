/*
 * Gives the definition assets and their records the names by which the platform's type registry
 * knows them. RegisterDefinitionTypes is the only way in and runs both lists, assets first. It
 * must run before such records are saved or cloned through a base class. The strings are written
 * by hand, so renaming a class does not change its registered name, while editing a string changes
 * the name that records are saved under.
 */
#include "_Core/Scripts/Definitions/DefinitionTypes.h"

#include "_Core/Scripts/Definitions/AchievementAsset.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/Definitions/GatchaAsset.h"
#include "_Core/Scripts/Definitions/ItemAsset.h"
#include "_Core/Scripts/Definitions/LayerAsset.h"
#include "_Core/Scripts/Definitions/StatProgressAsset.h"
#include "_Core/Scripts/Definitions/UnlockContentAsset.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialAsset.h"

namespace kessor {
namespace {

namespace Types = platform::Types;

// These strings name types, not the places that assets load from: the definition check speaks of
// "GameAssets/ItemAsset" where this list has "kessor.ItemAsset". Nothing here asks for an asset's
// instance, so the list can run before any of them is loaded.
void RegisterAssets() {
    // Currencies and game events have no asset of their own in this list; both are looked up in
    // this one.
    Types::Register<GameDefinitionAsset>("kessor.GameDefinitionAsset");
    Types::Register<NavigationAsset>("kessor.NavigationAsset");
    // One asset answers for three kinds of id: items, item kinds and random item tables.
    Types::Register<ItemAsset>("kessor.ItemAsset");
    Types::Register<UserPropertyAsset>("kessor.UserPropertyAsset");
    Types::Register<StatProgressAsset>("kessor.StatProgressAsset");
    // Layers hold replacements for what other assets define. ChestAsset, for one, takes a chest's
    // content from the active layer when that has an entry for the chest.
    Types::Register<LayerAsset>("kessor.LayerAsset");
    Types::Register<UnlockContentAsset>("kessor.UnlockContentAsset");
    Types::Register<IAPPackageAsset>("kessor.IAPPackageAsset");
    Types::Register<QuestAsset>("kessor.QuestAsset");
    Types::Register<OnlineRewardAsset>("kessor.OnlineRewardAsset");
    Types::Register<RewardedAdAsset>("kessor.RewardedAdAsset");
    Types::Register<RewardAsset>("kessor.RewardAsset");
    Types::Register<ShopAsset>("kessor.ShopAsset");
    Types::Register<ChestAsset>("kessor.ChestAsset");
    Types::Register<GatchaAsset>("kessor.GatchaAsset");
    Types::Register<ArenaAsset>("kessor.ArenaAsset");
    Types::Register<AchievementAsset>("kessor.AchievementAsset");
    Types::Register<TutorialAsset>("kessor.TutorialAsset");
}

// A record needs its name to be saved or cloned through one of its base classes.
void RegisterRecords() {
    // The names down to "RewardDetail" carry no "kessor." prefix, and the prefix is part of the
    // name: "StatDetail" and "kessor.StatDetail" would be two different types to a reader of the
    // data.
    Types::Register<StatDefinition>("StatDefinition");
    Types::Register<StatListDefinition>("StatListDefinition");
    Types::Register<StatDetail>("StatDetail");
    Types::Register<StatListDetail>("StatListDetail");
    Types::Register<CurrencyReward>("CurrencyReward");
    Types::Register<ItemReward>("ItemReward");
    Types::Register<ChestReward>("ChestReward");
    Types::Register<StatReward>("StatReward");
    Types::Register<RewardDetail>("RewardDetail");
    // From here to the end each name has the "kessor." prefix. A new record class that is held
    // through a base class needs its own line, since registering the base does not name the
    // derived type.
    Types::Register<AttributeDefinition>("kessor.AttributeDefinition");
    Types::Register<AssetReferenceDefinition>("kessor.AssetReferenceDefinition");
    Types::Register<ReferenceDefinition>("kessor.ReferenceDefinition");
    Types::Register<EnumDefinition>("kessor.EnumDefinition");
    Types::Register<EnumPropertyDefinition>("kessor.EnumPropertyDefinition");
    Types::Register<SynchronizableTimeDefinition>("kessor.SynchronizableTimeDefinition");
    Types::Register<AttributeDetail>("kessor.AttributeDetail");
    Types::Register<ReferenceDetail>("kessor.ReferenceDetail");
    Types::Register<EnumDetail>("kessor.EnumDetail");
    Types::Register<AssetReferenceDetail>("kessor.AssetReferenceDetail");
    // The definition and the amount have different bases, so each needs its own name. PriceConfig
    // and CurrencyExchange are absent because they have no base class through which they could be
    // saved or cloned.
    Types::Register<CurrencyDefinition>("kessor.CurrencyDefinition");
    Types::Register<CurrencyDetail>("kessor.CurrencyDetail");
    Types::Register<FeatureConfig>("kessor.FeatureConfig");
    Types::Register<GameEvent>("kessor.GameEvent");
    Types::Register<LocationDefinition>("kessor.LocationDefinition");
    Types::Register<NavigationData>("kessor.NavigationData");
    Types::Register<NavigationPath>("kessor.NavigationPath");
    Types::Register<ActionDefinition>("kessor.ActionDefinition");
    Types::Register<ItemDefinition>("kessor.ItemDefinition");
    Types::Register<ItemDetail>("kessor.ItemDetail");
    Types::Register<RandomDetail>("kessor.RandomDetail");
    Types::Register<RandomContentDetail>("kessor.RandomContentDetail");
    Types::Register<StatFilter>("kessor.StatFilter");
    Types::Register<EnumFilter>("kessor.EnumFilter");
    Types::Register<UserPropertyDefinition>("kessor.UserPropertyDefinition");
    Types::Register<StatProgressGroupDetail>("kessor.StatProgressGroupDetail");
    Types::Register<ProgressDetail>("kessor.ProgressDetail");
    Types::Register<LayerGroup>("kessor.LayerGroup");
    Types::Register<LayerDetail>("kessor.LayerDetail");
    Types::Register<LayerRewardDetail>("kessor.LayerRewardDetail");
    // An entry of a layer's `chests`, matched to a chest by `chestId`. It is a different type from
    // ChestDetail, so the two are registered apart.
    Types::Register<ChestLayer>("kessor.ChestLayer");
    Types::Register<QuestLayer>("kessor.QuestLayer");
    Types::Register<QuestGroupLayer>("kessor.QuestGroupLayer");
    Types::Register<ShopLayer>("kessor.ShopLayer");
    Types::Register<IAPPackageLayer>("kessor.IAPPackageLayer");
    Types::Register<IAPPackageGroupLayer>("kessor.IAPPackageGroupLayer");
    Types::Register<BattlePassLevelLayer>("kessor.BattlePassLevelLayer");
    Types::Register<OnlineRewardLayer>("kessor.OnlineRewardLayer");
    Types::Register<UnlockConditionGroup>("kessor.UnlockConditionGroup");
    Types::Register<UnlockConditionDetail>("kessor.UnlockConditionDetail");
    Types::Register<UnlockContentDetail>("kessor.UnlockContentDetail");
    Types::Register<IAPPackage>("kessor.IAPPackage");
    Types::Register<IAPPackageGroup>("kessor.IAPPackageGroup");
    Types::Register<IAPTrigger>("kessor.IAPTrigger");
    Types::Register<IAPTriggerTargetedContent>("kessor.IAPTriggerTargetedContent");
    Types::Register<QuestDetail>("kessor.QuestDetail");
    Types::Register<QuestGroupDetail>("kessor.QuestGroupDetail");
    Types::Register<QuestGroupDefinition>("kessor.QuestGroupDefinition");
    Types::Register<OnlineRewardDetail>("kessor.OnlineRewardDetail");
    Types::Register<RewardedAdConfig>("kessor.RewardedAdConfig");
    Types::Register<RewardedAdGroup>("kessor.RewardedAdGroup");
    Types::Register<InviteReward>("kessor.InviteReward");
    Types::Register<ShopDefinition>("kessor.ShopDefinition");
    Types::Register<ShopDetail>("kessor.ShopDetail");
    Types::Register<ShopItemDetail>("kessor.ShopItemDetail");
    // The chest derives from BaseData and so needs a name. Its ChestContent is a plain member
    // without a base class, and needs none.
    Types::Register<ChestDetail>("kessor.ChestDetail");
    Types::Register<SpinDetail>("kessor.SpinDetail");
    Types::Register<SpinItemConfig>("kessor.SpinItemConfig");
    Types::Register<LuckyBoxesDetail>("kessor.LuckyBoxesDetail");
    Types::Register<LuckyBoxConfig>("kessor.LuckyBoxConfig");
    Types::Register<BattlePassSeason>("kessor.BattlePassSeason");
    Types::Register<AchievementDetail>("kessor.AchievementDetail");
    Types::Register<AchievementGroupDetail>("kessor.AchievementGroupDetail");
    Types::Register<TutorialDetail>("kessor.TutorialDetail");
    Types::Register<TutorialStep>("kessor.TutorialStep");
}

} // namespace

// Neither list uses a result of the other. A type left out of both gets no name from this file,
// and the compiler will not point that out.
void RegisterDefinitionTypes() {
    RegisterAssets();
    RegisterRecords();
}

} // namespace kessor
