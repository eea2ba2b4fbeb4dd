/*
 * Exercises the player-data modules against a simulated app and compares what they hold in memory
 * with what storage holds after pauses, restarts, kills and failed writes. A module is loaded or
 * created when it is first accessed, so a test that plants a damaged entry does so after Restart()
 * and before touching the module. Setters mark a module dirty and LocalData later writes the dirty
 * ones as a batch; Restart() saves on the way out, while Kill() drops what was not yet written.
 * Disk errors come from the shared Database's writeFault, which makes a write fail by returning
 * true.
 */
#include "Platform/Core/Notices.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/SaveStore.h"
#include "Tests/Support/PlayerFixture.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"

namespace kessor {
namespace {

namespace SaveStore = platform::SaveStore;

/// A module that cannot be set up until `ready` is set.
class FragileData final : public BaseUserData {
public:
    static inline platform::AppStatic<bool> ready;
    int made = 0;

    void Describe(Fields& fields) override { fields("made", made); }

private:
    void OnInit() override {
        BaseUserData::OnInit();
        // Thrown before the increment, so `made` counts just the starts that ran to their end.
        if (!*ready) throw platform::DataError("not yet");
        ++made;
    }
};

class LocalDataTest : public PlayerFixture {
protected:
    // Reads the entry in storage rather than the module in memory, which lets a test tell a change
    // that is still dirty from one that was written.
    static JsonValue Saved(std::string_view className) {
        return JsonValue::Parse(SaveStore::Read(LocalData::EncodeString(className), "tolqurimba"));
    }
};

TEST_F(LocalDataTest, WritesAFreshModuleAtOnceAndDirtyOnesInBatchesOfRealTime) {
    RunFrames();
    EXPECT_TRUE(UserData::MusicOn());
    EXPECT_TRUE(SaveStore::Exists("VXNlckRhdGE="));
    RunFrames(2);

    // With the scale at 0 no game time passes, so the batch can come due by real time alone. After
    // 19 seconds the old value is still stored; 2 more make 21, and the change is there.
    Time::SetScale(0);
    UserData::SetMusicOn(false);
    RunLongFrame(19);
    EXPECT_EQ(Saved("UserData")["musicOn"], true);
    RunLongFrame(2);
    EXPECT_EQ(Saved("UserData")["musicOn"], false);

    UserData::SetSfxOn(false);
    // Pausing writes at once, without waiting for the batch interval.
    App().SetPaused(true);
    EXPECT_EQ(Saved("UserData")["sfxOn"], false);

    UserData::Ins()->lifeTime = 7; // not dirty, so only quitting writes it
    Restart();
    EXPECT_EQ(UserData::Ins()->lifeTime, 7);
}

TEST_F(LocalDataTest, ABatchSaveIsInTheFileItselfShouldTheJournalBeLost) {
    RunFrames();
    UserData::SetMusicOn(false);
    RunLongFrame(21);
    UserData::SetSfxOn(false);
    // An explicit Save() reaches the journal but not yet the main file. Losing the journal
    // therefore brings the sound switch back to its default of true, while the music switch,
    // written by the batch at 21 seconds, stays false.
    UserData::Ins()->Save(); // after the batch, so in the journal only
    KillDamagingJournal();
    Start();
    EXPECT_FALSE(UserData::MusicOn());
    EXPECT_TRUE(UserData::SfxOn());
    EXPECT_EQ(TakeErrors("The journal beside storage.db was missing"), 1);
}

TEST_F(LocalDataTest, AnUnreadableEntryCostsOneModuleAndLeavesABackup) {
    // Three ways to be unreadable: stored under another password, cut off in the middle of the
    // JSON, and well-formed JSON with a null where a feature belongs.
    for (const auto& [content, password] :
         {std::pair{"{}", "other"}, {"{\"loginDay\": ", "tolqurimba"}, {"{\"features\": [null]}", "tolqurimba"}}) {
        UserData::SetStat(kExp, 5);
        UserCurrency::Get(kGold)->SetValue(3);
        // The restart must come before the planted entry. It saves the modules on quitting, which
        // would overwrite the entry, and it leaves UserData unloaded until Stat() below reads the
        // damage.
        Restart();
        SaveStore::Write("VXNlckRhdGE=", content, password);

        EXPECT_EQ(UserData::Stat(kExp), 0);
        EXPECT_EQ(TakeErrors("LocalData failed to UserData data with Exeception: "), 1);
        // The backup opens with the password of the damaged entry and has the same content, so
        // even an entry under a foreign password is preserved as it was.
        EXPECT_EQ(SaveStore::Read(LocalData::BackupId("VXNlckRhdGE="), password), content);
        EXPECT_EQ(UserCurrency::Get(kGold)->Value(), 3);
    }
}

TEST_F(LocalDataTest, EachUnreadableEntryIsKeptUpToTheLastFive) {
    const std::string backup = LocalData::BackupId("VXNlckRhdGE=");
    for (int attempt = 1; attempt <= 6; ++attempt) {
        Restart();
        SaveStore::Write("VXNlckRhdGE=", fmt::format("{{\"loginDay\": {}", attempt), "tolqurimba");
        UserData::Ins();
        EXPECT_EQ(TakeErrors("LocalData failed to UserData data"), 1);
    }
    // The newest backup has the plain id and older ones move up a suffix. After six attempts the
    // plain id holds 6, then .1 holds 5, .2 holds 4, .3 holds 3 and .4 holds 2; attempt 1 has
    // dropped out, so there is no .5.
    EXPECT_EQ(SaveStore::Read(backup, "tolqurimba"), "{\"loginDay\": 6");
    for (int earlier = 1; earlier <= 4; ++earlier) {
        EXPECT_EQ(SaveStore::Read(fmt::format("{}.{}", backup, earlier), "tolqurimba"),
                  fmt::format("{{\"loginDay\": {}", 6 - earlier));
    }
    EXPECT_FALSE(SaveStore::Exists(backup + ".5"));
}

TEST_F(LocalDataTest, AFailedWriteLeavesTheWholeBatchDirtyForTheNext) {
    UserData::SetMusicOn(false);
    UserCurrency::Get(kGold)->SetValue(3);
    // The lambda returns true on its first call and false from then on, so exactly one write
    // fails.
    platform::Database::Shared().writeFault = [first = true]() mutable { return std::exchange(first, false); };
    RunFrames();

    EXPECT_EQ(TakeAllErrors().size(), 1u);
    EXPECT_TRUE(UserData::Ins()->dirty);
    EXPECT_TRUE(UserCurrency::Ins()->dirty);
    // Storage still has the defaults written when the modules were created. One failed write holds
    // back both modules, not just the one it hit.
    EXPECT_EQ(Saved("UserData")["musicOn"], true);
    EXPECT_NE(Saved("UserCurrency").ToString(), ToJson(*UserCurrency::Ins()).ToString());
    EXPECT_GT(LocalData::Ins()->LastSaveTime, 19);

    // The retry comes with a later batch, so a further 21 seconds have to pass before both modules
    // are clean.
    RunLongFrame(21);
    EXPECT_FALSE(UserData::Ins()->dirty || UserCurrency::Ins()->dirty);
    EXPECT_EQ(Saved("UserData")["musicOn"], false);
    EXPECT_EQ(Saved("UserCurrency").ToString(), ToJson(*UserCurrency::Ins()).ToString());
}

TEST_F(LocalDataTest, ABatchKeepsAClaimThatItWritesWithItsGrantOrNeither) {
    const auto claim = [] {
        LocalData::SaveTogether([] {
            UserData::SetStat(kExp, 5);
            UserData::Ins()->Save();
            UserCurrency::Get(kGold)->AddValue(3);
        });
    };
    // Each round lets the batch fail one write later than the round before. If a batch took three
    // writes, rounds 1 to 3 would die inside it and round 4 would complete it and end the loop, so
    // the test needs no knowledge of how many writes a batch makes.
    for (int failing = 1;; ++failing) {
        // The app is killed before its folder is removed, and each round starts from new data so
        // that an Exp of 5 can come from this round's claim alone.
        Kill();
        std::filesystem::remove_all(setup.dataFolder);
        Start();
        RunFrames();
        const double gold = UserCurrency::Get(kGold)->Value();
        // The claim could not be written, so the batch writes it. The process dies at that write of the batch.
        platform::Database::Shared().writeFault = [] { return true; };
        EXPECT_THROW(claim(), platform::IoError);
        int writes = 0;
        // Every write from number `failing` onwards fails, not just that one, as nothing more
        // would reach the disk once the process had died.
        platform::Database::Shared().writeFault = [&] { return ++writes >= failing; };
        const std::string error = ErrorOf<platform::IoError>([] { LocalData::Ins()->SaveAll(false); });
        const bool whole = writes < failing;
        EXPECT_EQ(error == "no error", whole);
        Kill();
        Start();
        const bool claimed = UserData::Stat(kExp) == 5;
        // Gold starts at 95 and is capped at 100, so the grant of 3 fits whole and 98 against 95
        // shows clearly whether it was saved.
        EXPECT_EQ(UserCurrency::Get(kGold)->Value(), claimed ? gold + 3 : gold) << "killed at write " << failing;
        EXPECT_EQ(claimed, whole) << "killed at write " << failing;
        TakeAllErrors();
        if (whole) break;
    }
}

TEST_F(LocalDataTest, AFreshModuleWhoseFirstWriteFailsIsUsableAndWrittenLater) {
    LocalData::DeleteAll();
    // The failing write is the one made as UserData is created. It is logged instead of thrown,
    // and the module keeps the change until a batch can write it.
    platform::Database::Shared().writeFault = [first = true]() mutable { return std::exchange(first, false); };
    UserData::SetMusicOn(false);

    EXPECT_EQ(TakeErrors("The game cannot save: "), 1);
    EXPECT_FALSE(SaveStore::Exists("VXNlckRhdGE="));
    RunLongFrame(21);
    EXPECT_EQ(Saved("UserData")["musicOn"], false);
}

TEST_F(LocalDataTest, AFullDiskIsLoggedOnceForEachSpellAndToldToThePlayerOnce) {
    RunFrames();
    Time::SetScale(0);
    platform::Database::Shared().writeFault = [] { return true; };
    UserData::SetMusicOn(false);
    // Three failed batches and a failed preference write make a single spell, so they share one
    // log entry and one notice.
    for (int batch = 0; batch < 3; ++batch) RunLongFrame(21);
    platform::Preferences::SetInt("volume", 3);
    EXPECT_EQ(TakeErrors("The game cannot save: storage.db: database or disk is full"), 1);
    EXPECT_EQ(TakeAllErrors().size(), 0u);
    const auto notice = platform::Notices::Take();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->title, "Cannot save");
    EXPECT_FALSE(platform::Notices::Take());

