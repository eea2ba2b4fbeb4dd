/*
 * Covers the rules of the individual player-data modules and of the code that joins them: stats,
 * invites, currencies, timers, inventory, login days, quests, levels, rewards and tooltips. Most
 * tests change a module through its public calls, collect what its events report, and then compare
 * events and values. CoreHandler links the modules once LogIn() has run, turning currency changes
 * into actions, so tests that rely on this log in first. Restart() or Kill() followed by Start()
 * shows what was really saved, and UseServerTimers() repeats the time rules with answers that
 * arrive later.
 */
#include "Platform/Services/Local/LocalTracking.h"
#include "Tests/Support/PlayerFixture.h"
#include "_Core/Scripts/Definitions/ChestAsset.h"
#include "_Core/Scripts/Definitions/ConsumedRewards.h"
#include "_Core/Scripts/PlayerData/CoreHandler.h"
#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/Tooltip.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"
#include "_Core/Scripts/PlayerData/UserSocialData.h"

namespace kessor {
namespace {

using testing::ElementsAre;

using ProfileTest = PlayerFixture;

TEST_F(ProfileTest, StatsAndAttributesAreReachedByIdOrNameAndSurviveARestart) {
    std::vector<std::string> scopes;
    for (const char* scope : {"Secret", "13"}) {
        UserData::Ins()->Subscribe(scope, {NoOwner, [&scopes, scope] { scopes.emplace_back(scope); }}, false);
    }
    EXPECT_TRUE(UserData::AddStat("Secret", 4));
    // One change reaches subscribers by id and by name, the id first although the name was
    // subscribed earlier.
    EXPECT_THAT(scopes, ElementsAre("13", "Secret"));
    // Secret holds whole numbers, so a fraction is refused with an exception and the 4 stays. An
    // unknown stat, by contrast, just returns false.
    EXPECT_THROW(UserData::SetStat(kSecret, 1.5f), platform::InvalidCastError);
    EXPECT_TRUE(UserData::AddStat(kSpeed, 0.25f));
    EXPECT_FALSE(UserData::SetStat("Nothing", 1));
    EXPECT_EQ(UserData::GetStatName(999), "N/A");

    UserData::CreateOfflineUserIdIfNotExists();
    const auto ids = std::pair(UserData::UserId(), UserData::ProfileId());
    EXPECT_THAT(ids.second, testing::MatchesRegex("[A-Z0-9]{6}"));
    Restart();
    // With an id already saved this call changes nothing, so the same pair comes back after the
    // restart.
    UserData::CreateOfflineUserIdIfNotExists();
    EXPECT_EQ(std::pair(UserData::UserId(), UserData::ProfileId()), ids);
    EXPECT_EQ(UserData::Stat(kSecret), 4);
    EXPECT_EQ(UserData::Stat("Speed"), 1.75f);
}

using SocialTest = PlayerFixture;

TEST_F(SocialTest, EachInviteRewardIsClaimedOnceAndChangesAreTold) {
    UseCloud();
    Restart();
    int notices = 0;
    UserSocialData::Ins()->Subscribe("", {NoOwner, [&notices] { ++notices; }}, false);
    UserSocialData::SetInviteCount(3);
    UserSocialData::SetInviteCount(3);
    for (const int required : {5, 5, 10}) UserSocialData::Ins()->AddClaimedInviteRewards(required);
    // Repeats are not told: the first count of 3, the first claim of 5 and the claim of 10 make
    // three notices.
    EXPECT_EQ(notices, 3);
    EXPECT_FALSE(UserSocialData::Ins()->CanClaimInviteReward(5));
    // The invite count is 3 and a reward for 20 can still be claimed, so this call looks at
    // whether the reward was claimed and not at whether it was earned.
    EXPECT_TRUE(UserSocialData::Ins()->CanClaimInviteReward(20));
    Restart();
    EXPECT_EQ(UserSocialData::InviteCount(), 3);
    EXPECT_FALSE(UserSocialData::Ins()->CanClaimInviteReward(10));
}

using CurrencyTest = PlayerFixture;

TEST_F(CurrencyTest, EventsTellTheClampedChange) {
    std::vector<double> changes;
    const auto note = [&](Currency& currency) { changes.push_back(currency.Modifier()); };
    UserCurrency::Ins()->OnCurrencyAdded.Add(NoOwner, note);
    UserCurrency::Ins()->OnCurrencyUsed.Add(NoOwner, note);
    // From 95 with a cap of 100: 0 changes nothing, 10 is cut to 5, the next 10 to nothing, -130
    // to -100, and 2.5 fits. Changes cut to zero raise no event.
    for (const double value : {0.0, 10.0, 10.0, -130.0, 2.5}) UserCurrency::Get("Gold")->AddValue(value);

    EXPECT_THAT(changes, ElementsAre(5, -100, 2.5));
    // The balance of 2.5 is reported without its fraction.
    EXPECT_EQ(platform::Service<platform::LocalAnalytics>().UserProperties().At("balance_Gold"), "2");
    // Passing false leaves the change unsaved, so the kill loses this 1, while the 2.5 added
    // before it had already been written.
    UserCurrency::Get(kGold)->AddValue(1, false);
    Kill();
    Start();
    EXPECT_EQ(UserCurrency::Get(kGold)->Value(), 2.5);
}

TEST_F(CurrencyTest, RegrowthCatchesUp) {
    // A point takes 600 seconds. Time past due is divided by that: 1500 gives 2 points with 300
    // left over, so the next is due in 600 - 300 = 300. Being 100 late still gives one point and
    // starts a full wait. At the cap of 20 no new wait begins, so the last row stays at -1500.
    const auto energy = UserCurrency::Get(kEnergy);
    for (const auto [from, overdue, to, next] :
         {std::array{15, 100, 16, 600}, {15, 1500, 17, 300}, {15, 1200, 17, 600}, {19, 1500, 20, -1500}}) {
        // Filling up first and then spending starts a new wait of 600 seconds for each row.
        energy->SetValue(20);
        energy->AddValue(from - 20);
        clock->Advance(TimeSpan::FromSeconds(600 + overdue));
        energy->UpdateGrow();
        EXPECT_EQ(energy->Value(), to) << overdue;
        EXPECT_EQ(energy->LastSeconds(), next) << overdue;
    }
}

TEST_F(CurrencyTest, RegrowthKeepsWhatWasSpentWhileTheServerAnswered) {
    UseServerTimers();
    const auto energy = UserCurrency::Get(kEnergy);
    energy->AddValue(-5);
    RunSeconds(0.2);
    RunLongFrame(700);
    energy->UpdateGrow();
    // Spent while the server's answer to UpdateGrow() is still on its way. The grown point is
    // added to the current value: 20 - 5 - 10 + 1 = 6. Writing back a total worked out before the
    // spending would lose the 10.
    energy->AddValue(-10);
    RunSeconds(0.2);
    EXPECT_EQ(energy->Value(), 6);
    EXPECT_NEAR(energy->LastSeconds(), 600, 1);
}

using TimerTest = PlayerFixture;

TEST_F(TimerTest, BothModesFollowTheCalendar) {
    for (const bool onServer : {false, true}) {
        if (onServer) UseServerTimers();
        SynchronizableTime timer(5);
        // The expected time is fixed before Finish() runs the update, so the tolerance of 0.2
        // seconds leaves room for the time an answer takes.
        const auto expectAt = [&](Task<> update, DateTime expected) {
            Finish(update);
            EXPECT_NEAR((timer.LocalTime() - expected).TotalSeconds(), 0, 0.2) << onServer << expected.ToString();
        };
        expectAt(timer.UpdateTimeBySecond("key", 30), DateTime::Now().AddSeconds(30));
        clock->Advance(TimeSpan::FromSeconds(0.3));
        // Of the 30 seconds 29.7 remain, and they count as 29 whole ones: 29 + 60 = 89.
        expectAt(timer.AddTimeBySecond("key", 60), DateTime::Now().AddSeconds(89));
        // The clock stands on 12 March 2031. Days, weeks and months are counted from the start of
        // that day, so two weeks end on the 26th and one month on 12 April.
        expectAt(timer.UpdateTimeByDay("key", 1), {2031, 3, 13});
        expectAt(timer.UpdateTimeByWeek("key", 2), {2031, 3, 26});
        expectAt(timer.UpdateTimeByMonth("key", 1), {2031, 4, 12});
    }
}

TEST_F(TimerTest, AServerAnswerIsTrustedForFiveSeconds) {
    UseServerTimers();
    SynchronizableTime timer(5);
    EXPECT_EQ(timer.GetTime("key").Result(), DateTime::Today());
    clock->Advance(TimeSpan::FromSeconds(4.9));
    // At 4.9 seconds the earlier answer is still used and the task is done at once. At 5 seconds
    // it has expired, so the next call is run to its end with Finish().
    EXPECT_TRUE(timer.GetTime("key").IsDone());
    clock->Advance(TimeSpan::FromSeconds(0.1));
    Finish(timer.GetTime("key"));
    timer.SetLocalTime({});
    // A timer without a time gives -1 instead of a difference from the empty date.
    EXPECT_EQ(timer.DiffSeconds(), -1);
}

using InventoryTest = PlayerFixture;

TEST_F(InventoryTest, AmountsStayWithinTheirBounds) {
    std::vector<int> changes;
    const auto note = [&](auto&, int change) { changes.push_back(change); };
    UserInventory::Ins()->onItemAdded.Add(NoOwner, note);
    UserInventory::Ins()->onItemRemoved.Add(NoOwner, note);
    UserInventory::Ins()->OnChestKeyUpdated.Add(NoOwner, note);
    // The potion starts at 1 and is capped at 4, so 10 adds 3, 0 is not reported, and -9 takes the
    // 4 that are there.
    for (const int value : {10, 0, -9}) UserInventory::Find(kPotion)->AddAmount(value);
    // Chest keys stop at 0 as well, but unlike items they do report a change of 0.
    for (const int value : {1, -2, 0}) UserInventory::FindOrCreateChestKey(kChest)->AddAmount(value);
    EXPECT_THAT(changes, ElementsAre(3, -4, 1, -1, 0));
}

TEST_F(InventoryTest, DistinctItemsAreFoundAgainByTheirValues) {
    EXPECT_FALSE(UserInventory::Find(kSword));
    // The first sword takes the detail id as its own id; later variants need a drawn one.
    EXPECT_EQ(UserInventory::FindOrCreate(kSword, {}, {DistinctEnum(1, 2)})->Id(), kSword);

    // The first number drawn belongs to the potion already, so it is skipped: the sword with power
    // 1 becomes 700 and the one with power 2 becomes 800.
    random->nextInts = {kPotion, 700, 800};
    UserInventory::FindOrCreate(kSword, {DistinctStat(kPower, 1)})->AddAmount(3);
    UserInventory::FindOrCreate(kSword, {DistinctStat(kPower, 2)});
    Restart();
    EXPECT_EQ(UserInventory::Find(kPotion)->DetailId(), kPotion);
    EXPECT_EQ(UserInventory::FindOrCreate(kSword, {DistinctStat(kPower, 1)})->Amount(), 3);
    EXPECT_EQ(UserInventory::FindByDetail(kSword, {DistinctStat(kPower, 2)})->Id(), 800);

    UserInventory::Create(kSword, 800);
    EXPECT_EQ(TakeErrors("Item with Id 800 exists"), 1);
    // Creating with a taken id logs an error, and the item with power 2 can no longer be found by
    // its values.
    EXPECT_FALSE(UserInventory::FindByDetail(kSword, {DistinctStat(kPower, 2)}));
    EXPECT_EQ(UserInventory::FindAll()->size(), 4u);
    UserInventory::RemoveAll();
    EXPECT_FALSE(UserInventory::Find(700));
    EXPECT_EQ(ErrorOf([] { UserInventory::Create(5); }), "Can not FindOrCreate. ItemDetailId 5 is not exist in assets");
}

class CoreHubTest : public PlayerFixture {
protected:
    void LogIn() {
        CoreHandler::Ins()->Init();
        Finish(CoreHandler::Ins()->DoLogin());
    }
};

TEST_F(CoreHubTest, CountsLoginDaysAtMidnightAndOnResume) {
    for (const bool onServer : {false, true}) {
        LocalData::DeleteAll();
        Restart();
        if (onServer) UseServerTimers();
        CoreHandler::Ins();
        // Resuming before the login must not count a day, so the count is still 0 here.
        App().SetPaused(true);
        App().SetPaused(false);
        EXPECT_EQ(UserData::LoginDay(), 0);
        LogIn();
        EXPECT_EQ(UserData::LoginDay(), 1);

        // Stops one second short of midnight. The 2 seconds that follow cross it while the app is
        // running, which counts the second day.
        RunLongFrame(UserData::SecondsForNextDay() - 1);
        EXPECT_EQ(UserData::LoginDay(), 1);
        RunSeconds(2);
        EXPECT_EQ(UserData::LoginDay(), 2);

        App().SetPaused(true);
        // From just after midnight, 2.5 days cross two midnights. The return counts as one login
        // day, making 3, and the single day skipped in between is the offline day.
        clock->Advance(TimeSpan::FromDays(2.5));
        App().SetPaused(false);
        RunSeconds(0.3);
        EXPECT_EQ(UserData::LoginDay(), 3);
        EXPECT_EQ(UserData::OfflineDay(), 1);

        Restart();
        // A second login on the same day leaves the count alone.
        LogIn();
        EXPECT_EQ(UserData::LoginDay(), 3);
        EXPECT_FALSE(UserData::FirstLoginDay());
    }
}

TEST_F(CoreHubTest, TurnsCurrencyChangesIntoActionsAndTicksRegrowth) {
    LogIn();
    std::vector<ActionData> actions;
    CoreHandler::OnGameActionEvent->Add(NoOwner, [&](ActionData action) { actions.push_back(action); });
    UserCurrency::Get(kEnergy)->AddValue(-2);
    UserCurrency::Get(kToken)->AddValue(1e12);
    RunLongFrame(601);
    RunSeconds(1);
    // Energy goes from 20 to 18 and regrows to 19. The regrown point raises no action, so the list
    // below has just the spending and the gain.
    EXPECT_EQ(UserCurrency::Get(kEnergy)->Value(), 19);
    EXPECT_THAT(actions, ElementsAre(ActionData(1980997796, kEnergy), ActionData(1980997797, kToken)));
}

TEST_F(CoreHubTest, AHugeGainReachesItsQuestWhole) {
    // The quest requires the action that a currency gain raises. The cap of 1e30 keeps the
    // currency itself from cutting the amounts, so any limit seen is that of the quest's progress.
    Define("QuestAsset", R"("groups": [{"id": 801}],
        "datas": [{"id": 1, "groupId": 801, "require": {"action": {"id": 1980997797}}}])");
    Define("GameDefinitionAsset", R"("currencies": [{"id": 23, "name": "Token", "maxValue": 1e30}])");
    Restart();
    LogIn();
    UserCurrency::Get(kToken)->AddValue(1e12);
    EXPECT_EQ(UserQuest::Ins()->Find(1)->Progress().value, 1'000'000'000'000);
    UserCurrency::Get(kToken)->AddValue(1e25);
    // The sum is beyond a 64-bit integer, so progress stops at the largest value instead of
    // overflowing.
    EXPECT_EQ(UserQuest::Ins()->Find(1)->Progress().value, std::numeric_limits<std::int64_t>::max());
}

TEST_F(CoreHubTest, LevelsFollowTheirProgressAndUnlockContent) {
    LogIn();
    std::size_t unlocked = 0;
    UserInventory::Ins()->onItemsUnlocked.Add(NoOwner,
                                              [&](const UserInventory::List<>& items) { unlocked += items.size(); });
    UserData::SetStat(kExp, 100);
    EXPECT_EQ(UserData::Stat(kLevel), 1);
    EXPECT_TRUE(UserInventory::Find(kRelic)->Locked());
    // Levels use up their experience: 301 pays 300 for the two steps from level 1 to 3 and leaves
    // 1.
    UserData::SetStat(kExp, 301);
    EXPECT_EQ(UserData::Stat(kLevel), 3);
    EXPECT_EQ(UserData::Stat(kExp), 1);
    EXPECT_EQ(unlocked, 1u);
    EXPECT_TRUE(UserData::Ins()->FindFeature(31)->Unlocked());
    EXPECT_TRUE(UserData::Ins()->FindFeature(32)->Locked());

    // Ranks do not use up trophies and can fall again, from 3 at 95 to 2 at 60. Rank 2 is then
    // held: a drop to 10 is lifted to 50 and the rank stays.
    for (const auto [total, rank, kept] : {std::array{95, 3, 95}, {60, 2, 60}, {10, 2, 50}}) {
        UserData::SetStat(kTrophies, total);
        EXPECT_EQ(UserData::Stat(kRank), rank);
        EXPECT_EQ(UserData::Stat(kTrophies), kept);
    }
}

class GrantTest : public PlayerFixture {
protected:
    static RewardDetail Reward(std::string_view json) {
        return platform::FromJson<RewardDetail>(JsonValue::Parse(json), platform::Strictness::Authored);
    }
};

TEST_F(GrantTest, GrantsWhatItCanAndSavesItAtOnce) {
    // Content id 5 has no definition in any of the four kinds, so those entries are logged and
    // skipped while the rest of the reward is still granted.
    const RewardDetail reward = Reward(R"({
        "chests": [{"contentId": 5, "amount": 1}, {"contentId": 61, "amount": 1, "useKey": true}, {"contentId": 61, "amount": 1}],
        "currencies": [{"contentId": 5, "amount": 1}, {"contentId": 21, "amount": 1}],
        "items": [{"contentId": 5, "amount": 1}, {"type": "Random", "contentId": 5, "amount": 1}, {"type": "Random", "contentId": 91, "amount": 1},
                  {"contentId": 41, "amount": 1, "probability": 0}, {"contentId": 42, "amount": 1}],
        "stats": [{"contentId": 5, "value": 1}, {"contentId": 10, "value": 5, "applyType": "Override"},
                  {"contentId": 14, "value": 5, "applyType": "Addition"}]})");
    // A multiplier of 0 grants nothing and yields a null result.
    EXPECT_EQ(RewardConsumer::ConsumeReward(reward, 0), nullptr);
    EXPECT_EQ(RewardConsumer::ConsumeReward(reward, 3)->list.size(), 6u);
    EXPECT_EQ(TakeErrors("Can not "), 6);

