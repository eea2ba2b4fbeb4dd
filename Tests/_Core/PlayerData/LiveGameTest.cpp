// All of the player-data modules together: across restarts, devices, days and damaged saves.

#include "Platform/Net/Network.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Local/LocalDocumentStore.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/SaveStore.h"
#include "Tests/_Core/PlayerData/LiveGameFixture.h"
#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/UserAchievement.h"
#include "_Core/Scripts/PlayerData/UserArena.h"
#include "_Core/Scripts/PlayerData/UserGatcha.h"
#include "_Core/Scripts/PlayerData/UserOnlineReward.h"
#include "_Core/Scripts/PlayerData/UserProgress.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"
#include "_Core/Scripts/PlayerData/UserRewards.h"
#include "_Core/Scripts/PlayerData/UserShop.h"
#include "_Core/Scripts/PlayerData/UserSocialData.h"
#include "_Core/Scripts/PlayerData/UserStore.h"
#include "_Core/Scripts/PlayerData/UserTutorial.h"

namespace kessor {
namespace {

namespace SaveStore = platform::SaveStore;
using platform::Fault;
using platform::ToJson;

/// Facts about the player by name, so that a comparison says which of them differ.
using Facts = std::map<std::string, std::string>;

// Plays one fixed session that touches the modules and describes the player as named strings.
// Tests take such a description, interrupt the game in some way, and compare it with a second one,
// so a failure names the facts that changed.
class LiveGameTest : public LiveGameFixture {
protected:
    // The third milestone, as the ids run on from the first. The 120 trophies that Play sets are
    // enough to claim it.
    static const ProgressDetail* TrophyMilestone() {
        return StatProgressAsset::Ins()->FindGroup(gallery::Trophies)->Find(gallery::FirstTrophyMilestone + 2);
    }

    // Also called a second time after a restart or a reinstall, when it must pay nothing. The
    // quests are checked for null because a renewal or a new definition may have taken them away.
    static void ClaimWhatIsMirrored() {
        for (const int questId : {gallery::LoginQuest, gallery::FirstMergesQuest}) {
            if (const auto quest = UserQuest::Ins()->Find(questId)) UserQuest::DoClaim(quest);
        }
        UserOnlineReward::Ins()->ClaimReward();
        for (const bool premium : {false, true}) {
            UserProgress::Ins()->ClaimReward(gallery::Trophies, TrophyMilestone(), premium);
            UserArena::Ins()->ClaimReward(1, premium);
        }
    }

    // Kept apart from the claims above because Mirrored does not contain achievements. A claimed
    // one can leave the list, so on a repeat Claim has to cope with Find returning nothing.
    static void ClaimAchievements() {
        for (const int id : {gallery::Merge10Achievement, gallery::Trophies100Achievement}) {
            UserAchievement::Ins()->Claim(UserAchievement::Ins()->Find(id));
        }
    }

    // The order matters: the stats and both passes come before the claims that need them, and the
    // quest claims bring the points for the group reward of 20.
    void Play() {
        Merge(3);
        UserData::SetStat(gallery::Merges, 12);
        UserData::SetStat(gallery::Trophies, 120);
        UserData::SetStat(gallery::TrophyPass, 1);
        UserData::SetStat(gallery::SeasonPoints, 270);
        UserData::SetStat(gallery::SeasonPass, 1);
        // Lets the first online step become claimable.
        RunLongFrame(61);
        ClaimWhatIsMirrored();
        ClaimAchievements();
        UserQuest::Ins()->FindGroup(gallery::DailyQuests)->DoClaim(20);
        UserShop::Ins()->FindShopItems(gallery::MarketShop).front()->AddQuantity(-1);

        const auto gift = UserStore::Ins()->Find(gallery::FreeGiftPack);
        // Consuming pays the content and UpdateBuyPackage records the purchase. Both are needed
        // for the package to count as bought and out of stock.
        RewardConsumer::ConsumeIAPPackage(gift->AvailableProductId(), *gift);
        UserStore::Ins()->UpdateBuyPackage(gift);

        UserGatcha::Ins()->CreateOrUpdateSpinData();
        UserGatcha::Ins()->Spin()->AddPoint(6);
        UserGatcha::Ins()->Spin()->DoClaim(5);
        const auto board = UserGatcha::Ins()->LuckyBoxes();
        board->SetBoxOpened(*board->Boxes()[4], *board->OpenRandomBox());
        UserRewards::Ins()->UpdateWatchAdCount(gallery::ChestAdOffer, 2);
        UserTutorial::Ins()->OnTutorialEnd(gallery::WelcomeTutorial);
        UserSocialData::SetInviteCount(4);
    }