    platform::Database::Shared().writeFault = nullptr;
    // A write that succeeds ends the spell. The next failure is logged again, but the player has
    // already had the notice and gets no second one.
    RunLongFrame(21);
    EXPECT_EQ(Saved("UserData")["musicOn"], false);
    platform::Database::Shared().writeFault = [] { return true; };
    UserData::SetSfxOn(false);
    RunLongFrame(21);
    EXPECT_EQ(TakeErrors("The game cannot save"), 1);
    EXPECT_FALSE(platform::Notices::Take());
    platform::Database::Shared().writeFault = nullptr;
}

TEST_F(LocalDataTest, DeleteAllEndsTheModulesAndTheirSubscriptions) {
    int calls = 0;
    // Holding a Ref keeps the old module reachable after DeleteAll(), so its behaviour once
    // deleted can be observed.
    const Ref<UserCurrency> old = UserCurrency::Ins();
    old->OnDelete.Add(NoOwner, [&] { ++calls; });
    UserCurrency::Get(kGold)->AddValue(-90);
    UserData::Ins()->preventDelete = true;
    // The subscription is owned by `old`. The single call counted below is the one from OnDelete:
    // setting Exp after DeleteAll() no longer reaches this callback, although UserData has
    // preventDelete set.
    UserData::Ins()->Subscribe("Exp", {old, [&] { ++calls; }}, false);

    LocalData::DeleteAll();
    UserData::SetStat(kExp, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(old->Save(), platform::NullReferenceError);
    // The deleted module had 95 - 90 = 5 gold; the new one starts from the defaults at 95.
    EXPECT_EQ(UserCurrency::Get(kGold)->Value(), 95);
}

TEST_F(LocalDataTest, ASaveOutlivesChangesOfTheDefinitions) {
    UserData::SetStat(kExp, 5);
    UserCurrency::Get(kGold)->AddValue(-5);
    UserInventory::Find(kPotion)->AddAmount(1);
    // The new definitions keep Exp and Gold, drop the others and add id 9 to each kind. Saved
    // values whose definition remains are kept, those without one disappear without a load error,
    // and new definitions appear in the loaded modules.
    Define("UserPropertyAsset", R"("properties": {"stats": [{"id": 11, "name": "Exp"}, {"id": 9, "name": "New"}]})");
    Define("GameDefinitionAsset", R"("currencies": [{"id": 21, "name": "Gold"}, {"id": 9, "name": "New"}])");
    Define("ItemAsset", R"("definitions": [{"id": 1, "name": "Item"}], "items": [{"id": 9, "definitionId": 1}])");
    Restart();

    EXPECT_EQ(UserData::Stat("Exp"), 5);
    EXPECT_TRUE(UserData::HaveStat("New"));
    EXPECT_FALSE(UserData::HaveStat(kLevel));
    EXPECT_FALSE(UserData::Ins()->FindFeature(31));
    EXPECT_EQ(UserCurrency::Get("Gold")->Value(), 90);
    EXPECT_TRUE(UserCurrency::Get("New"));
    EXPECT_FALSE(UserCurrency::Get(kEnergy));
    EXPECT_TRUE(UserInventory::Find(9));
    EXPECT_FALSE(UserInventory::Find(kPotion));
    EXPECT_FALSE(Logged("LocalData failed"));
}

TEST_F(LocalDataTest, AModuleThatFailsToStartIsNeitherKeptNorSaved) {
    platform::Types::Register<FragileData>("kessor.FragileData");
    EXPECT_THROW(LocalData::Get<FragileData>(), platform::DataError);
    // SaveAll() would write the failed module if LocalData had kept it after the exception.
    LocalData::Ins()->SaveAll(true);
    EXPECT_FALSE(SaveStore::Exists(LocalData::EncodeString("FragileData")));

    *FragileData::ready = true;
    // The next Get() starts the module anew. A half-started instance would still show 0 here.
    EXPECT_EQ(LocalData::Get<FragileData>()->made, 1);
    EXPECT_TRUE(SaveStore::Exists(LocalData::EncodeString("FragileData")));
}

} // namespace
} // namespace kessor
