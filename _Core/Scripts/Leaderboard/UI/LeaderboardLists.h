#pragma once

#include "_Core/Scripts/Leaderboard/UI/UILeaderboardRecord.h"

namespace kessor {

struct TopLeaderboardParams : platform::ItemListParams {};

/// A recycling list of a board's rows. It reloads whenever it becomes active, and asks for the next page when its last
/// row comes into sight.
class PagedLeaderboardList : public platform::ItemList<TopLeaderboardParams, LeaderboardViewHolder> {
public:
    std::string leaderboardId;
    Event<> OnScoresPreLoad;
    Event<> OnScoresLoaded;

    const LeaderboardScores& Scores() const { return data.Items(); }
    virtual void ReloadScores() { Reload(); }
    /// Asks the client only; the rows are not added to the list.
    virtual Task<LeaderboardScores> LoadMoreScores() = 0;

    void Describe(Fields& fields) override;

protected:
    virtual BoardQuery Query() const = 0;
    virtual Task<LeaderboardScores> LoadFirstPage() = 0;
    virtual bool HasAllScores() const = 0;
    virtual void WhenViewFilled(LeaderboardViewHolder& /*view*/) {}

    void FirstFrame() override;
    void WhenEnabled() override;
    void UpdateView(LeaderboardViewHolder& view) override;

private:
    Task<> Reload();
    Task<> AppendNextPage();

    platform::ItemStore<std::shared_ptr<LeaderboardScore>> data{*this};
    /// Where the rows in `data` came from.
    BoardQuery shown_;
    bool loadingNewScores = false;
};

/// A board from its first rank downwards.
class UITopLeaderboardList : public PagedLeaderboardList {
public:
    LeaderboardTimespan timeSpan = LeaderboardTimespan::Daily;
    LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;
    Event<LeaderboardViewHolder&> OnViewUpdated;

    /// An inactive list only stores these, and loads at its next activation.
    void SetTimeSpan(LeaderboardTimespan span);
    void SetTimeForm(LeaderboardTimeForm form);
    Task<LeaderboardScores> LoadMoreScores() override;

    /// For authoring tools.
    void OnValidate() { Object().SetName("UITopLeaderboardList"); }
    void Describe(Fields& fields) override;

private:
    BoardQuery Query() const override { return {leaderboardId, timeSpan, timeForm}; }
    Task<LeaderboardScores> LoadFirstPage() override;
    bool HasAllScores() const override;
    void WhenViewFilled(LeaderboardViewHolder& view) override { OnViewUpdated.Raise(view); }
};

/// The rows whose scores lie in a range. It does nothing while both ends are 0.
class UIRangeLeaderboardList : public PagedLeaderboardList {
public:
    std::uint64_t minScore = 0;
    std::uint64_t maxScore = 0;

    void SetScoreRange(std::uint64_t min, std::uint64_t max, bool reloadIfPossible = true);
    void ReloadScores() override;
    Task<LeaderboardScores> LoadMoreScores() override;

    void Describe(Fields& fields) override;

private:
    BoardQuery Query() const override {
        return {.leaderboardId = leaderboardId, .minScore = minScore, .maxScore = maxScore};
    }
    Task<LeaderboardScores> LoadFirstPage() override;
    bool HasAllScores() const override;
};

} // namespace kessor
