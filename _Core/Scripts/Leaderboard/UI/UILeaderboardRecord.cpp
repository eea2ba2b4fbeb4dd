/*
 * Puts leaderboard rows on screen. A plain record fills its texts, the player's own record also
 * loads its row and shows or hides its object, and the view holder fits a record to a recycled
 * list row. A reload of the player's row first sets the visibility by what the client already has,
 * then waits, then sets the final visibility and the texts. Showing the object can start another
 * reload from within, and showingItself_ marks that stretch.
 */
#include "_Core/Scripts/Leaderboard/UI/UILeaderboardRecord.h"

#include "Platform/Canvas/CanvasGroup.h"
#include "Platform/Canvas/Text.h"
#include "_Core/Scripts/Leaderboard/Leaderboard.h"

namespace kessor {

void UILeaderboardRecord::SetData(const std::shared_ptr<kessor::LeaderboardScore>& score) {
    score_ = score;
    const auto& row = platform::Deref(score);
    if (userIdText) userIdText->SetText(row.UserId());
    if (nameText) nameText->SetText(row.UserName());
    if (nameNormalText) nameNormalText->SetText(row.UserName());
    if (scoreText) scoreText->SetText(std::to_string(row.Value()));
    if (rankText) rankText->SetText(std::to_string(row.Rank()));
}

void UILeaderboardRecord::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("userIdText", userIdText);
    fields("nameText", nameText);
    fields("nameNormalText", nameNormalText);
    fields("scoreText", scoreText);
    fields("rankText", rankText);
    fields("friendNode", friendNode);
}

void UIMyLeaderboardRecord::ReloadScore() {
    if (timeForm == LeaderboardTimeForm::Current) {
        GetMyScore();
    } else {
        GetMyLastScore();
    }
}

void UIMyLeaderboardRecord::SetTimeSpan(LeaderboardTimespan span) {
    timeSpan = span;
    ReloadScore();
}

void UIMyLeaderboardRecord::SetTimeForm(LeaderboardTimeForm form) {
    timeForm = form;
    ReloadScore();
}

void UIMyLeaderboardRecord::Describe(Fields& fields) {
    UILeaderboardRecord::Describe(fields);
    fields("leaderboardId", leaderboardId);
    fields("timeSpan", timeSpan);
    fields("timeForm", timeForm);
    fields.Operation("ReloadScore", this, &UIMyLeaderboardRecord::ReloadScore);
    fields.Operation("SetTimeSpan", this, &UIMyLeaderboardRecord::SetTimeSpan);
    fields.Operation("SetTimeForm", this, &UIMyLeaderboardRecord::SetTimeForm);
}

// Not a coroutine itself: the first visibility is settled before this returns, and the waiting is
// left to ShowWhenLoaded.
Task<> UIMyLeaderboardRecord::GetMyScore() {
    HideUnless(Leaderboard::HaveMyScore(leaderboardId, timeSpan));
    return ShowWhenLoaded(Leaderboard::LoadMyScore(leaderboardId, timeSpan));
}

Task<> UIMyLeaderboardRecord::GetMyLastScore() {
    HideUnless(Leaderboard::HaveMyLastScore(leaderboardId, timeSpan));
    return ShowWhenLoaded(Leaderboard::LoadMyLastScore(leaderboardId, timeSpan));
}

void UIMyLeaderboardRecord::HideUnless(bool alreadyLoaded) {
    // Showing the object reloads it, and the client may deny having the very row that it has just given.
    if (!showingItself_) SetShown(alreadyLoaded);
}

Task<> UIMyLeaderboardRecord::ShowWhenLoaded(Leaderboard::Row load) {
    const BoardQuery asked = Query();
    const auto row = co_await load;
    // If Current was asked and SetTimeForm(Last) came during the wait, this answer is dropped; the
    // setter has started a load of its own.
    if (asked != Query()) co_return;
    // Without a row the object is hidden and keeps its old texts and score_.
    SetShown(row != nullptr);
    if (row) SetData(row);
}

// The old value is put back rather than false, because SetActive can lead through WhenEnabled into
// another SetShown, and the outer call must still count as showing until it ends.
void UIMyLeaderboardRecord::SetShown(bool shown) {
    const bool before = std::exchange(showingItself_, shown);
    Object().SetActive(shown);
    showingItself_ = before;
}

void LeaderboardViewHolder::CollectViews() {
    ItemView::CollectViews();
    // SetData relies on this, so the row's root needs a record; the CanvasGroup is optional for
    // rows that are never left empty.
    UI = Root()->Get<UILeaderboardRecord>();
    canvasGroup = Root()->Get<platform::CanvasGroup>();
}

void LeaderboardViewHolder::SetData(const std::shared_ptr<LeaderboardScore>& score) {
    // A recycled row may come from SetEmpty, which left its alpha at 0.
    if (canvasGroup) canvasGroup->SetAlpha(1);
    UI->SetData(score);
}

void LeaderboardViewHolder::SetEmpty() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
    } else {
        Log::Error("CanvasGroup is missing. Add CanvasGroup to SetEmpty for UILeaderboardRecord");
    }
}

} // namespace kessor
