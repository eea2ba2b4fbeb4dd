/*
 * Loads the few rows around the player and hands them to the list. Enabling the object, Reload and
 * a new span on an active list lead to LoadRows, which drops its answer if the board, span or form
 * changed while it waited.
 */
#include "_Core/Scripts/Leaderboard/UI/UICenterLeaderboard.h"

#include "_Core/Scripts/Leaderboard/Leaderboard.h"

namespace kessor {

void UICenterLeaderboard::SetTimeSpan(LeaderboardTimespan span) {
    timeSpan = span;
    if (Object().IsActiveInHierarchy()) Reload();
}

void UICenterLeaderboard::Describe(Fields& fields) {
    UIBaseListContainer::Describe(fields);
    fields("leaderboardId", leaderboardId);
    fields("timeSpan", timeSpan);
    fields("timeForm", timeForm);
    fields("maxRow", maxRow);
    fields.Operation("Reload", this, &UICenterLeaderboard::Reload);
    fields.Operation("SetTimeSpan", this, &UICenterLeaderboard::SetTimeSpan);
}

Task<> UICenterLeaderboard::LoadRows() {
    OnScoresPreLoad.Raise();
    const BoardQuery asked = Query();
    const auto load =
        timeForm == LeaderboardTimeForm::Last ? Leaderboard::LoadLastCenterScores : Leaderboard::LoadCenterScores;
    const LeaderboardScores rows = co_await load(leaderboardId, timeSpan, maxRow);
    // Raised even for an answer that is dropped below, so whatever began with OnScoresPreLoad can
    // end.
    OnScoresLoaded.Raise();
    if (asked == Query()) SetList(rows);
}

} // namespace kessor
