/*
 * Exercises the definition assets: reading and writing their JSON, looking records up, cloning,
 * reloading, and the small calculations the records offer. One test runs on the engine's plain
 * setup, the rest on the gallery set that the fixture switches to before the test body starts. A
 * test that needs special records replaces an asset's JSON with Define() and then asks for the
 * asset through Ins(), so Define() has to come before the Ins() that should see it. Lookups are
 * mostly compared by address, which proves that the very same record was found and not merely an
 * equal one.
 */
#include "Platform/Graphics/Sprite.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/GalleryIds.h"
#include "_Core/Scripts/Definitions/ConsumedRewards.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/Definitions/IAPPackageAsset.h"
#include "_Core/Scripts/Definitions/ItemAsset.h"
#include "_Core/Scripts/Definitions/LayerAsset.h"
#include "_Core/Scripts/Definitions/StatProgressAsset.h"
#include "_Core/Scripts/Definitions/UnlockContentAsset.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialAsset.h"

namespace kessor {
namespace {

using testing::ElementsAre;

class DefinitionAssets : public EngineTest {
protected:
    DefinitionAssets() { UseGallery(); }
};

// Round trip over the listed assets: each is written, read into a fresh object of the same class,
// and written again, and the two texts must match. It compares text, so a field that the writer
// leaves out both times goes unnoticed. The ASSERT leaves this helper but not the calling test.
void ExpectEveryAssetToSurviveWritingAndReading() {
    int count = 0;
    for (const std::string& path : platform::Resources::List("GameAssets", ".json")) {
        // The listed paths carry no extension, so the class suffix is the end of the path. Other
        // JSON files in the folder are passed over and not counted.
        if (!path.ends_with("Asset")) continue;
        const auto asset = platform::Resources::Load<platform::Asset>(path);
        ASSERT_TRUE(asset) << path;
        const platform::Asset& loaded = *asset;
        const std::string written = platform::ToJson(loaded).ToString();
        // typeid on the reference gives the concrete class behind platform::Asset, so the new
        // object has the fields of the loaded one and not just those of the base.
        const auto reread = platform::Types::Create(platform::Types::NameOf(typeid(loaded)));
        platform::ReadJson(JsonValue::Parse(written), *reread, platform::Strictness::Authored, path);
        EXPECT_EQ(platform::ToJson(*reread).ToString(), written) << path;
        ++count;
    }
    // Without this floor an empty or shortened listing would pass, since the loop would have
    // nothing to compare.
    EXPECT_GE(count, 18);
}

using GameDefinitions = EngineTest;

TEST_F(GameDefinitions, LoadWithWhatTheGameNeeds) {
    ExpectEveryAssetToSurviveWritingAndReading();
    for (const char* name : {"Gem", "Coin", "Cash"}) EXPECT_TRUE(GameDefinitionAsset::Ins()->FindCurrencyByName(name));
    EXPECT_TRUE(UserPropertyAsset::Ins()->FindStat(2116210186)->safe);
    // Both packages must have a first reward detail, or at(0) throws, and that detail must list no
    // entries.
    for (const char* productId : {"kessor.dragons.gem1", "kessor.dragons.gem2"}) {
        EXPECT_TRUE(platform::Deref(IAPPackageAsset::Ins()->Find(productId)).rewards.at(0)->rewards().empty());
    }
}

TEST_F(DefinitionAssets, TheGallerySurvivesWritingAndReading) {
    ExpectEveryAssetToSurviveWritingAndReading();
}

// Each pair holds JSON members for the shop asset and the message they must cause. The message is
// the file, then the path inside it with indexes from zero, then the problem. In the second case
// the first group is valid, so the error is at groups[1]. Ins() is passed uncalled because the
// load inside it is what throws, and each Define() must lead to a new load for the next case to
// reach its own error.
TEST_F(DefinitionAssets, BadInputNamesTheFileAndThePlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("groups": [{"sync": 1}])", "groups[0].sync: expected true or false, found 1"},
        {R"("groups": [{}, {"colour": 1}])", R"(groups[1]: unknown field "colour")"},
        {R"("groups": [{"type": "Grid"}])", R"(groups[0].type: expected one of List, Slot, found "Grid")"},
        {R"("groups": [null])", "groups[0]: expected an object"},
        {R"("datas": [{"id": 1}])", R"(datas[0]: the field "price" is required)"},
        {R"("datas": [{"price": {"currencyId": 1}}])", R"(datas[0].price: the field "value" is required)"}};
    for (const auto& [fields, problem] : cases) {
        Define("ShopAsset", fields);
        EXPECT_THAT(ErrorOf<platform::DataError>(ShopAsset::Ins),
                    testing::StartsWith("GameAssets/ShopAsset.json: " + problem));
    }
}

// Only period.type is given inside refreshConfig, so its sibling duration and the outer maxQuest
// must keep their defaults: naming one field of a nested object must not reset or demand the
// others. The quest gives no reward, yet still owns an empty one that can be dereferenced.
TEST_F(DefinitionAssets, AbsentFieldsKeepTheirDefaultsAtEveryDepth) {
    Define("QuestAsset",
           R"("groups": [{"id": 7, "refreshConfig": {"period": {"type": "Week"}}}], "datas": [{"id": 1}])");
    const QuestRefreshConfig& refresh = QuestAsset::Ins()->FindGroup(7)->refreshConfig;
    EXPECT_EQ(refresh.maxQuest, -1);
    EXPECT_EQ(refresh.period.duration, 1);
    const QuestDetail& quest = *QuestAsset::Ins()->Find(1);
    EXPECT_TRUE(quest.activeOnLoad);
    EXPECT_TRUE(quest.reward->rewards().empty());
}

// An asset with no content fills itself with built-in currencies, features and actions. The coin's
// id is noted before Restart() and compared afterwards, because an id that changed between runs
// would no longer match anything that refers to it.
TEST_F(DefinitionAssets, EmptyAssetsAreSeededAndSeededCurrenciesKeepTheirIds) {
    Define("GameDefinitionAsset", "");
    Define("ArenaAsset", R"("leagues": [{"league": 1}])");
    const int coin = GameDefinitionAsset::Ins()->FindCurrencyByName("Coin")->id;
    Restart();
    const auto game = GameDefinitionAsset::Ins();
    EXPECT_EQ(game->FindCurrenciesByType(CurrencyType::Soft).at(0)->id, coin);
    EXPECT_NE(game->FindCurrencyByName("Cash")->id, coin);
    EXPECT_EQ(game->features.size(), 4u);
    EXPECT_EQ(game->actions.at(5)->name, "Gain Currency");
    // The arena has a league but no levels, and -1 is the answer for having none. The league has
    // no reward in the JSON, so the next line also shows that a clone gets a reward object of its
    // own.
    EXPECT_EQ(ArenaAsset::Ins()->MaxLevel(), -1);
    EXPECT_TRUE(ArenaAsset::Ins()->FindLeague(1)->Clone()->reward->rewards().empty());
}

// A price that falls between whole numbers goes up, so 5 energy costs 8 gems. Amounts beyond the
// 32-bit range stop at its limits, and NaN costs nothing. The coin to gem call returns 5.5 as it
// was given, so rounding does not apply to that pair.
TEST_F(DefinitionAssets, ExchangesRoundUpAndSaturate) {
    const auto game = GameDefinitionAsset::Ins();
    const std::pair<double, double> cases[] = {{5, 8}, {1e300, INT32_MAX}, {-1e300, INT32_MIN}, {NAN, 0}};
    for (const auto& [wanted, cost] : cases)
        EXPECT_EQ(game->GetExchangeValue(gallery::Gem, gallery::Energy, wanted), cost);
    EXPECT_EQ(game->GetExchangeValue(gallery::Coin, gallery::Gem, 5.5), 5.5);
}

// The clone is made through the base class, so the cast succeeds only if the copy kept its real
// class. The copy has a new id and its own reward entries, while the icon is the same object in
// both.
TEST_F(DefinitionAssets, ACloneKeepsItsClassAndSharesOnlyResources) {
    const QuestDetail& quest = *QuestAsset::Ins()->Find(gallery::LoginQuest);
    const auto copy = std::dynamic_pointer_cast<QuestDetail>(Clone<BaseData>(quest));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->id, quest.id);
    EXPECT_EQ(copy->icon, quest.icon);
    EXPECT_NE(copy->reward->currencies.at(0), quest.reward->currencies.at(0));
    // The new id is the one intended difference, so it is levelled out before the JSON of both is
    // compared.
    copy->id = quest.id;
    EXPECT_EQ(platform::ToJson(*copy), platform::ToJson(quest));
}