    // Collects what must come back from the cloud after the local save is lost. State that only
    // the local save is compared on belongs in Everything.
    static Facts Mirrored() {
        Facts facts;
        // Appends each value and a space, so quest 811 with progress 1 and claimed reads "1 true
        // ". A repeated kind and id extends its entry instead of replacing it, as can happen when
        // two shop slots drew the same offer.
        const auto note = [&](std::string_view kind, int id, const auto&... values) {
            ((facts[fmt::format("{} {}", kind, id)] += ToJson(values).ToString() + " "), ...);
        };
        for (const int id : {gallery::Coin, gallery::Gem, gallery::Ticket}) note("currency", id, Balance(id));
        for (const auto& group : UserQuest::Ins()->FindAllGroups()) {
            note("quests", group->Id(), group->Point(), group->ClaimedKeys(), group->Completed());
            for (const auto& quest : UserQuest::Ins()->FindByGroup(group->Id())) {
                note("quest", quest->DetailId(), quest->Progress().value, quest->Claimed());
            }
        }
        for (const auto& item : UserShop::Ins()->FindShopItems(gallery::MarketShop)) {
            note("offer", item->DetailId(), item->Quantity(), item->ContentId());
        }
        for (const auto& package : UserStore::Ins()->FindByGroup(gallery::DailyShelf)) {
            note("package", package->DetailId(), package->Quantity(), package->PurchaseCount());
        }
        for (const auto& step : UserOnlineReward::Ins()->Rewards()) note("online", step->Id(), *step, !!step->Reward());
        note("road", 0, *UserProgress::Ins()->FindGroup(gallery::Trophies));
        const auto arena = UserArena::Ins();
        note("arena", 0, arena->Season(), arena->Level(), arena->EXP(), arena->PaidPremium());
        for (const int level : {1, 2})
            note("pass", level, arena->CanClaimReward(level, false), arena->CanClaimReward(level, true));
        note("purchases", 0, UserStore::Ins()->TotalBuy());
        note("tutorial", 0, UserTutorial::Ins()->IsTutorialPlayed(gallery::WelcomeTutorial));
        return facts;
    }

    // Adds whole modules as they are saved, for comparisons across a restart with the local save
    // intact.
    static Facts Everything() {
        Facts facts = Mirrored();
        facts["achievements"] = ToJson(*UserAchievement::Ins()).ToString();
        facts["gacha"] = ToJson(*UserGatcha::Ins()).ToString();
        facts["ads"] = ToJson(*UserRewards::Ins()).ToString();
        facts["social"] = ToJson(*UserSocialData::Ins()).ToString();
        // The rolled items are included so that a second roll after a restart would show as a
        // difference.
        facts["rolled"] = ToJson(UserStore::Ins()->Find(gallery::SurprisePack)->RewardDetail()->items).ToString();
        return facts;
    }

