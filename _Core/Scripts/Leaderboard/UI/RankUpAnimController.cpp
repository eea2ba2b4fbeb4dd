/*
 * Animates the player's rise from the rank last seen to the present one. The list's OnReady starts
 * Prepare, which loads the player's row and the rows around the climb; SetUpClimb turns them into
 * a Climb, and Play picks the short or the long form, at once or when PlayRankUpAnimation is
 * called. The player's row is an overlay above the list, which leaves blank items for it to cover.
 * Coroutines and delayed calls hold copies of the Climb, but these share one _myScoreData, so a
 * rank set through one is seen by the others.
 */
#include "_Core/Scripts/Leaderboard/UI/RankUpAnimController.h"

#include "Platform/Animation/ParticleEffect.h"
#include "Platform/Animation/TweenAnimation.h"
#include "Platform/Core/Numbers.h"
#include "_Core/Scripts/Foundation/SoundPlayer.h"
#include "_Core/Scripts/Leaderboard/Leaderboard.h"

#include <algorithm>

namespace kessor {
namespace {

// Rows are shared by pointer, so a rank changed in place would show through every holder; the copy
// leaves the original as it was.
std::shared_ptr<LeaderboardScore> WithRank(const LeaderboardScore& row, int rank) {
    auto copy = std::make_shared<LeaderboardScore>(row);
    copy->UpdateRank(rank);
    return copy;
}

int IndexOfRank(const LeaderboardScores& rows, int rank) {
    const auto row = std::ranges::find(rows, rank, &LeaderboardScore::Rank);
    return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

/// Ranks come from the service, so a sum stops at the ends of the type.
int Plus(std::int64_t rank, std::int64_t places) {
    return static_cast<int>(std::clamp<std::int64_t>(rank + places, INT32_MIN, INT32_MAX));
}

void SlideTo(RectTransform& rectangle, float y, float seconds) {
    platform::Tweens::AnchoredMoveY(&rectangle, y, seconds).SetEase(platform::DefaultEase);
}

} // namespace

void UILeaderboardRankUpList::SetScores(LeaderboardScores rows, int maxCount) {
    // Stored before the items are reset, since UpdateView reads the rows by item index. maxCount
    // must not exceed their number, or `at` throws.
    scores = std::move(rows);
    ResetItems(maxCount);
}

void UILeaderboardRankUpList::Describe(Fields& fields) {
    ItemList::Describe(fields);
    fields("leaderboardId", leaderboardId);
    fields("timeSpan", timeSpan);
}

void UILeaderboardRankUpList::WhenEnabled() {
    ItemList::WhenEnabled();
    if (IsInitialized()) OnReady.Raise();
}

void UILeaderboardRankUpList::FirstFrame() {
    ItemList::FirstFrame();
    OnReady.Raise();
}

void UILeaderboardRankUpList::UpdateView(LeaderboardViewHolder& view) {
    if (view.ItemIndex() == HideIndex1 || view.ItemIndex() == HideIndex2) {
        view.SetEmpty();
    } else {
        view.SetData(scores.at(view.ItemIndex()));
    }
}

void RankUpAnimController::PlayRankUpAnimation() {
    // The callback is taken out before it runs, so a prepared climb plays once and a second call
    // does nothing until the next preparation.
    if (manualPlay && RankUpAnimationCallback) std::exchange(RankUpAnimationCallback, nullptr)();
}

void RankUpAnimController::NotifyOnStart() {
    if (startSfx) startSfx->Play();
    OnStart.Raise();
}

void RankUpAnimController::NotifyOnRankStep() {
    if (rankStepSfx) rankStepSfx->Play();
    OnRankStep.Raise();
}

void RankUpAnimController::EndScroll() {
    if (scrollEndSfx) scrollEndSfx->Play();
    RestartOverlayTweens(animationEndKey);
}

void RankUpAnimController::NotifyOnEnded() {
    if (endSfx) endSfx->Play();
    OnEnded.Raise();
}

void RankUpAnimController::NotifyOnScaleIn() {
    if (scaleInVfx) scaleInVfx->Play();
}

void RankUpAnimController::NotifyOnScaleOut() {
    if (scaleOutVfx) scaleOutVfx->Play();
}

void RankUpAnimController::Reset() {
    if (!rankUpList) rankUpList = Object().FindInChildren<UILeaderboardRankUpList>();
    if (!myScore) myScore = Object().FindInChildren<UIMyLeaderboardRecord>();
}

void RankUpAnimController::OnValidate() {
    if (!rankUpList) return;
    rankUpList->leaderboardId = leaderboardId;
    rankUpList->timeSpan = timeSpan;
}

void RankUpAnimController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("leaderboardId", leaderboardId);
    fields("timeSpan", timeSpan);
    fields.Required("rankUpList", rankUpList);
    fields.Required("myScore", myScore);
    fields("myScoreAnimation", myScoreAnimation);
    fields("manualPlay", manualPlay);
    fields("startDelay", startDelay);
    fields("moveDuration", moveDuration);
    fields("scrollDuration", scrollDuration);
    fields("maxVisibleRow", maxVisibleRow);
    fields("animationStartKey", animationStartKey);
    fields("animationEndKey", animationEndKey);
    fields("startSfx", startSfx);
    fields("rankStepSfx", rankStepSfx);
    fields("endSfx", endSfx);
    fields("scrollEndSfx", scrollEndSfx);
    fields("scaleInVfx", scaleInVfx);
    fields("scaleOutVfx", scaleOutVfx);
    fields("testModeEnabled", testModeEnabled);
    fields("fakeRank", fakeRank);
    fields("offset", offset);
    fields("enableLog", enableLog);
    fields("padTop", padTop);
    fields("minFakeRow", minFakeRow);
    fields.Operation("PlayRankUpAnimation", this, &RankUpAnimController::PlayRankUpAnimation);
    fields.Operation("NotifyOnStart", this, &RankUpAnimController::NotifyOnStart);
    fields.Operation("NotifyOnRankStep", this, &RankUpAnimController::NotifyOnRankStep);
    fields.Operation("NotifyOnEnded", this, &RankUpAnimController::NotifyOnEnded);
    fields.Operation("NotifyOnScaleIn", this, &RankUpAnimController::NotifyOnScaleIn);
    fields.Operation("NotifyOnScaleOut", this, &RankUpAnimController::NotifyOnScaleOut);
}

void RankUpAnimController::WhenCreated() {
    // The list must not report that it is ready before anyone listens.
    rankUpList->Object().SetActive(false);
}

void RankUpAnimController::FirstFrame() {
    rankUpList->params.SetDragEnable(false);
    // Listening comes before activation, because the list's first OnReady is what starts Prepare.
    rankUpList->OnReady.Add(this, &RankUpAnimController::OnListReady);
    rankUpList->Object().SetActive(true);
}

void RankUpAnimController::WhenDestroyed() {
    if (rankUpList) rankUpList->OnReady.Remove(this, &RankUpAnimController::OnListReady);
}

void RankUpAnimController::WhenEnabled() {
    rankUpList->params.SetScrollEnable(true);
    myScore->Object().SetActive(false);
    myScore->Rectangle().SetAnchoredPosition(Vec2(0));
}

Task<> RankUpAnimController::Prepare() {
    haveRankUp_ = false;
    // A climb left waiting from an earlier preparation must not play over the new rows.
    RankUpAnimationCallback = nullptr;
    rankUpList->ResetItems(0);

    int lastRank = Leaderboard::GetLastRank(leaderboardId, timeSpan);
    // With no last rank, the climb starts from the board's MaxRange. If the board does not exist,
    // lastRank stays -1 and, outside test mode, any rank of -1 or more gives up below.
    if (lastRank == -1) {
        const auto board = co_await Leaderboard::GetLeaderboardAsync(leaderboardId, timeSpan);
        if (board->Exist()) lastRank = board->MaxRange();
    }
    myScoreData_ = co_await Leaderboard::LoadMyScore(leaderboardId, timeSpan);
    if (myScoreData_ && testModeEnabled) {
        myScoreData_ = WithRank(*myScoreData_, fakeRank);
        lastRank = Plus(fakeRank, offset);
    } else if (!myScoreData_ || myScoreData_->Rank() >= lastRank) {
        co_return GiveUp();
    }

    // A copy, because another OnReady during the next wait can start a second Prepare and replace
    // myScoreData_.
    const LeaderboardScore player = *myScoreData_;
    const int rank = player.Rank();
    if (enableLog) Log::Info(fmt::format("MyScoreData.Rank: {0} - lastRank: {1}", rank, lastRank));
    // For a rise from 30 to 10 with padTop 3 and minFakeRow 20, this asks for max(30 + 3 - 10, 20)
    // = 23 rows from index 7. A rise from 12 needs 5, which minFakeRow lifts to 20.
    const int fromIndex = std::max(Plus(rank, -padTop), 0);
    const int limit = std::min(std::max(Plus(lastRank, std::int64_t{padTop} - rank), minFakeRow), kMaxScores);
    LeaderboardScores scores = co_await Leaderboard::LoadScores(leaderboardId, timeSpan, fromIndex, limit);
    if (scores.empty()) co_return GiveUp();
    SetUpClimb(std::move(scores), player);
}

void RankUpAnimController::GiveUp() {
    Object().SetActive(false);
    OnReadyDone.Raise();
}

void RankUpAnimController::SetUpClimb(LeaderboardScores scores, const LeaderboardScore& player) {
    const int rowCount = static_cast<int>(scores.size());
    // The old rank is worked out again from the rows that came: 23 rows with padTop 3 give a diff
    // of 20, so a player now at 10 starts at 30.
    const int diff = rowCount - padTop;
    const int lastRank = Plus(player.Rank(), diff);
    if (enableLog) Log::Info(fmt::format("diff: {0} - lastRank: {1}", diff, lastRank));
    rankUpList->Rectangle().SetSize(1, SlotY(std::min(rowCount, maxVisibleRow)) - rankUpList->params.spacing);

    Climb climb{.scores = scores,
                ._myScoreData = WithRank(player, lastRank),
                .rank = player.Rank(),
                .diff = diff,
                .myScoreIndex = IndexOfRank(scores, player.Rank()),
                .myLastScoreIndex = IndexOfRank(scores, lastRank),
                .standings = {}};
    // Taken now, since a short climb writes new ranks into the shared rows.
    for (const auto& row : scores) climb.standings.emplace_back(row->Rank(), row->Value());
    passing_ = false;
    ShowOverlay(climb);
    haveRankUp_ = climb.myLastScoreIndex != -1;
    rankUpList->HideIndex2 = haveRankUp_ ? climb.myLastScoreIndex : rowCount - 1;
    if (enableLog) {
        Log::Info(fmt::format("myScoreIndex: {0} - myLastScoreIndex: {1}", climb.myScoreIndex, climb.myLastScoreIndex));
    }
    OnReadyDone.Raise();

    // Both ends must be among the loaded rows; otherwise the list stays empty, as Prepare left it.
    if (climb.myScoreIndex == -1 || climb.myLastScoreIndex == -1) return;
    if (manualPlay) {
        RankUpAnimationCallback = [this, climb] { Play(climb); };
    } else {
        Play(climb);
    }
}

void RankUpAnimController::Play(const Climb& climb) {
    myScore->Object().SetActive(true);
    if (climb.myLastScoreIndex < maxVisibleRow) {
        PlayShortClimb(climb);
    } else {
        PlayLongClimb(climb);
    }
}

// The climb is taken by value, because the coroutine goes on using it after its caller's object
// may be gone.
Task<> RankUpAnimController::PlayShortClimb(Climb climb) {
    // The rows as they stood before the player passed them.
    LeaderboardScores& scores = climb.scores;
    // For rows A1, P2, B3, C4 and an old rank of 3, the player P is taken from index 1 and put in
    // at index 2, giving A1, B2, P3, C4. Just the passed rows are renumbered: B gets 2 + (1 - 1) =
    // 2.
    scores.erase(scores.begin() + climb.myScoreIndex);
    scores.insert(scores.begin() + climb.myLastScoreIndex, climb._myScoreData);
    for (int i = climb.myScoreIndex; i < climb.myLastScoreIndex; ++i) {
        scores[i]->UpdateRank(Plus(climb.rank, i - climb.myScoreIndex));
    }

    const int rowCount = static_cast<int>(scores.size());
    // The player's new place now holds a passed row, so only the old place, HideIndex2, stays
    // blank.
    rankUpList->HideIndex1 = -1;
    rankUpList->params.SetScrollEnable(false);
    rankUpList->SetScores(scores, rowCount);
    // The overlay's slots are counted with the list at its top, where the old rank is in sight too.
    rankUpList->JumpTo(0);
    const int maxVisibleItemCount = std::min(rankUpList->VisibleCount(), rowCount);
    // List items count from the top and overlay slots from the bottom: with 4 visible, index 2
    // lies in slot 4 - 1 - 2 = 1.
    myScore->Rectangle().SetAnchoredPosition({0, SlotY(Invert(maxVisibleItemCount, climb.myLastScoreIndex))});

    co_await RealSeconds(startDelay);
    for (int i = climb.myScoreIndex; i < std::min(climb.myLastScoreIndex, maxVisibleItemCount); ++i) {
        if (const LeaderboardViewHolder* view = rankUpList->ViewOf(i)) SlideDown(*view, *scores[i]);
    }
    LiftOverlay(Invert(maxVisibleItemCount, climb.myScoreIndex));
    // The overlay takes its new rank halfway; SlideDown changes the passed rows after the same
    // delay.
    CallAfter(RealSeconds(moveDuration / 2), this, [this, climb] {
        NotifyOnRankStep();
        ShowRank(climb, climb.rank);
    });
    CallAfter(RealSeconds(moveDuration), this, [this] { RestartOverlayTweens(animationEndKey); });
    passing_ = true;
    // While rows pass, the overlay's score is refreshed every frame. The call after the loop, with
    // passing_ off, settles on the board's score for the rank reached.
    for (const double end = platform::Time::Real() + moveDuration; platform::Time::Real() < end;) {
        ShowOverlay(climb);
        co_await NextFrame();
    }
    passing_ = false;
    ShowOverlay(climb);
}

Task<> RankUpAnimController::PlayLongClimb(Climb climb) {
    // The rows keep their final order here, with both the new and the old place blank.
    rankUpList->HideIndex1 = climb.myScoreIndex;
    rankUpList->params.SetScrollEnable(true);
    rankUpList->SetScores(climb.scores, static_cast<int>(climb.scores.size()));
    rankUpList->JumpTo(climb.myLastScoreIndex, 1, 1);

    co_await RealSeconds(startDelay);
    NotifyOnStart();
    passing_ = true;
    // With rank 10 and diff 20, a progress of 0.25 shows 10 + 15 = 25, and 1 shows 10. The Ref is
    // tested because the controller may be destroyed while the list still scrolls.
    const auto countDown = [self = Ref<RankUpAnimController>(this), climb](float progress) {
        if (!self) return false;
        const int rank = Plus(climb.rank, platform::RoundToEven<int>((1 - progress) * static_cast<float>(climb.diff)));
        // Compared before ShowRank stores the new rank; several ranks skipped between two calls
        // give one step.
        if (rank != climb._myScoreData->Rank()) self->NotifyOnRankStep();
        // Cleared before the last ShowRank, so that it shows the board's score for the final rank
        // and not a neighbour's.
        self->passing_ = progress < 1;
        self->ShowRank(climb, rank);
        if (progress >= 1) self->EndScroll();
        return progress < 1;
    };
    rankUpList->SmoothScrollTo(0, scrollDuration, 0.5f, 0.5f, countDown, true);
    LiftOverlay(Invert(maxVisibleRow, climb.myScoreIndex));
}

void RankUpAnimController::SlideDown(const LeaderboardViewHolder& view, const LeaderboardScore& row) {
    const float topToPivot = (1 - view.Rectangle().Pivot().y) * rankUpList->params.defaultItemSize;
    // y falls down the list. For item 1, size 100, spacing 10 and a centred pivot, the target is
    // -(2 * 110) - 50 = -270, the place of item 2.
    SlideTo(view.Rectangle(), -SlotY(view.ItemIndex() + 1) - topToPivot, moveDuration);
    // The delayed call keeps the record and its own copy of the row, because it runs when the
    // references passed in may be gone.
    CallAfter(RealSeconds(moveDuration / 2), this, [record = view.UI, passed = WithRank(row, Plus(row.Rank(), 1))] {
        if (record) record->SetData(passed);
    });
}

void RankUpAnimController::LiftOverlay(int slot) {
    SlideTo(myScore->Rectangle(), SlotY(slot), moveDuration);
    RestartOverlayTweens(animationStartKey);
}

void RankUpAnimController::ShowRank(const Climb& climb, int rank) {
    climb._myScoreData->UpdateRank(rank);
    ShowOverlay(climb);
}

void RankUpAnimController::ShowOverlay(const Climb& climb) {
    const LeaderboardScore& player = *climb._myScoreData;
    std::optional<std::uint64_t> score = passing_ ? NearestScore() : std::nullopt;
    // A moving overlay with no filled row in sight falls back to the standings too; a rank missing
    // there leaves the player's own score.
    if (!score) {
        const auto standing = std::ranges::find(climb.standings, player.Rank(), &std::pair<int, std::uint64_t>::first);
        if (standing != climb.standings.end()) score = standing->second;
    }
    auto row = std::make_shared<LeaderboardScore>(player.UserId(), player.UserName(), score.value_or(player.Value()),
                                                  player.Metadata());
    row->UpdateRank(player.Rank());
    myScore->SetData(row);
}

std::optional<std::uint64_t> RankUpAnimController::NearestScore() const {
    const float overlay = myScore->Rectangle().WorldRect().Center().y;
    std::optional<float> above;
    std::optional<float> below;
    std::optional<std::uint64_t> aboveScore;
    std::optional<std::uint64_t> belowScore;
    for (int position = 0; position < rankUpList->VisibleCount(); ++position) {
        const LeaderboardViewHolder& view = rankUpList->VisibleView(position);
        const int index = view.ItemIndex();
        const bool blank = index == rankUpList->HideIndex1 || index == rankUpList->HideIndex2;
        if (blank || !view.UI->LeaderboardScore()) continue;
        const float height = view.Rectangle().WorldRect().Center().y - overlay;
        const std::uint64_t score = view.UI->LeaderboardScore()->Value();
        if (height >= 0 && (!above || height < *above)) {
            above = height;
            aboveScore = score;
        } else if (height < 0 && (!below || height > *below)) {
            below = height;
            belowScore = score;
        }
    }
    // A row above wins even when one below is closer: heights of 120, 30 and -5 give the score of
    // the row at 30.
    return aboveScore ? aboveScore : belowScore;
}

void RankUpAnimController::RestartOverlayTweens(const std::string& id) {
    if (myScoreAnimation) myScoreAnimation->RestartById(id);
}

float RankUpAnimController::SlotY(int slot) const {
    return (rankUpList->params.defaultItemSize + rankUpList->params.spacing) * static_cast<float>(slot);
}

} // namespace kessor
