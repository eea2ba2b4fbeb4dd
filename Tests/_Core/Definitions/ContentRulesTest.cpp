/*
 * Checks that the records of a whole content set fit together: ids are distinct, groups and stats
 * exist, and rewards, prices and draws lead to real things. Each rule runs once for the game's set
 * and once for the gallery's, chosen by the test parameter. The helpers walk through records and
 * report each broken one by name or id, mostly with EXPECT, so one run lists many problems. A new
 * asset is covered only once it is added to the lists in the tests below.
 */
#include "Tests/Support/Fixtures.h"
#include "_Core/Scripts/Definitions/AchievementAsset.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/Definitions/GatchaAsset.h"
#include "_Core/Scripts/Definitions/ItemAsset.h"
#include "_Core/Scripts/Definitions/LayerAsset.h"
#include "_Core/Scripts/Definitions/StatProgressAsset.h"
#include "_Core/Scripts/Definitions/UnlockContentAsset.h"

#include <set>

namespace kessor {
namespace {

/// What the loader cannot see in one file: the rules between the records of the game's set, and of the gallery's.
class ContentRules : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    // The base class has set up the engine by now, and "Game" keeps that setup as it is.
    ContentRules() {
        if (GetParam() == "Gallery") UseGallery();
    }
};

// The parameter doubles as the test's name suffix, so a new set needs a name made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Sets, ContentRules, testing::Values("Game", "Gallery"),
                         [](const auto& set) { return set.param; });

bool IsStat(int id) {
    return UserPropertyAsset::Ins()->FindStat(id) != nullptr;
}

// Walks the merged view of a reward. A stat is looked up by its id. For other kinds a display name
// that is not blank is taken as the sign that the content was found.
void ExpectContentToExist(const RewardDetail& reward) {
    for (const RewardObject& entry : reward.rewards()) {
        const int id = entry.OriginReward()->contentId;
        EXPECT_TRUE(entry.type == RewardType::Stat ? IsStat(id) : !entry.DisplayName().empty()) << id;
    }
}

// Accepts lists of plain or shared pointers to different owners. Each requires test asks at
// compile time whether the owner has that member, and a type with none of the three compiles and
// is passed over. When one of these members is renamed, it must be renamed here too.
template <class Owners>
void ExpectRewardsToExist(const Owners& owners) {
    for (const auto& owner : owners) {
        if constexpr (requires { owner->reward; }) ExpectContentToExist(*owner->reward);
        if constexpr (requires { owner->premiumReward; }) ExpectContentToExist(*owner->premiumReward);
        if constexpr (requires { owner->rewards; }) {
            for (const auto& reward : owner->rewards) ExpectContentToExist(*reward);
        }
    }
}

// Looking a record up by its id must return that same record. When two share an id, lookup gives
// one of them, so the other fails here.
template <class Asset>
void ExpectEveryRecordInAGroup(const Ref<Asset>& asset) {
    for (const auto* record : asset->Datas()) {
        EXPECT_EQ(asset->Find(record->id), record) << record->name;
        EXPECT_TRUE(asset->FindGroup(asset->GetGroupId(*record))) << record->name;
    }
}

// Follows nested draw tables until each entry ends in an item. The budget starts at the number of
// tables, and a path without repeats cannot be longer than that, so running out means a table was
// met twice. With two tables that draw from each other the budget goes 2, 1, 0 and the check fails
// instead of recursing forever.
void ExpectDrawsToEndInItems(const RandomDetail* table, std::size_t tablesLeft) {
    ASSERT_TRUE(table);
    ASSERT_GT(tablesLeft, 0U) << table->name << " draws from itself";
    for (const auto& entry : table->randoms) {
        if (entry->type == RandomContentType::Item) {
            EXPECT_TRUE(entry->Item()) << table->name;
        } else {
            ExpectDrawsToEndInItems(ItemAsset::Ins()->FindRandomDetail(entry->contentId), tablesLeft - 1);
        }
    }
}