    static platform::LocalDocumentStore& Documents() { return platform::Service<platform::LocalDocumentStore>(); }
};

TEST_F(LiveGameTest, ARestartKeepsEverythingAndNothingPaysTwice) {
    Boot();
    Play();
    const Facts played = Everything();
    EXPECT_EQ(played.at("quest 811"), "1 true ");
    // Season 1, level 3, experience 20, premium paid. Of the 270 points, level 1 takes 100 and
    // level 2 takes 150.
    EXPECT_EQ(played.at("arena 0"), "1 3 20 true ");
    // Level 1 has been claimed on both tracks; level 2 is reached and still open on both.
    EXPECT_EQ(played.at("pass 1") + played.at("pass 2"), "false false true true ");
    EXPECT_EQ(played.at("package 1013"), "0 1 ");
    EXPECT_EQ(UserProgress::Ins()->FindGroup(gallery::Trophies)->PremiumClaimeds(), std::vector{TrophyMilestone()->id});
    EXPECT_TRUE(UserOnlineReward::Ins()->Rewards().front()->Claimed());
    EXPECT_FALSE(UserAchievement::Ins()->Contains(gallery::Merge10Achievement));

    // Five minutes away is meant to cross no renewal, so a difference can only come from saving
    // and loading or from a claim that paid twice.
    Reboot(TimeSpan::FromMinutes(5));
    ClaimWhatIsMirrored();
    ClaimAchievements();
    EXPECT_EQ(Everything(), played);
    EXPECT_FALSE(UserStore::Ins()->HaveFreePackage(gallery::DailyShelf));
}

// Runs each test twice with the mirror on: with false the date and the arena follow the device,
// with true they are synchronised with the server.
class LiveGameClockTest : public LiveGameTest, public testing::WithParamInterface<bool> {
protected:
    LiveGameClockTest() {
        UseMirror();
        if (GetParam()) UseServerTime();
    }
};
INSTANTIATE_TEST_SUITE_P(DeviceAndServer, LiveGameClockTest, testing::Bool());

TEST_P(LiveGameClockTest, AnEmptiedSaveComesBackFromTheCloud) {
    Boot();
    Play();
    const Facts played = Mirrored();
    Reinstall();
    EXPECT_EQ(Mirrored(), played);
    // The claims themselves came back with the document, so repeating them on the empty save must
    // not add a coin. The stored fact ends in a space, which stod ignores.
    ClaimWhatIsMirrored();
    EXPECT_EQ(Balance(gallery::Coin), std::stod(played.at("currency 102")));
}

TEST_P(LiveGameClockTest, ANewDocumentTakesWhatWasPlayedOffline) {
    // Only the storing is switched off, so this first session leaves nothing in the cloud and its
    // results exist in the local save alone.
    profile.storeRemoteData = false;
    Boot();
    Play();
    const Facts played = Mirrored();
    profile.storeRemoteData = true;
    Reboot(); // writes the document
    Reboot(); // and reads it
    EXPECT_EQ(Mirrored(), played);
    EXPECT_GT(UserOnlineReward::Ins()->LastSeconds(), 0);
}

TEST_P(LiveGameClockTest, ThingsRenewByTheirOwnPeriods) {
    // Three groups that differ only in their period, each with a quest that counts logins. A
    // renewal sets the count back to the login that follows it.
    Define("QuestAsset", R"("groups": [
        {"id": 801, "refreshConfig": {"type": "OnTime", "period": {"type": "Day", "duration": 1}}},
        {"id": 802, "refreshConfig": {"type": "OnTime", "period": {"type": "Week", "duration": 1}}},
        {"id": 803, "refreshConfig": {"type": "OnTime", "period": {"type": "Month", "duration": 1}}}], "datas": [
        {"id": 1, "groupId": 801, "require": {"action": {"id": 2004625552}}},
        {"id": 2, "groupId": 802, "require": {"action": {"id": 2004625552}}},
        {"id": 3, "groupId": 803, "require": {"action": {"id": 2004625552}}}])");
    const auto loginsCounted = [] {
        std::vector<std::int64_t> counts;
        for (const int id : {1, 2, 3}) counts.push_back(UserQuest::Ins()->Find(id)->Progress().value);
        return counts;
    };
    Boot();
    Play();
    const int season = UserArena::Ins()->Season();

    // Kept to compare objects: after the roll the first slot must hold a new offer, even if the
    // draw should bring the same id again.
    const auto offer = UserShop::Ins()->FindShopItems(gallery::MarketShop).front();
    // Four hours are enough for the market to roll but not for the daily shelf, whose free package
    // stays taken.
    RunLongFrame(4 * 3600);
    Settle();
    EXPECT_NE(UserShop::Ins()->FindShopItems(gallery::MarketShop).front(), offer);
    EXPECT_FALSE(UserStore::Ins()->HaveFreePackage(gallery::DailyShelf));

