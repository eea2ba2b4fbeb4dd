/*
 * Covers the answers that change with the player: weighted draws, unlock conditions and active
 * layers. Some draws run on statistics, others on scripted numbers.
 */
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/GalleryIds.h"
#include "_Core/Scripts/Definitions/ConsumedRewards.h"
#include "_Core/Scripts/Definitions/ItemAsset.h"
#include "_Core/Scripts/Definitions/LayerAsset.h"
#include "_Core/Scripts/Definitions/UnlockContentAsset.h"
#include "_Core/Scripts/PlayerData/Item.h"
#include "_Core/Scripts/PlayerData/UserData.h"

#include <map>

namespace kessor {
namespace {

/// The definitions whose answers depend on the player.
class PlayerContent : public EngineTest {
protected:
    PlayerContent() { UseGallery(); }
};

TEST_F(PlayerContent, DrawsFollowTheWeightsOfUnlockedItems) {
    const RandomDetail& treasure = *ItemAsset::Ins()->FindRandomDetail(gallery::TreasureTable);
    std::map<int, int> drawn;
    // The expected shares are 12 : 3 : 1. The tolerances are above three standard deviations, for
    // example 150 against about 39 for the potion. The size is checked first, because drawn[...]
    // would add a missing key.
    for (int i = 0; i < 8000; ++i) ++drawn[treasure.DoRandom()->contentId];
    EXPECT_EQ(drawn.size(), 3u); // the crown is locked
    EXPECT_NEAR(drawn[gallery::Potion], 6000, 150);
    EXPECT_NEAR(drawn[gallery::Shield], 1500, 120);
    EXPECT_NEAR(drawn[gallery::Sword], 500, 80);
}

// Works on a clone, since the test alters an entry. The first scripted number picks from the outer
// table, the second from the table found there.
TEST_F(PlayerContent, ADrawOfTheWholeTotalExpandsTheLightestTable) {
    const auto table = Clone(*ItemAsset::Ins()->FindRandomDetail(gallery::TreasureTable));
    ASSERT_TRUE(table->DoRandom());
    random->nextFloats = {800, 100};
    EXPECT_EQ(table->DoRandom()->contentId, gallery::Shield);

    // With an id that names no table, the draw gives null.
    table->randoms.at(1)->contentId = 12345;
    random->nextFloats = {800, 0};
    EXPECT_FALSE(table->DoRandom());
    EXPECT_FALSE(table->DoRandom());
}

TEST_F(PlayerContent, ARisingStatMeetsConditionsAndSwapsLayers) {
    const ChestDetail& chest = *ChestAsset::Ins()->Find(gallery::GoldenChest);
    const UnlockConditionDetail& condition = *UnlockContentAsset::Ins()->FindCondition(gallery::Level5Condition);
    // At level 4 the chest returns its own content, at level 5 a different object, which comparing
    // addresses shows.
    for (const int level : {4, 5}) {
        UserData::SetStat(gallery::KeeperLevel, level);
        LayerHelper::UpdateActiveLayer(gallery::KeeperLevel);
        EXPECT_EQ(condition.Satify(), level == 5);
        EXPECT_EQ(&ChestAsset::Ins()->GetActualChestContent(chest) != &chest.content, level == 5);
    }
}

TEST_F(PlayerContent, AGrantedItemWithoutADetailHasTheEmptyName) {
    EXPECT_EQ(ItemConsumedReward(std::make_shared<Item>(), 2).ToString(), "Item:  - 2");
}

} // namespace
} // namespace kessor