TEST_P(ContentRules, IdsThatNameTimersAreDistinctAndNeverOne) {
    // Starts with 1, so a record using that id fails as a duplicate. The same set serves
    // currencies, shops, quest groups and package groups, which must therefore differ across kinds
    // as well.
    std::set<int> taken{1};
    const auto take = [&](const auto& records) {
        for (const auto& record : records) EXPECT_TRUE(taken.insert(record->id).second) << record->name;
    };
    take(GameDefinitionAsset::Ins()->currencies);
    take(ShopAsset::Ins()->Groups());
    take(QuestAsset::Ins()->Groups());
    take(IAPPackageAsset::Ins()->Groups());
    // Events need a positive id, but they are not added to the set and may share a number with the
    // records above.
    for (const auto& event : GameDefinitionAsset::Ins()->events) EXPECT_GT(event->id, 0);
}

TEST_P(ContentRules, RecordsHaveAGroupAndStatGroupsHaveTheirStatsId) {
    ExpectEveryRecordInAGroup(QuestAsset::Ins());
    ExpectEveryRecordInAGroup(ShopAsset::Ins());
    ExpectEveryRecordInAGroup(IAPPackageAsset::Ins());
    ExpectEveryRecordInAGroup(AchievementAsset::Ins());
    ExpectEveryRecordInAGroup(RewardedAdAsset::Ins());
    ExpectEveryRecordInAGroup(LayerAsset::Ins());
    ExpectEveryRecordInAGroup(UnlockContentAsset::Ins());

    // These groups are keyed by the stat they belong to, so a group's own id has to equal its stat
    // id and that stat has to exist.
    const auto expectStats = [](const auto& groups) {
        for (const auto& group : groups) EXPECT_TRUE(group->id == group->statId && IsStat(group->id)) << group->name;
    };
    expectStats(LayerAsset::Ins()->Groups());
    expectStats(UnlockContentAsset::Ins()->Groups());
    expectStats(StatProgressAsset::Ins()->groups);
    for (const auto& road : StatProgressAsset::Ins()->groups) {
        // Milestones must rise in both the stat value and the required value. Equal neighbours are
        // allowed, since is_sorted only rejects a drop.
        EXPECT_TRUE(std::ranges::is_sorted(road->progresses, {}, &ProgressDetail::statValue)) << road->name;
        EXPECT_TRUE(std::ranges::is_sorted(road->progresses, {}, &ProgressDetail::requireValue)) << road->name;
    }
}

TEST_P(ContentRules, RewardsPricesAndDrawsNameThingsThatExist) {
    ExpectRewardsToExist(QuestAsset::Ins()->Datas());
    ExpectRewardsToExist(AchievementAsset::Ins()->Datas());
    ExpectRewardsToExist(IAPPackageAsset::Ins()->Datas());
    ExpectRewardsToExist(RewardedAdAsset::Ins()->Datas());
    ExpectRewardsToExist(OnlineRewardAsset::Ins()->onlineRewards);
    ExpectRewardsToExist(ArenaAsset::Ins()->levels);
    ExpectRewardsToExist(ArenaAsset::Ins()->leagues);
    // Quest groups carry point rewards of their own, besides those of the quests checked above.
    for (const auto* group : QuestAsset::Ins()->Groups()) ExpectRewardsToExist(group->pointRewards);
    for (const auto& road : StatProgressAsset::Ins()->groups) ExpectRewardsToExist(road->progresses);
    for (const auto& spin : GatchaAsset::Ins()->spins) {
        ExpectRewardsToExist(spin->spinItems);
        // The cost stores a reference to a currency, and a null result means that it names none.
        EXPECT_TRUE(spin->cost.Currency()) << spin->name;
    }
    for (const auto& draw : GatchaAsset::Ins()->luckyBoxes) {
        ExpectRewardsToExist(draw->boxes);
        EXPECT_TRUE(draw->cost.Currency()) << draw->name;
    }
    for (const auto* offer : ShopAsset::Ins()->Items()) EXPECT_TRUE(offer->price.Currency()) << offer->name;
    for (const auto& content : UnlockContentAsset::Ins()->unlockContents) {
        EXPECT_TRUE(content->UnlockCondition() && !content->DisplayName().empty()) << content->name;
    }
    const auto& tables = ItemAsset::Ins()->itemRandoms;
    // The number of tables is the longest path possible without a repeat, hence the starting
    // budget.
    for (const auto& table : tables) ExpectDrawsToEndInItems(table.get(), tables.size());
}

} // namespace
} // namespace kessor