    RunLongFrame(8 * 3600); // past midnight, with the game open
    Settle();
    // Midnight counts as a login without a restart. The daily quest starts again at 1, while the
    // weekly and the monthly one go from 1 to 2.
    EXPECT_THAT(loginsCounted(), testing::ElementsAre(1, 2, 2));
    EXPECT_TRUE(UserStore::Ins()->HaveFreePackage(gallery::DailyShelf));
    EXPECT_EQ(UserOnlineReward::Ins()->CurrentReward()->Id(), gallery::FirstOnlineStep);
    EXPECT_EQ(UserArena::Ins()->Season(), season);

    Reboot(TimeSpan::FromDays(7));
    // A week later the daily and the weekly quest are new, and the monthly one counts its third
    // login. After 25 more days the month has changed too.
    EXPECT_THAT(loginsCounted(), testing::ElementsAre(1, 1, 3));
    Reboot(TimeSpan::FromDays(25));
    EXPECT_THAT(loginsCounted(), testing::ElementsAre(1, 1, 1));
    // The first boot, the midnight, the 7 days and the 25 days make four login days, however long
    // the absences were.
    EXPECT_EQ(UserData::LoginDay(), 4);
    EXPECT_GT(UserArena::Ins()->Season(), season);
    EXPECT_EQ(UserArena::Ins()->Level(), 1);
    EXPECT_FALSE(UserArena::Ins()->PaidPremium());
    // Only with the server's arena does the ended season leave a league reward; on the device's
    // clock it stays at -1.
    EXPECT_EQ(UserArena::Ins()->LeagueReward(), GetParam() ? 2 : -1);
}

TEST_P(LiveGameClockTest, ALimitedShelfKeepsItsDrawUntilItsWeekIsOver) {
    // Three packages for two places. Number 3 is always shown and so comes first, and its quantity
    // of 1 lets a single purchase sell it out.
    Define("IAPPackageAsset", R"("groups": [{"id": 1002, "sync": true, "refreshConfig": {"enabled": true,
        "limit": {"type": "ByAmount", "value": 2}, "period": {"type": "Week", "duration": 1}}}], "datas": [
        {"id": 1, "groupId": 1002, "rewards": [{}]}, {"id": 2, "groupId": 1002, "rewards": [{}]},
        {"id": 3, "groupId": 1002, "rewards": [{}], "showAlways": true, "quantity": 1}])");
    Boot();
    const auto offered = UserStore::Ins()->FindActiveInGroup(1002);
    ASSERT_EQ(offered.size(), 2u);
    ASSERT_EQ(offered.front()->DetailId(), 3);
    UserStore::Ins()->UpdateBuyPackage(offered.front());

    // The shelf must not renew after one day, or the sold package would be on offer again. With
    // the 6 days that follow, a full week has passed.
    Reboot(TimeSpan::FromDays(1));
    EXPECT_TRUE(UserStore::Ins()->Find(3)->OutStock());
    Reboot(TimeSpan::FromDays(6));
    EXPECT_TRUE(UserStore::Ins()->Find(3)->Available());
    EXPECT_EQ(UserStore::Ins()->FindActiveInGroup(1002).size(), 2u);
}

TEST_F(LiveGameTest, ALeagueRewardIsPaidOnceWhicheverDeviceAsks) {
    UseMirror();
    UseServerTime();
    Boot();
    Play();
    Reboot(TimeSpan::FromDays(31));
    // Measured once, before either device asks. The second device starts from an empty save and
    // still has to end at gems + 25, not gems + 50.
    const double gems = Balance(gallery::Gem);
    for (int device = 0; device < 2; ++device) {
        Reinstall();
        UserArena::Ins()->ClaimLeagueReward();
        EXPECT_EQ(Balance(gallery::Gem), gems + 25);
    }
}