    // A kill skips the save on quitting, so the amounts below were written by ConsumeReward()
    // itself.
    Kill();
    Start();
    EXPECT_EQ(UserInventory::FindChestKey(kChest)->Amount(), 3);
    EXPECT_EQ(UserCurrency::Get(kToken)->Value(), 3);
    EXPECT_EQ(UserCurrency::Get(kGold)->Value(), 98);
    // The potion entry has a probability of 0, so the starting amount of 1 is unchanged.
    EXPECT_EQ(UserInventory::Find(kPotion)->Amount(), 1);
    EXPECT_EQ(UserInventory::Find(kSword)->Amount(), 3);
    // The multiplier applies before the type does: 5 x 3 = 15 replaces the level, while for the
    // rank 15 is added to its 1 and gives 16.
    EXPECT_EQ(UserData::Stat(kLevel), 15);
    EXPECT_EQ(UserData::Stat(kRank), 16);
}

TEST_F(GrantTest, ALoneChestIsOpenedAndItsResultCanBeReplayed) {
    std::vector<std::string> events;
    CoreHandler::OnGameActionEvent->Add(NoOwner,
                                        [&](ActionData action) { events.push_back(std::to_string(action.id)); });
    RewardConsumer::onChestOpened->Add(NoOwner, [&] { events.emplace_back("opened"); });
    RewardConsumer::onRewardConsumed->Add(NoOwner, [&] { events.emplace_back("consumed"); });

    const ConsumedRewards* result =
        RewardConsumer::ConsumeReward(Reward(R"({"chests": [{"contentId": 61, "amount": 1}]})"), 2);
    // A reward that is just a chest is announced as opened, without the "consumed" event.
    EXPECT_THAT(events, ElementsAre("234417996", "opened"));
    EXPECT_EQ(result->source_content, "Wooden");
    // Replaying a result grants the same contents again without a multiplier: 2 tokens from the
    // two chests become 4. The swords and experience below double in the same way, from 2 to 4 and
    // from 7 to 14.
    RewardConsumer::ConsumeReward(*result);
    EXPECT_EQ(UserCurrency::Get(kToken)->Value(), 4);

    const ConsumedRewards granted = *RewardConsumer::ConsumeReward(
        Reward(R"({"items": [{"contentId": 42, "amount": 2}], "stats": [{"contentId": 11, "value": 7}]})"), 1);
    RewardConsumer::ConsumeReward(granted);
    EXPECT_EQ(UserInventory::Find(kSword)->Amount(), 4);
    EXPECT_EQ(UserData::Stat(kExp), 14);
}

TEST_F(GrantTest, TooltipsGoToTheSlotOfTheirKind) {
    std::vector<std::string> shown;
    *Tooltip::requestChestTooltip = {NoOwner,
                                     [&](Ref<SceneObject>, const ChestDetail& chest) { shown.push_back(chest.name); }};
    const RewardDetail reward = Reward(
        R"({"chests": [{"contentId": 61, "amount": 1}, {"contentId": 5, "amount": 1}], "items": [{"contentId": 41, "amount": 1}]})");
    // Just the chest slot is filled. The item entry finds no receiver and shows nothing, and the
    // chest with the unknown id is logged without calling the slot.
    for (const auto& entry : reward.rewards()) Tooltip::ShowReward({}, entry);
    EXPECT_THAT(shown, ElementsAre("Wooden"));
    EXPECT_TRUE(Logged("Try Request show chest tooltip but can not find chest detail id 5"));
}

} // namespace
} // namespace kessor
