/*
 * Fills a recycling list from the leaderboard client one page at a time. The base class decides
 * when to load and whether an answer is still wanted; the two derived lists say what to ask for,
 * by period or by score range. Because the settings can change during a wait, each request
 * remembers its BoardQuery, and its rows are used only if that query still holds.
 */
#include "_Core/Scripts/Leaderboard/UI/LeaderboardLists.h"

#include "_Core/Scripts/Leaderboard/Leaderboard.h"

namespace kessor {

void PagedLeaderboardList::Describe(Fields& fields) {
    ItemList::Describe(fields);
    fields("leaderboardId", leaderboardId);
    fields.Operation("ReloadScores", this, &PagedLeaderboardList::ReloadScores);
}

void PagedLeaderboardList::FirstFrame() {
    ItemList::FirstFrame();
    ReloadScores();
}

void PagedLeaderboardList::WhenEnabled() {
    ItemList::WhenEnabled();
    // Until the list is initialized, the first load is left to FirstFrame.
    if (IsInitialized()) ReloadScores();
}

void PagedLeaderboardList::UpdateView(LeaderboardViewHolder& view) {
    view.SetData(data[view.ItemIndex()]);
    WhenViewFilled(view);
    // With 20 rows, filling item 19 asks for more, unless the client has them all or a page is
    // already on its way.
    if (view.ItemIndex() + 1 == data.Count() && !HasAllScores() && !loadingNewScores) AppendNextPage();
}

Task<> PagedLeaderboardList::Reload() {
    OnScoresPreLoad.Raise();
    const BoardQuery asked = Query();
    LeaderboardScores rows = co_await LoadFirstPage();
    if (asked == Query()) {
        // Set before the rows go in, because filling them may already ask for the next page, which
        // is checked against shown_.
        shown_ = asked;
        data.ReplaceAll(std::move(rows));
    }
    // Raised for a dropped answer too.
    OnScoresLoaded.Raise();
}

Task<> PagedLeaderboardList::AppendNextPage() {
    const BoardQuery asked = Query();
    loadingNewScores = true;
    const LeaderboardScores page = co_await LoadMoreScores();
    loadingNewScores = false;
    // After a switch of period, the old rows can still trigger a request for the new one. Its page
    // must not land beneath them, hence the check against shown_ as well.
    if (!page.empty() && asked == Query() && asked == shown_) data.Append(page);
}

void UITopLeaderboardList::SetTimeSpan(LeaderboardTimespan span) {
    timeSpan = span;
    if (Object().IsActiveInHierarchy()) ReloadScores();
}

void UITopLeaderboardList::SetTimeForm(LeaderboardTimeForm form) {
    timeForm = form;
    if (Object().IsActiveInHierarchy()) ReloadScores();
}

Task<LeaderboardScores> UITopLeaderboardList::LoadMoreScores() {
    return timeForm == LeaderboardTimeForm::Last ? Leaderboard::LoadMoreLastScores(leaderboardId, timeSpan)
                                                 : Leaderboard::LoadMoreScores(leaderboardId, timeSpan);
}

void UITopLeaderboardList::Describe(Fields& fields) {
    PagedLeaderboardList::Describe(fields);
    fields("timeSpan", timeSpan);
    fields("timeForm", timeForm);
    fields.Operation("SetTimeSpan", this, &UITopLeaderboardList::SetTimeSpan);
    fields.Operation("SetTimeForm", this, &UITopLeaderboardList::SetTimeForm);
}

Task<LeaderboardScores> UITopLeaderboardList::LoadFirstPage() {
    return timeForm == LeaderboardTimeForm::Last ? Leaderboard::LoadLastTopScores(leaderboardId, timeSpan)
                                                 : Leaderboard::LoadTopScores(leaderboardId, timeSpan);
}

bool UITopLeaderboardList::HasAllScores() const {
    return Leaderboard::HasAllScores(leaderboardId, timeSpan, timeForm);
}

void UIRangeLeaderboardList::SetScoreRange(std::uint64_t min, std::uint64_t max, bool reloadIfPossible) {
    minScore = min;
    maxScore = max;
    if (reloadIfPossible && IsInitialized()) ReloadScores();
}

void UIRangeLeaderboardList::ReloadScores() {
    // Both ends at 0 mean that no range is set; the loads from FirstFrame and WhenEnabled stop
    // here too.
    if (minScore != 0 || maxScore != 0) PagedLeaderboardList::ReloadScores();
}

Task<LeaderboardScores> UIRangeLeaderboardList::LoadMoreScores() {
    return Leaderboard::LoadMoreScoresByRange(leaderboardId, minScore, maxScore);
}

void UIRangeLeaderboardList::Describe(Fields& fields) {
    PagedLeaderboardList::Describe(fields);
    fields("minScore", minScore);
    fields("maxScore", maxScore);
}

Task<LeaderboardScores> UIRangeLeaderboardList::LoadFirstPage() {
    return Leaderboard::LoadScoresByRange(leaderboardId, minScore, maxScore);
}

bool UIRangeLeaderboardList::HasAllScores() const {
    return Leaderboard::HasAllScoresByRange(leaderboardId, minScore, maxScore);
}

} // namespace kessor