TEST_F(LiveGameTest, ADamagedEntryCostsOnlyItsModule) {
    Boot();
    for (const std::string module : {"UserQuest", "UserAchievement", "UserRewards", "UserShop", "UserStore",
                                     "UserOnlineReward", "UserProgress", "UserArena", "UserGatcha", "UserTutorial"}) {
        SCOPED_TRACE(module);
        // Achievements and rewards are saved by hand so that there is an entry to damage in their
        // rounds.
        UserAchievement::Ins()->Save();
        UserRewards::Ins()->Save();
        // The link changes with each round, so finding it again proves that this round's save was
        // read and not an older one.
        UserSocialData::SetInviteLink(module);
        const double coins = Balance(gallery::Coin);
        // The program is started but not booted. The entry has to be damaged in this gap, before
        // the modules load their data.
        Restart();
        const std::string entry = LocalData::EncodeString(module);
        // The first 20 characters stand for an entry whose writing was cut short.
        const std::string damaged = SaveStore::Read(entry).substr(0, 20);
        SaveStore::Write(entry, damaged);
        Boot();
        // Modules load when first used. Asking for these makes a damaged entry show its error even
        // if the boot has not touched them.
        UserAchievement::Ins();
        UserRewards::Ins();
        UserTutorial::Ins();
        UserGatcha::Ins();
        EXPECT_EQ(TakeErrors("LocalData failed to " + module + " data"), 1);
        // The unreadable text is kept under a backup id instead of being overwritten by the
        // module's new data.
        EXPECT_EQ(SaveStore::Read(LocalData::BackupId(entry)), damaged);
        EXPECT_EQ(UserSocialData::InviteLink(), module);
        EXPECT_EQ(Balance(gallery::Coin), coins);
    }
}

TEST_F(LiveGameTest, AFullDiskLosesNothingThatWasSaved) {
    Boot();
    Play();
    const Facts played = Everything();
    Reboot();

    // From here on each write fails. The merges and the pause log their errors, while a direct
    // change of a currency throws to its caller.
    platform::Database::Shared().writeFault = [] { return true; };
    Merge(50);
    EXPECT_THROW(UserCurrency::Get(gallery::Coin)->AddValue(5), platform::IoError);
    App().SetPaused(true);
    EXPECT_FALSE(TakeAllErrors().empty());
    Kill();
    Boot();
    // The merges made on the full disk are gone, but the state saved before is complete and not
    // half overwritten.
    EXPECT_EQ(Everything(), played);
}

TEST_F(LiveGameTest, AClaimOnAFullDiskPaysOnceAndIsSavedLater) {
    Boot();
    Play();
    UserData::SetStat(gallery::SeasonPoints, 5000);
    platform::Database::Shared().writeFault = [] { return true; };
    // The claim takes effect in memory although it cannot be written, so it must not be offered a
    // second time in this run.
    UserArena::Ins()->ClaimFinalReward();
    EXPECT_FALSE(UserArena::Ins()->CanClaimFinalReward());
    UserArena::Ins()->ClaimReward(2, true);
    // A store package behaves differently: its failed write reaches the caller as an exception.
    EXPECT_THROW(RewardConsumer::ConsumeIAPPackage("gift", *UserStore::Ins()->Find(gallery::FreeGiftPack)),
                 platform::IoError);
    EXPECT_FALSE(TakeAllErrors().empty());
    const Facts claimed = Mirrored();

    platform::Database::Shared().writeFault = nullptr;
    // Gives the game time to try its saves again now that the disk works. The process is then
    // killed without a pause, so what the next boot finds was written in this stretch.
    RunLongFrame(21);
    Kill();
    Boot();
    EXPECT_EQ(Mirrored(), claimed);
}