// The pointer is taken before the reload and read after it, so records handed out earlier have to
// stay alive when the asset is replaced.
TEST_F(DefinitionAssets, RecordsOutliveAReload) {
    const QuestDetail* before = QuestAsset::Ins()->Find(gallery::LoginQuest);
    QuestAsset::Reload();
    EXPECT_EQ(before->name, QuestAsset::Ins()->Find(gallery::LoginQuest)->name);
}

// Two records share id 1, and a third names group 8, which does not exist. Lookup by id gives the
// later duplicate, while the full list keeps both, and a missing group answers with an empty list.
TEST_F(DefinitionAssets, GroupsIndexTheirRecords) {
    Define("QuestAsset", R"("groups": [{"id": 7}], "datas": [{"id": 1, "name": "early", "groupId": 7},
        {"id": 2, "groupId": 8}, {"id": 1, "name": "late", "groupId": 7}])");
    const auto quests = QuestAsset::Ins();
    EXPECT_EQ(quests->Find(1)->name, "late");
    EXPECT_TRUE(quests->FindByGroup(8).empty());
    // Group 7 starts as early, late. Swapping the first and last record of the asset must also
    // reorder the group's own list, so early moves to index 1.
    quests->DoSwap(*quests->Datas()[0], *quests->Datas()[2]);
    EXPECT_EQ(quests->FindByGroup(7).at(1)->name, "early");
    // Removing a group takes its records along, both holders of id 1 included. Record 2 belongs to
    // another group and is the only one left.
    quests->RemoveGroup(7);
    EXPECT_FALSE(quests->Find(1) || quests->FindGroup(7));
    EXPECT_THAT(quests->Datas(), ElementsAre(quests->Find(2)));

    const auto shops = ShopAsset::Ins();
    // Removing a shop must also clear the lookups that lead to it: its definition and the offer it
    // contained can no longer be found.
    shops->RemoveShop(*shops->FindShop(gallery::CoinShop));
    EXPECT_FALSE(shops->FindShopDefinition(gallery::CoinShopKind) || shops->FindItem(gallery::CoinPileOffer));
}

