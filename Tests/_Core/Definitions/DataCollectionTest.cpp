/*
 * Tests the collection that pairs a player's saved objects with their definitions, using
 * achievements as the example. Load() reads a save and then lets OnLoad() reconcile it with the
 * asset, and the tests compare lookup by detail with the lists kept per group. Both views have to
 * agree after each change, and after a refused one.
 */
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/GalleryIds.h"
#include "_Core/Scripts/Definitions/AchievementAsset.h"
#include "_Core/Scripts/Definitions/BaseDataGroup.h"

namespace kessor {
namespace {

// Holds the id of its detail and asks the asset at each call, so it keeps no pointer to a record.
struct Medal : DataObject<AchievementDetail> {
    using DataObject::DataObject;
    const AchievementDetail* GetDetail() const override { return AchievementAsset::Ins()->Find(detailId); }
};

// A group object shares its id with the group's definition, so no separate detail id is needed.
struct Shelf : GroupObject<AchievementGroupDetail> {
    using GroupObject::GroupObject;
    const AchievementGroupDetail* GetDetail() const override { return AchievementAsset::Ins()->FindGroup(id); }
};

// The smallest collection that works: it answers the base class's questions from the achievement
// asset. The using lines make Add and Remove public here so the tests can call them directly.
struct Medals : BaseDataGroup<Medal, AchievementDetail, Shelf, AchievementGroupDetail> {
    using DataCollection::Add;
    using DataCollection::Remove;

    // Refusing one group lets a test create the state in which a detail's group has no object.
    bool AutoCreateNewGroup(const AchievementGroupDetail& group) override { return group.id != withheldGroup; }
    std::shared_ptr<Medal> CreateNew(const AchievementDetail& detail) override {
        return std::make_shared<Medal>(detail);
    }
    std::shared_ptr<Shelf> CreateNewGroup(const AchievementGroupDetail& group) override {
        return std::make_shared<Shelf>(group);
    }
    const AchievementDetail* FindDetail(int id) const override { return asset->Find(id); }
    std::vector<const AchievementDetail*> FindDetailsByGroup(int id) const override { return asset->FindByGroup(id); }
    const AchievementGroupDetail* FindGroupDetail(int id) const override { return asset->FindGroup(id); }
    const AchievementGroupDetail* FindGroupDetail(const AchievementDetail& detail) const override {
        return asset->FindGroup(detail.groupId);
    }
    std::vector<const AchievementGroupDetail*> GroupDetails() const override { return asset->Groups(); }

    Ref<AchievementAsset> asset = AchievementAsset::Ins();
    // No group is withheld until a test sets this.
    int withheldGroup = -1;
};

class DataCollections : public EngineTest {
protected:
    DataCollections() { UseGallery(); }

    // Reading only fills the fields. OnLoad() must follow, as it drops stale entries and creates
    // missing ones.
    static void Load(Medals& medals, std::string_view save) {
        platform::ReadJson(JsonValue::Parse(save), medals, platform::Strictness::Stored);
        medals.OnLoad();
    }
};

// Detail 9 and group 8 no longer exist and are dropped. The saved medal keeps its own id 77 but is
// found by its detail id 1203, and the null entry is tolerated.
TEST_F(DataCollections, LoadingDropsWhatIsGoneAndAddsWhatIsNew) {
    Medals medals;
    Load(medals, R"({"datas": {"9": {"id": 1, "detailId": 9}, "1203": {"id": 77, "detailId": 1203}, "1204": null},
                     "groups": {"8": {"id": 8}}})");
    EXPECT_FALSE(medals.Contains(9) || medals.FindGroup(8));
    EXPECT_EQ(medals.Find(gallery::Merge10Achievement)->Id(), 77);
    EXPECT_THAT(
        medals.FindByGroup(gallery::BreederAchievements),
        testing::ElementsAre(medals.Find(gallery::Merge10Achievement), medals.Find(gallery::Merge100Achievement)));
}

TEST_F(DataCollections, ASecondObjectOfADetailReplacesTheFirstEverywhere) {
    Medals medals;
    Load(medals, "{}");
    // A reference to the group's live list, so the changes below show up in it.
    const auto& live = medals.FindByGroup(gallery::BreederAchievements);
    const auto second = medals.CreateNew(*live.front()->Detail());
    // The new medal has the same detail as the first. It takes over the lookup, and in the list
    // the old one goes while the new one joins at the end.
    medals.Add(second);
    EXPECT_THAT(live, testing::ElementsAre(medals.Find(gallery::Merge100Achievement), second));
    medals.Remove(live.front());
    EXPECT_FALSE(medals.Contains(gallery::Merge100Achievement));
    medals.RemoveGroup(gallery::BreederAchievements);
    EXPECT_TRUE(live.empty());
    EXPECT_FALSE(medals.Contains(gallery::Merge10Achievement));
}

TEST_F(DataCollections, WithoutAGroupObjectNothingChanges) {
    Medals medals;
    // Must be set before loading, because OnLoad() is what creates the group objects.
    medals.withheldGroup = gallery::BreederAchievements;
    Load(medals, R"({"datas": {"1203": {"detailId": 1203}}})");
    const auto other = medals.CreateNew(*medals.FindDetail(gallery::Merge100Achievement));
    EXPECT_EQ(ErrorOf([&] { medals.Add(other); }), "GroupDetail is null");
    EXPECT_EQ(ErrorOf([&] { medals.Remove(medals.Find(gallery::Merge10Achievement)); }), "GroupDetail is null");
    EXPECT_EQ(ErrorOf([&] { medals.FindByGroup(gallery::BreederAchievements); }), "Group id does not exists");
    // The refused calls left nothing half done: the saved medal is still there and the other was
    // not added.
    EXPECT_TRUE(medals.Contains(gallery::Merge10Achievement));
    EXPECT_FALSE(medals.Contains(gallery::Merge100Achievement));
}

} // namespace
} // namespace kessor