TEST_F(LiveGameTest, AKillAtAnyWriteOfAClaimKeepsTheClaimWithItsRewardOrNeither) {
    const std::vector<std::pair<std::string, std::function<void()>>> claims{
        {"quest", [] { UserQuest::DoClaim(UserQuest::Ins()->Find(gallery::FirstMergesQuest)); }},
        {"achievement",
         [] { UserAchievement::Ins()->Claim(UserAchievement::Ins()->Find(gallery::Merge10Achievement)); }},
        {"online reward", [] { UserOnlineReward::Ins()->ClaimReward(); }},
        {"pass", [] { UserArena::Ins()->ClaimReward(1, false); }},
        {"final pass reward", [] { UserArena::Ins()->ClaimFinalReward(); }},
        {"road milestone", [] { UserProgress::Ins()->ClaimReward(gallery::Trophies, TrophyMilestone(), false); }},
    };
    // A new player who can claim all of those, with everything saved; then the claim, with the process dying at its
    // Nth write, which fails, as does every write after it. The facts are those that the next start finds.
    const auto claimDying = [&](const std::function<void()>& claim, int failing) {
        if (IsRunning()) Kill();
        // Each run starts from the same empty folder, clock and random seed. Otherwise the write
        // numbers and facts of one run could not be compared with those of another.
        std::filesystem::remove_all(setup.dataFolder);
        clock->steady = {};
        clock->utc = platform::DateTime(2031, 3, 12, 10);
        random = std::make_shared<ScriptedRandom>(1);
        setup.random = random;
        Boot();
        Merge(3);
        UserData::SetStat(gallery::Merges, 12);
        UserData::SetStat(gallery::SeasonPoints, 5000);
        UserData::SetStat(gallery::Trophies, 120);
        RunLongFrame(61);
        // Saves what setting up left behind, so that the writes counted below belong to the claim.
        LocalData::Ins()->SaveAll(true);
        int writes = 0;
        // Counts the failed writes too. With failing at 2, the first write arrives and the second
        // and later ones do not.
        platform::Database::Shared().writeFault = [&] { return ++writes >= failing; };
        if (claim) claim();
        Kill();
        Boot();
        // Errors from the failing writes are expected here and are dropped so that they do not
        // count against the test.
        TakeAllErrors();
        Facts facts = Mirrored();
        // Mirrored leaves out achievements, so the two that can be claimed are added by hand, with
        // a dash for one no longer in the list.
        for (const int id : {gallery::Merge10Achievement, gallery::Trophies100Achievement}) {
            const auto achievement = UserAchievement::Ins()->Find(id);
            facts[fmt::format("achievement {}", id)] = achievement ? ToJson(achievement->Claimed()).ToString() : "-";
        }
        return std::pair(facts, writes);
    };
    // No claim is made here, so this is the state to be found when nothing of a claim was kept.
    const Facts unclaimed = claimDying({}, 1).first;
    for (const auto& [name, claim] : claims) {
        // A limit that is never reached lets the whole claim through, which gives the finished
        // state and the number of writes it takes.
        const auto [claimed, writes] = claimDying(claim, std::numeric_limits<int>::max());
        ASSERT_NE(claimed, unclaimed) << name;
        // A claim of a single write could not be interrupted halfway, and the loop below would
        // prove nothing.
        ASSERT_GT(writes, 1) << name;
        // For a claim of three writes this kills at 1, 2 and 3: with nothing stored, with one
        // write stored and with two. A reward without its claim, or the reverse, matches neither
        // description.
        for (int failing = 1; failing <= writes; ++failing) {
            const Facts found = claimDying(claim, failing).first;
            const auto differences = [&](const Facts& other) {
                std::string text;
                // Goes through the facts of the other description, so it names those missing or
                // different in the found one, not those that only the found one has.
                for (const auto& [fact, value] : other) {
                    const auto now = found.find(fact);
                    if (now == found.end() || now->second != value)
                        text += fmt::format("\n  {}: {} instead of {}", fact, now == found.end() ? "-" : now->second,
                                            value);
                }
                return text;
            };
            EXPECT_TRUE(found == unclaimed || found == claimed)
                << name << ", killed at write " << failing << " of " << writes << ": unlike before the claim,"
                << differences(unclaimed) << "\nand unlike after it," << differences(claimed);
        }
    }
}