// The list goes through JSON with a null in the middle, which stored data may contain and which is
// dropped on reading. The currency reward comes first in the list but the chest comes first in the
// view, so the view does not follow the order of the entries.
TEST_F(DefinitionAssets, RewardsShowTheirContentAndSurviveASave) {
    const auto key = std::make_shared<ChestReward>();
    key->contentId = gallery::GoldenChest;
    key->useKey = true;
    const auto unknown = std::make_shared<CurrencyReward>();
    unknown->amount = {1, 3};
    unknown->useRange = true;
    const Records<BaseReward> entries{unknown, nullptr, key};
    RewardDetail bundle(
        platform::FromJson<Records<BaseReward>>(platform::ToJson(entries), platform::Strictness::Stored));

    const auto& view = bundle.rewards();
    EXPECT_EQ(view.at(0).DisplayName(), "Golden Chest");
    // A chest reward with useKey shows the key's icon but still has the chest's name.
    EXPECT_EQ(view.at(0).Icon()->ResourceName(), "key");
    EXPECT_EQ(view.at(0).AmountString(), "1");
    EXPECT_EQ(view.at(1).AmountString(), "1~3");
    EXPECT_FALSE(view.at(1).Icon());
    // The view has been built by now. Clearing the chests behind it leaves both entries in place,
    // so rewards() does not follow later edits of the typed lists.
    bundle.chests.clear();
    EXPECT_EQ(bundle.rewards().size(), 2u);
    // There is no stat -5, so the name is blank and two spaces remain before the dash. The text
    // "Gone" does not appear in the result.
    EXPECT_EQ(StatConsumedReward(-5, 3, "Gone", nullptr).ToString(), "User Stat:  - 3");
}

TEST_F(DefinitionAssets, ACertainItemIsNeverLost) {
    // Gives the least favourable draw: the upper bound for a range, and for a fraction the largest
    // float below 1, about 0.99999994. An item with its default probability must still be granted
    // then, while 0.99 must fail.
    struct HighestDraws : platform::RandomSource {
        float Float(float, float max) override { return max; }
        float Fraction() override { return std::nextafter(1.0f, 0.0f); }
    };
    Random::SetSource(std::make_shared<HighestDraws>());
    ItemReward item;
    EXPECT_TRUE(item.RandomAbilityAdd());
    item.probability = 0.99f;
    EXPECT_FALSE(item.RandomAbilityAdd());
}

