/*
 * Runs the leaderboard scene and the rank-up animation frame by frame against a server whose
 * answers a test can hold, release or replace, and checks what the screen shows. The first fixture
 * loads the scene and keeps references to its lists. Its tests often load data through Leaderboard
 * beforehand, so that the screen finds it in the client's cache. The second fixture first gives
 * the client an old rank and the service a new one with Rise, then builds the animation with
 * Prepare. Answers take frames to arrive, so tests wait for a state before they judge it.
 */
#include "Platform/Canvas/CanvasGroup.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Scene/Scene.h"
#include "Tests/_Core/Leaderboard/ServiceFixture.h"
#include "_Core/Scripts/Leaderboard/Leaderboard.h"
#include "_Core/Scripts/Leaderboard/UI/LeaderboardLists.h"
#include "_Core/Scripts/Leaderboard/UI/RankUpAnimController.h"
#include "_Core/Scripts/Leaderboard/UI/UICenterLeaderboard.h"

#include <map>

namespace {

using kessor::Leaderboard;
using testing::ElementsAre;
using enum kessor::LeaderboardTimespan;

constexpr auto board = "dragons";

template <class T>
Ref<T> Find() {
    // Inactive objects count too, because tests look up lists here that they only switch on later.
    return platform::Scene::FindFirst<T>(platform::Inactive::Include);
}

class LeaderboardScreens : public ServiceFixture {
protected:
    void Open() {
        platform::Scene::Load("Leaderboard");
        RunFrames(2);
        top = Find<kessor::UITopLeaderboardList>();
        range = Find<kessor::UIRangeLeaderboardList>();
        center = Find<kessor::UICenterLeaderboard>();
        mine = Find<kessor::UIMyLeaderboardRecord>();
    }

    bool Holds(const kessor::PagedLeaderboardList& list, int rows) {
        return WaitFor([&] { return list.ItemCount() == rows; });
    }