TEST_F(LiveGameTest, SavesAndDocumentsOutliveTheirDefinitions) {
    UseMirror();
    Boot();
    Play();
    // Defining an asset without text empties it, so the save and the document now speak of quests,
    // offers and roads that no longer exist.
    for (const char* asset : {"QuestAsset", "AchievementAsset", "RewardedAdAsset", "ShopAsset", "IAPPackageAsset",
                              "StatProgressAsset", "GatchaAsset"}) {
        Define(asset);
    }
    // One step is left, claimable at once because it needs 0 minutes. Claiming it must end the row
    // instead of leading on to a step that is gone.
    Define("OnlineRewardAsset", R"("onlineRewards": [{"id": 2602, "minutes": 0}])");
    Reboot();
    EXPECT_TRUE(UserQuest::Ins()->FindAllGroups().empty());
    EXPECT_TRUE(UserShop::Ins()->Shops().empty());
    EXPECT_FALSE(UserGatcha::Ins()->Spin() || UserGatcha::Ins()->LuckyBoxes());
    // The number of purchases belongs to the player and outlasts the package that was bought.
    EXPECT_EQ(UserStore::Ins()->TotalBuy(), 1);
    ASSERT_EQ(UserOnlineReward::Ins()->Rewards().size(), 1u);
    UserOnlineReward::Ins()->ClaimReward();
    EXPECT_FALSE(UserOnlineReward::Ins()->CurrentReward());
    // Entries without a definition are dropped quietly; they must not make the save count as
    // damaged.
    EXPECT_FALSE(Logged("LocalData failed"));

    // The orphans are cleared from the mirrored document as well, or they would come back with the
    // next reinstall.
    const auto document = remotedata::RemoteDataManager::Get<FirestoreUserData>();
    EXPECT_TRUE(document->QuestGroups->empty() && document->Progresses->empty());
}

TEST_F(LiveGameTest, TheSyncWaitsForALostConnectionButNotForABrokenServer) {
    UseMirror();
    Start();
    platform::Network::SetReachability(platform::Reachability::NotReachable);
    // Without a connection the sync cancels itself and does not let the player go on with data
    // that may be old.
    EXPECT_FALSE(Sync());
    platform::Network::SetReachability(platform::Reachability::ViaLocalNetwork);

    // Here the connection is there but each document call fails. The sync completes all the same,
    // and the game is played with no remote data and no updates sent.
    Documents().SetFault(Fault::Fail);
    Boot();
    Play();
    EXPECT_FALSE(UserQuest::Ins()->RemoteData());
    EXPECT_TRUE(Documents().Calls("Update").empty());
    EXPECT_FALSE(TakeAllErrors().empty());

    Documents().SetFault(Fault::None);
    // A later sync in the same run picks the mirror up again without a restart.
    EXPECT_TRUE(Sync());
    EXPECT_TRUE(UserQuest::Ins()->MirroredDocument());
    EXPECT_EQ(remotedata::RemoteDataManager::GetUpdaters<FirestoreUserData>().size(), 10u);
}

using CloudProfileTest = ProgramTest;

// Takes the way through the game's own scenes instead of the fixture's shortened boot, so the
// profile, the sync step and the login are those the game sets up itself.
TEST_F(CloudProfileTest, TheGamesOwnBootBringsAnEmptiedSaveBack) {
    const auto boot = [&] {
        Start();
        return RunUntil([] { return platform::Scene::Name() == "Title"; }, 30);
    };
    setup.profile = "Cloud";
    ASSERT_TRUE(boot());
    UserCurrency::Get("Gem")->AddValue(77);
    UserData::SetStat("Vip", 2);
    // The login day is part of the comparison: a second start on the same day must not count as
    // another one.
    const auto player = [] {
        return std::tuple(UserData::UserId(), UserData::ProfileId(), UserData::LoginDay(),
                          UserData::Stat("Vip").AsInt(), UserCurrency::Get("Gem")->Value());
    };
    const auto before = player();
    // Time for the queued updates to leave. What has not reached the cloud by now is lost with the
    // save below.
    RunSeconds(1.2);

    LocalData::DeleteAll();
    Kill();
    ASSERT_TRUE(boot());
    EXPECT_EQ(player(), before);
}

} // namespace
} // namespace kessor