// A C++ enum for Type<Rarity>() to convert an item's property into. The gallery's sword must come
// out as Rare.
enum class Rarity { Common, Rare };
ENUM_NAMES(Rarity, Common, Rare)

struct ItemCard : UIItemDetail {
    // Keeps the address it was given, so the test can tell whether the screen shows the asset's
    // own record or a copy.
    void SetItemDetail(const ItemDetail& detail) override { shown = &detail; }
    const ItemDetail* shown = nullptr;
};

// An item built straight from its kind starts with the kind's initial values, here one star and
// the rarity Common, while the sword from the gallery has a rarity of its own.
TEST_F(DefinitionAssets, AnItemTakesItsKindsProperties) {
    const ItemDetail made(*ItemAsset::Ins()->FindDefinition(gallery::GearKind));
    EXPECT_EQ(made.Stat(gallery::StarStat)->value, StatValue(1));
    EXPECT_EQ(made.EnumDetail(gallery::RarityProperty)->name, "Common");
    EXPECT_EQ(ItemAsset::Ins()->Find(gallery::Sword)->Type<Rarity>(gallery::RarityProperty), Rarity::Rare);
    EXPECT_THAT(
        ItemAsset::Ins()->FindByUnlockCondition(*UnlockContentAsset::Ins()->FindCondition(gallery::Level5Condition)),
        ElementsAre(ItemAsset::Ins()->Find(gallery::Crown)));
}

// Item 6 names kind 2, which is not defined, so it is dropped on loading. Item 5 gets one screen,
// named after it and inactive, and a second call returns that same screen.
TEST_F(DefinitionAssets, AnItemHasOneHiddenScreenAndItemsWithoutAKindAreDropped) {
    // The prefab names its component by text, so the class must be registered under that name, and
    // the prefab written, before the item asks for its screen.
    platform::Types::Register<ItemCard>("ItemCard");
    WriteResource("prefabs/ItemCard.json", R"({"components": {"ItemCard": {}}})");
    Define("ItemAsset", R"("definitions": [{"id": 1, "uiTemplate": "@prefabs/ItemCard"}],
        "items": [{"id": 5, "name": "Egg", "definitionId": 1}, {"id": 6, "definitionId": 2}])");
    EXPECT_FALSE(ItemAsset::Ins()->Find(6));
    const ItemDetail* egg = ItemAsset::Ins()->Find(5);
    const auto screen = egg->UITemplate();
    EXPECT_EQ(screen, egg->UITemplate());
    EXPECT_EQ(screen->Name(), "Egg");
    EXPECT_EQ(screen->Get<ItemCard>()->shown, egg);
    EXPECT_FALSE(screen->IsActiveInHierarchy());
}

// GetRange gives the milestone values on either side of a stat's value. Level 2 lies between 100
// and 250, and at level 8 both ends are 3000.
TEST_F(DefinitionAssets, ProgressionsGiveRangesAndLinkedMilestones) {
    const auto asset = StatProgressAsset::Ins();
    EXPECT_EQ(asset->GetRange(gallery::KeeperLevel, 2), Range(100, 250));
    EXPECT_EQ(asset->GetRange(gallery::KeeperLevel, 8), Range(3000, 3000));
    EXPECT_EQ(asset->GetRange(gallery::Trophies, 50), Range(0, 100));
    // 120 has passed the milestone at 100 but not the one at 250, so the step is 250 - 100 = 150.
    // Below the first milestone there is none to find, and a stat without a group throws instead.
    EXPECT_EQ(asset->FindByRequire(gallery::KeeperLevel, 120)->StepToNext(), 150);
    EXPECT_FALSE(asset->FindByRequire(gallery::KeeperLevel, -5));
    EXPECT_EQ(ErrorOf([&] { asset->Find(gallery::Vip, 1); }), "Group by stat id does not exists!");

    const auto silver = asset->FindGroup(gallery::League)->FindLinkedProgresses(2).value();
    EXPECT_THAT(silver, ElementsAre(asset->Find(gallery::Trophies, 100), asset->Find(gallery::Trophies, 250)));

    StatProgressGroupDetail loop;
    loop.stepValue = 5;
    // The range starts at whole steps truncated towards zero: -7 / 5 is -1, giving -5 to 0 and not
    // -10 to -5. A step of 0 gives an empty range instead of a division by zero.
    EXPECT_EQ(loop.GetLoopRange(-7), Range(-5, 0));
    loop.stepValue = 0;
    EXPECT_EQ(loop.GetLoopRange(7), Range(0, 0));
}