    Ref<kessor::UITopLeaderboardList> top;
    Ref<kessor::UIRangeLeaderboardList> range;
    Ref<kessor::UICenterLeaderboard> center;
    Ref<kessor::UIMyLeaderboardRecord> mine;
};

TEST_F(LeaderboardScreens, TheTopListPagesWithOnlyItsVisibleRowsAlive) {
    Open();
    // A jump to the last row asks for the next page. The loop runs from 25 to 475 rows, which
    // makes 19 jumps and so the 19 requests for more that are counted below.
    for (int rows = 25; rows < 500; rows += 25) {
        ASSERT_TRUE(Holds(*top, rows));
        top->JumpTo(rows - 1);
    }
    ASSERT_TRUE(Holds(*top, 500));
    for (int i = 0; i < 500; ++i) ASSERT_EQ(top->Scores()[i]->Rank(), i + 1);
    // The last jump went to index 474, which is rank 475, and the page added after it must not
    // move the view.
    EXPECT_TRUE(Sees("475"));
    EXPECT_LE(top->Content()->Object().ChildCount(), 10);
    EXPECT_EQ(Asked("/leaderboard/top"), 1);
    EXPECT_EQ(Asked("/leaderboard/more"), 19);

    // A list that is switched off keeps its old rows when the period changes and loads the new
    // ones once it is switched on again.
    top->Object().SetActive(false);
    top->SetTimeSpan(Weekly);
    EXPECT_EQ(top->ItemCount(), 500);
    top->JumpTo(0);
    top->Object().SetActive(true);
    // The service writes the period it answered for into the metadata, and Weekly is 2.
    EXPECT_TRUE(WaitFor([&] { return top->Scores().at(0)->Metadata() == R"({"span":2})"; }));
}

TEST_F(LeaderboardScreens, TheChosenBoardAndPeriodAreMarked) {
    Open();
    // The buttons of a row that do not wear the plain look of the others.
    const auto marked = [](const char* row) {
        std::vector<std::string> names;
        const auto buttons = platform::Scene::Find("Canvas")->FindChild(row)->FindAllInChildren<platform::Image>();
        for (const auto& button : buttons) {
            if (!platform::Contains(button->GetSprite()->Path(), "cream")) names.push_back(button->Object().Name());
        }
        return names;
    };
    EXPECT_THAT(marked("Window/Panel/Content/Boards"), ElementsAre("Top"));
    EXPECT_THAT(marked("Window/Panel/Content/Periods"), ElementsAre("Today"));
    Press("Near me");
    Press("Week");
    // The second press shows that choosing the marked period again does not unmark it.
    Press("Week");
    EXPECT_TRUE(center->Object().IsActive());
    EXPECT_THAT(marked("Window/Panel/Content/Boards"), ElementsAre("Near me"));
    EXPECT_THAT(marked("Window/Panel/Content/Periods"), ElementsAre("Week"));
}

TEST_F(LeaderboardScreens, TheRangeListEndsWithItsRangeAndIgnoresAnEmptyOne) {
    Open();
    range->Object().SetActive(true);
    // The range holds the scores from 50,000 to 50,590 in steps of ten, so 60 rows: two pages of
    // 25 and a short one of 10. The short page ends the range, and the last jump asks for nothing.
    for (const int rows : {25, 50, 60}) {
        ASSERT_TRUE(Holds(*range, rows));
        range->JumpTo(rows - 1);
    }
    EXPECT_EQ(range->Scores().back()->Value(), 50'000U);
    EXPECT_EQ(Asked("/leaderboard/range-scores"), 3);

    // The listener fails the test as soon as a load begins, so the empty range must be turned away
    // before that.
    range->OnScoresPreLoad.Add(NoOwner, [] { ADD_FAILURE(); });
    range->SetScoreRange(0, 0);
}

TEST_F(LeaderboardScreens, AnswersForAPeriodThatWasLeftAreNotShown) {
    // The weekly answers are cached before the server is held. The screen can then show them while
    // the requests it made on opening still hang.
    Finish(Leaderboard::LoadTopScores(board, Weekly));
    Finish(Leaderboard::LoadMyScore(board, Weekly));
    Hold("/");
    Open();
    center->Object().SetActive(true);
    int loads = 0;
    top->OnScoresLoaded.Add(NoOwner, [&] { ++loads; });
    center->OnScoresLoaded.Add(NoOwner, [&] { ++loads; });
    EXPECT_FALSE(mine->Object().IsActive());

    Press("Week");
    server.Release();
    // The four loads are counted over both lists together. After them the lists and the own row
    // must all carry the 2 of Weekly, whatever else was released.
    ASSERT_TRUE(WaitFor([&] { return loads == 4; }));
    EXPECT_EQ(top->Scores().at(0)->Metadata(), R"({"span":2})");
    EXPECT_EQ(center->List().at(0)->Metadata(), R"({"span":2})");
    EXPECT_EQ(mine->LeaderboardScore()->Metadata(), R"({"span":2})");
}

TEST_F(LeaderboardScreens, ALatePageIsNotAppendedToAnotherPeriod) {
    Finish(Leaderboard::LoadTopScores(board, Weekly));
    // This is the client's own entry for the day. Its growth to 50 rows tells that the late page
    // has arrived, which the list itself must not show.
    const auto daily = Finish(Leaderboard::GetLeaderboardAsync(board, Daily));
    Open();
    top->JumpTo(24);
    // The view goes back to the top, so that the weekly rows do not ask for their own next page at
    // once and blur the count of 25.
    top->JumpTo(0);
    top->SetTimeSpan(Weekly);
    ASSERT_TRUE(WaitFor([&] { return daily->Scores().size() == 50; }));
    EXPECT_EQ(top->ItemCount(), 25);

    top->JumpTo(24);
    EXPECT_TRUE(Holds(*top, 50));
}

TEST_F(LeaderboardScreens, ALatePageIsNotAppendedToAnotherRange) {
    Open();
    range->Object().SetActive(true);
    ASSERT_TRUE(Holds(*range, 25));
    // Scores are multiples of ten, so 10 to 30 has three rows. They are cached first, so the
    // change of range can take effect before the late page comes.
    Finish(Leaderboard::LoadScoresByRange(board, 10, 30));
    range->JumpTo(24);
    range->SetScoreRange(10, 30);
    // Asking for the old range again returns its cached rows, and 50 of them mean that the late
    // page is in.
    ASSERT_TRUE(WaitFor([] { return Leaderboard::LoadScoresByRange(board, 50'000, 50'590).Result().size() == 50; }));
    EXPECT_EQ(range->ItemCount(), 3);
}

TEST_F(LeaderboardScreens, ARangeSetWithoutReloadingAddsNothingToTheOldRows) {
    Open();
    range->Object().SetActive(true);
    ASSERT_TRUE(Holds(*range, 25));
    Finish(Leaderboard::LoadScoresByRange(board, 10, 1'000));
    // With false the old rows stay, although the list now stands for another range. The jump then
    // fetches a page of the new range, which grows in the cache but must not join the old rows.
    range->SetScoreRange(10, 1'000, false);
    range->JumpTo(24);
    ASSERT_TRUE(WaitFor([] { return Leaderboard::LoadScoresByRange(board, 10, 1'000).Result().size() == 50; }));
    EXPECT_EQ(range->ItemCount(), 25);
}

TEST_F(LeaderboardScreens, AFailedLoadEmptiesTheListsAndHidesTheOwnRow) {
    Open();
    center->Object().SetActive(true);
    // The lists have to be filled first, or their being empty later would prove nothing.
    ASSERT_TRUE(WaitFor([&] { return top->ItemCount() == 25 && center->List().size() == 5; }));
    server.Answer("/leaderboard", R"({"code": 1})");
    Press("Week");
    EXPECT_TRUE(WaitFor([&] { return top->ItemCount() == 0 && center->List().empty(); }));
    EXPECT_FALSE(mine->Object().IsActive());
}

TEST_F(LeaderboardScreens, ARowWithoutACanvasGroupCannotBeBlanked) {
    // A holder made on its own has no canvas group, and must log one error rather than fail on it.
    kessor::LeaderboardViewHolder().SetEmpty();
    EXPECT_EQ(TakeErrors("CanvasGroup is missing"), 1);
}

TEST_F(LeaderboardScreens, TheOwnRowShowsWhateverRowCountCameFirst) {
    // A load of nine rows for another board comes first and must not keep the own row from
    // appearing.
    Finish(Leaderboard::LoadCenterScores("another", Daily, 9));
    Open();
    ASSERT_TRUE(WaitFor([&] { return mine->Object().IsActive(); }));
    // Rank 5,000 of 10,000 has the score (10,001 - 5,000) * 10 = 50,010.
    EXPECT_TRUE(Sees("50010"));

    mine->SetTimeForm(kessor::LeaderboardTimeForm::Last);
    // The player has no score in the previous period, so the row hides once that answer is in.
    Finish(Leaderboard::LoadMyLastScore(board, Daily));
    EXPECT_FALSE(mine->Object().IsActive());

    server.Answer("/leaderboard/center", R"({"scores": [{"userId": "me", "rank": 7}]})");
    mine->SetTimeSpan(Weekly);
    ASSERT_TRUE(WaitFor([&] { return mine->Object().IsActive(); }));
    EXPECT_EQ(mine->LeaderboardScore()->Rank(), 7);
}

TEST_F(LeaderboardScreens, AScreenThatClosesLeavesItsLoadsToTheClient) {
    Hold("/");
    Open();
    // This load shares the request that the screen has already made. Destroying the canvas must
    // not cancel it for the others who wait.
    const auto waiter = Leaderboard::LoadTopScores(board, Daily);
    platform::Scene::Find("Canvas")->DestroyNow();
    server.Release();
    EXPECT_EQ(Finish(waiter).size(), 25U);
    EXPECT_NE(Finish(Leaderboard::LoadMyScore(board, Daily)), nullptr);
}

class RankUpAnimation : public ServiceFixture {
protected:
    /// The client sees the old rank, and a submission then makes it ask again.
    void Rise(int rowCount, int from, int to) {
        // The order matters: the old rank has to be cached before the submission, which drops it
        // from the cache and keeps it as the last known one. The service is filled again
        // afterwards, so the submitted zero does not count.
        service->Fill(rowCount, from);
        Finish(Leaderboard::LoadMyScore(board, Daily));
        Finish(Leaderboard::SubmitScoreAsync(board, 0));
        service->Fill(rowCount, to);
    }

    void Prepare(const std::function<void()>& adjust = [] {}) {
        // The former canvas goes first, or Find could return its controller instead of the new
        // one.
        if (canvas) canvas->DestroyNow();
        canvas =
            Build(R"({"base": "ui/Canvas", "children": [{"name": "RankUp", "base": "prefabs/leaderboard/RankUp"}]})");
        anim = Find<kessor::RankUpAnimController>();
        ready = starts = steps = ends = 0;
        anim->OnReadyDone.Add(NoOwner, [this] { ++ready; });
        anim->OnStart.Add(NoOwner, [this] { ++starts; });
        anim->OnRankStep.Add(NoOwner, [this] { ++steps; });
        anim->OnEnded.Add(NoOwner, [this] { ++ends; });
        // The adjustment and the listeners are in place before any frame runs, so the controller
        // starts with them.
        adjust();
        // A failed assertion leaves only this method, and the calling test goes on.
        ASSERT_TRUE(WaitFor([this] { return ready > 0; }));
    }

    /// The ranks on the screen from the top down; the overlay's is negative.
    std::vector<int> Ranks() const {
        // Height grows upwards, so the greatest comes first. Heights are rounded so that two rows
        // in nearly the same place share a key, and the second is reported as an overlap.
        std::map<float, int, std::greater<>> byHeight;
        for (const auto& row : canvas->FindAllInChildren<kessor::UILeaderboardRecord>()) {
            // Blanked rows stay in the tree with an alpha of zero and are not on the screen.
            if (row->Object().Get<platform::CanvasGroup>()->Alpha() == 0) continue;
            const float height = std::round(row->Rectangle().WorldRect().Center().y);
            const int rank = row->LeaderboardScore()->Rank();
            EXPECT_TRUE(byHeight.emplace(height, row == anim->myScore ? -rank : rank).second) << "two rows overlap";
        }
        std::vector<int> ranks;
        for (const auto& [height, rank] : byHeight) ranks.push_back(rank);
        return ranks;
    }

    /// The scores on the screen from the top down, the overlay's among them.
    std::vector<std::uint64_t> Scores() const {
        // Several rows may stand at the same height here, since the overlay passes the others in
        // mid-climb.
        std::multimap<float, std::uint64_t, std::greater<>> byHeight;
        for (const auto& row : canvas->FindAllInChildren<kessor::UILeaderboardRecord>()) {
            if (row->Object().Get<platform::CanvasGroup>()->Alpha() == 0) continue;
            byHeight.emplace(row->Rectangle().WorldRect().Center().y, row->LeaderboardScore()->Value());
        }
        std::vector<std::uint64_t> scores;
        for (const auto& [height, score] : byHeight) scores.push_back(score);
        return scores;
    }

    Ref<SceneObject> canvas;
    Ref<kessor::RankUpAnimController> anim;
    int ready = 0;
    int starts = 0;
    int steps = 0;
    int ends = 0;
};

// Though the real rise is one rank, the climb is drawn out: the overlay starts at 117 and takes 17
// steps to reach 100.
TEST_F(RankUpAnimation, ASmallRiseScrollsSeventeenRanks) {
    Rise(10'000, 101, 100);
    Prepare();
    EXPECT_THAT(Ranks(), ElementsAre(114, 115, 116, -117));
    RunSeconds(4);
    EXPECT_THAT(Ranks(), ElementsAre(98, 99, -100, 101));
    EXPECT_THAT((std::array{ready, starts, steps, ends}), ElementsAre(1, 1, 17, 1));
}

TEST_F(RankUpAnimation, AGreatRiseIsCappedAndCanWaitToBePlayed) {
    Rise(10'000, 600, 100);
    // With manual play the climb is made ready but shows no row until it is played.
    Prepare([this] { anim->manualPlay = true; });
    RunSeconds(2);
    EXPECT_TRUE(anim->HaveRankUp());
    EXPECT_TRUE(Ranks().empty());

    anim->PlayRankUpAnimation();
    // The second call must not start it again. The climb begins at 297 instead of 600, which is
    // the cap on a great rise.
    anim->PlayRankUpAnimation();
    EXPECT_EQ(Ranks().back(), -297);
    RunSeconds(4);
    EXPECT_EQ(starts, 1);
}

TEST_F(RankUpAnimation, AClimbWithinSightSwapsTheRows) {
    Rise(50, 50, 49);
    Prepare();
    EXPECT_THAT(Ranks(), ElementsAre(47, 48, 49, -50));
    RunSeconds(3);
    EXPECT_THAT(Ranks(), ElementsAre(47, 48, -49, 50));
    // No scrolling is needed, so OnStart is not raised and there is a single step.
    EXPECT_THAT((std::array{starts, steps, ends}), ElementsAre(0, 1, 1));

    Rise(6, 5, 1);
    Prepare();
    // Only four rows fit and rank 1 must be among them, so the player starts at 4 and not at the
    // old rank 5.
    EXPECT_THAT(Ranks(), ElementsAre(1, 2, 3, -4));
    RunSeconds(3);
    EXPECT_THAT(Ranks(), ElementsAre(-1, 2, 3, 4));
}

/// While a long climb scrolls, the overlay's rank may lag or lead the rows beside it by one at the most.
void ExpectTheCountInStep(const std::vector<int>& ranks, int frame) {
    const auto overlay = std::ranges::find_if(ranks, [](int rank) { return rank < 0; });
    if (overlay == ranks.end()) return;
    // With 99 above it the overlay may show 98 or more, and with 101 below it 102 or less.
    if (overlay != ranks.begin()) EXPECT_GE(-*overlay, overlay[-1] - 1) << "frame " << frame;
    if (overlay + 1 != ranks.end()) EXPECT_LE(-*overlay, overlay[1] + 1) << "frame " << frame;
}

TEST_F(RankUpAnimation, TheScoresStayInOrderOnEveryFrameOfTheClimb) {
    // A scrolling climb, short and capped, and two within sight.
    for (const auto& [rowCount, from, to] :
         {std::tuple(10'000, 800, 300), std::tuple(10'000, 101, 100), std::tuple(50, 50, 49), std::tuple(6, 5, 1)}) {
        Rise(rowCount, from, to);
        Prepare();
        std::vector<std::uint64_t> scores;
        // The frame runs in the loop's last clause, so the state before the first frame is checked
        // as well.
        for (int frame = 0; frame < 4 * 60; ++frame, RunFrames()) {
            scores = Scores();
            // The two small boards swap rows in place and have no scrolling count to compare.
            if (rowCount > 50) ExpectTheCountInStep(Ranks(), frame);
            ASSERT_TRUE(std::ranges::is_sorted(scores, std::greater<>()))
                << "a rise from " << from << " to " << to << ", frame " << frame << ": "
                << testing::PrintToString(scores);
        }
        // After the rise from 800 to 300 the score is (10,001 - 300) * 10 = 97,010. Two of them
        // would mean that the overlay and a row in the list both show the player.
        EXPECT_EQ(std::ranges::count(scores, (rowCount + 1 - to) * 10), 1)
            << "the player's own score, once, after a rise from " << from << " to " << to;
    }
}

TEST_F(RankUpAnimation, AnUnknownOldRankCountsAsTheEndOfTheBoard) {
    service->Fill(60, 20);
    Prepare();
    // No rank was loaded before, so the climb starts from the last of the 60 rows.
    EXPECT_EQ(Ranks().back(), -60);
}

TEST_F(RankUpAnimation, WithoutARiseOrRowsItHidesItself) {
    Rise(100, 40, 40);
    Prepare();
    EXPECT_FALSE(anim->Object().IsActive());
    // Switching it on makes it look again, and it hides within the same call. That is the second
    // time it reports being ready.
    anim->Object().SetActive(true);
    EXPECT_FALSE(anim->Object().IsActive());
    EXPECT_EQ(ready, 2);

    Rise(100, 40, 0);
    Prepare([this] { anim->testModeEnabled = true; });
    EXPECT_FALSE(anim->Object().IsActive());

    Rise(100, 40, 30);
    server.Answer("/leaderboard/scores", R"({"code": 1})");
    Prepare();
    EXPECT_FALSE(anim->Object().IsActive());
}

TEST_F(RankUpAnimation, NothingPlaysUnlessBothRanksAreAmongTheRows) {
    // The first answer has the new rank but not the old one, the second has neither. Readiness is
    // still reported once, so whoever waits for it is not left hanging.
    for (const char* rows : {R"([{"rank": 30}])", R"([{"rank": 28}])"}) {
        Rise(100, 40, 30);
        server.Answer("/leaderboard/scores", fmt::format(R"({{"scores": {}}})", rows));
        Prepare();
        RunSeconds(3);
        EXPECT_TRUE(Ranks().empty());
        EXPECT_EQ(ready, 1);
    }
}

TEST_F(RankUpAnimation, TestModeLeavesTheCacheAloneAndADestroyedClimbEndsQuietly) {
    Prepare([this] { anim->testModeEnabled = true; });
    // Test mode makes up its own climb from 21 to 1, while the client still answers with the real
    // rank of 5,000.
    EXPECT_EQ(Ranks().back(), -21);
    EXPECT_EQ(anim->MyScoreData()->Rank(), 1);
    EXPECT_EQ(Finish(Leaderboard::LoadMyScore(board, Daily))->Rank(), 5'000);

    // The component is removed in the middle of the climb, and its end must then not be announced.
    RunSeconds(1.5);
    anim->RemoveFromObject();
    RunSeconds(3);
    EXPECT_EQ(ends, 0);
}

} // namespace
