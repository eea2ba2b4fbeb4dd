#pragma once

#include "_Core/Scripts/Leaderboard/UI/UILeaderboardRecord.h"
#include "_Core/Scripts/UI/Helper/UIListContainer.h"

namespace kessor {

/// The few rows around the player, each with an object of its own. It reloads whenever it becomes active.
class UICenterLeaderboard : public UIBaseListContainer<std::shared_ptr<LeaderboardScore>, UILeaderboardRecord> {
public:
    std::string leaderboardId;
    LeaderboardTimespan timeSpan = LeaderboardTimespan::Daily;
    LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;
    int maxRow = 5;
    Event<> OnScoresPreLoad;
    Event<> OnScoresLoaded;

    void Reload() { LoadRows(); }
    /// An inactive list only stores it.
    void SetTimeSpan(LeaderboardTimespan span);

    /// For authoring tools.
    void OnValidate() { Object().SetName("UICenterLeaderboard"); }
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override { Reload(); }

private:
    BoardQuery Query() const { return {leaderboardId, timeSpan, timeForm}; }
    Task<> LoadRows();
};

} // namespace kessor