TEST_F(DefinitionAssets, UnlockContentsRefuseDuplicatesAndFollowTheirCondition) {
    const auto unlocks = UnlockContentAsset::Ins();
    EXPECT_EQ(unlocks->FindContent(gallery::GatchaUnlock)->DisplayName(), "Lucky Wheel");
    const auto content = std::make_shared<UnlockContentDetail>();
    // The id is taken, so AddContent must refuse before it changes the list, which still has three
    // entries. The refused object is reused below to carry an id and a condition id.
    content->id = gallery::CrownUnlock;
    EXPECT_THROW(unlocks->AddContent(content), platform::DuplicateKeyError);
    EXPECT_EQ(unlocks->unlockContents.size(), 3u);

    const auto silver = std::make_shared<UnlockConditionDetail>("Silver");
    silver->statId = gallery::League;
    silver->requireValue = 2;
    // The content refers to its condition by id alone, so the condition has to be in the asset
    // before the link is updated.
    unlocks->Add(silver);
    const ProgressDetail& milestone = *StatProgressAsset::Ins()->Find(gallery::Trophies, 100);
    EXPECT_TRUE(milestone.UnlockContents().empty());
    content->conditionId = silver->id;
    // League 2 is linked to the trophy milestone at 100, so the content appears there, as the
    // asset's own record for that id. Setting the condition id to -1 takes it off again.
    unlocks->UpdateLinkedProgress(*content);
    EXPECT_THAT(milestone.UnlockContents(), ElementsAre(unlocks->FindContent(gallery::CrownUnlock)));
    content->conditionId = -1;
    unlocks->UpdateLinkedProgress(*content);
    EXPECT_TRUE(milestone.UnlockContents().empty());
}

// Group 8 exists without conditions and group 9 does not exist, and both answer with an empty
// list. Stat 7 has two conditions but is reported once, and stat 8 is left out because nothing
// depends on it.
TEST_F(DefinitionAssets, OnlyStatsWithConditionsAreToBeWatched) {
    Define("UnlockContentAsset", R"("groups": [{"id": 7, "statId": 7}, {"id": 8, "statId": 8}],
        "datas": [{"id": 1, "groupId": 7, "statId": 7}, {"id": 2, "groupId": 7, "statId": 7, "requireValue": 3}])");
    const auto unlocks = UnlockContentAsset::Ins();
    EXPECT_THAT(unlocks->FindConditions(7), ElementsAre(unlocks->FindCondition(1), unlocks->FindCondition(2)));
    EXPECT_TRUE(unlocks->FindConditions(8).empty());
    EXPECT_TRUE(unlocks->FindConditions(9).empty());
    EXPECT_THAT(unlocks->StatIds(), ElementsAre(7));
}

TEST_F(DefinitionAssets, PackagesAreFoundByTheStoresProductIdOrTheirPromotions) {
    Define("IAPPackageAsset", R"("groups": [{"id": 1}], "datas": [
        {"id": 1, "groupId": 1, "productId": "gems", "androidProductId": "android.gems"},
        {"id": 2, "groupId": 1, "productId": "coins", "promotionProductId": "coins.sale"}])");
    // Turns a missing package into 0, which neither package uses as its id.
    const auto found = [](std::string_view productId) {
        const IAPPackage* package = IAPPackageAsset::Ins()->Find(productId);
        return package ? package->id : 0;
    };
    // With unified ids the general product id counts, otherwise the android one, so "gems" and
    // "android.gems" swap their results. A promotion id finds its package in both modes.
    const std::tuple<bool, std::string_view, int> cases[] = {
        {true, "gems", 1},          {true, "android.gems", 0}, {true, "coins.sale", 2},  {true, "", 0},
        {false, "android.gems", 1}, {false, "gems", 0},        {false, "coins.sale", 2}, {false, "", 0},
    };
    for (const auto& [unified, productId, id] : cases) {
        // The flag changes between lookups with no new Define(), so Find() has to respect it at
        // the time of the call.
        GlobalConfig::Ins()->unifyProductId = unified;
        EXPECT_EQ(found(productId), id) << productId << (unified ? " unified" : " per store");
    }
}

// The master layer has no group layer of its own for this shelf and borrows the veteran's through
// its link, hence the same address. A shelf for which the layer has nothing gives null.
TEST_F(DefinitionAssets, LayersFollowOneLink) {
    const auto packages = IAPPackageAsset::Ins();
    const auto* veteran = packages->GetIAPGroupLayer(gallery::VeteranLayer, gallery::SpecialShelf);
    ASSERT_TRUE(veteran);
    EXPECT_EQ(packages->GetIAPGroupLayer(gallery::MasterLayer, gallery::SpecialShelf), veteran);
    EXPECT_FALSE(packages->GetIAPGroupLayer(gallery::VeteranLayer, gallery::GemShelf));

    LayerDetail linked;
    linked.arenaLinkedLayer = gallery::VeteranLayer;
    EXPECT_TRUE(ArenaAsset::Ins()->GetLevelLayer(&linked, 1));
    // One link is followed and no more, so pointing at the master layer finds nothing for the
    // arena. An id without a layer also ends in null.
    linked.arenaLinkedLayer = gallery::MasterLayer;
    EXPECT_FALSE(ArenaAsset::Ins()->GetLevelLayer(&linked, 1));
    linked.arenaLinkedLayer = 12345;
    EXPECT_FALSE(ArenaAsset::Ins()->GetLevelLayer(&linked, 1));

    // Comes last because it changes the asset used above. The layer still exists, but a disabled
    // asset no longer gives it out.
    packages->layerEnabled = false;
    EXPECT_FALSE(packages->GetLayerById(gallery::VeteranLayer));
}

// A value of 25 meets the requirements of all three layers. Position in the file decides, not the
// highest requirement, so id 3 with 10 beats id 2 with 20. At -1 not even the layer without a
// stated requirement qualifies.
TEST_F(DefinitionAssets, TheLastQualifyingLayerWins) {
    Define("LayerAsset", R"("groups": [{"id": 7}], "datas": [{"id": 1, "groupId": 7},
        {"id": 2, "groupId": 7, "requireValue": 20}, {"id": 3, "groupId": 7, "requireValue": 10}])");
    EXPECT_EQ(LayerAsset::Ins()->FindLayerByRequireValue(7, 25)->id, 3);
    EXPECT_FALSE(LayerAsset::Ins()->FindLayerByRequireValue(7, -1));
}

// The callback reports 5 as the current value for each condition. An empty list holds even in the
// any mode, where a plain search for a match would fail. With two conditions, setting the second
// to 5 is enough for any, but not for all, since the first keeps its default.
TEST_F(DefinitionAssets, ATriggerWithoutConditionsHolds) {
    IAPTrigger trigger;
    trigger.triggerType = TriggerType::AnyConditionMatched;
    const auto five = [](const IAPTriggerCondition&) { return 5; };
    EXPECT_TRUE(trigger.ConditionsHold(five));
    trigger.conditions.resize(2);
    EXPECT_FALSE(trigger.ConditionsHold(five));
    trigger.conditions[1].value = 5;
    EXPECT_TRUE(trigger.ConditionsHold(five));
    trigger.triggerType = TriggerType::AllConditionsMatched;
    EXPECT_FALSE(trigger.ConditionsHold(five));
}

// Tutorial 1 has steps 9 and 3 with a step of tutorial 2 between them. They come back in file
// order, neither sorted by id nor cut off at the foreign step.
TEST_F(DefinitionAssets, InterleavedTutorialStepsKeepTheirOrder) {
    Define("TutorialAsset",
           R"("steps": [{"id": 9, "tutorialId": 1}, {"id": 5, "tutorialId": 2}, {"id": 3, "tutorialId": 1}])");
    const auto asset = TutorialAsset::Ins();
    EXPECT_THAT(asset->FindSteps(1), ElementsAre(asset->FindStep(9), asset->FindStep(3)));
}

} // namespace
} // namespace kessor
