#pragma once

#include "Platform/Canvas/ItemList.h"
#include "_Core/Scripts/Leaderboard/LeaderboardRecords.h"
#include "_Core/Scripts/UI/Helper/BaseUIData.h"

namespace platform {
class CanvasGroup;
class Text;
} // namespace platform

namespace kessor {

/// What a screen asks the client for. An answer is shown only while the screen would still ask the same.
struct BoardQuery {
    std::string leaderboardId;
    LeaderboardTimespan timeSpan = LeaderboardTimespan::Daily;
    LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;
    std::uint64_t minScore = 0;
    std::uint64_t maxScore = 0;

    bool operator==(const BoardQuery&) const = default;
};

/// Shows one row of a board on whichever of its texts are assigned.
class UILeaderboardRecord : public BaseUIData<std::shared_ptr<LeaderboardScore>> {
public:
    Ref<platform::Text> userIdText;
    Ref<platform::Text> nameText;
    /// For a text with `richText` off, which shows a name with tags in it as it was typed.
    Ref<platform::Text> nameNormalText;
    Ref<platform::Text> scoreText;
    Ref<platform::Text> rankText;
    /// For the game to show or hide.
    Ref<SceneObject> friendNode;

    /// The row last shown.
    const std::shared_ptr<kessor::LeaderboardScore>& LeaderboardScore() const { return score_; }
    void SetData(const std::shared_ptr<kessor::LeaderboardScore>& score) override;

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<kessor::LeaderboardScore> score_;
};

/// The player's own row. It hides its object while there is none, and goes on loading while hidden.
class UIMyLeaderboardRecord : public UILeaderboardRecord {
public:
    std::string leaderboardId;
    LeaderboardTimespan timeSpan = LeaderboardTimespan::Daily;
    LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;

    void ReloadScore();
    /// Both reload at once, active or not.
    void SetTimeSpan(LeaderboardTimespan span);
    void SetTimeForm(LeaderboardTimeForm form);

    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override { ReloadScore(); }
    virtual Task<> GetMyScore();
    virtual Task<> GetMyLastScore();

private:
    BoardQuery Query() const { return {leaderboardId, timeSpan, timeForm}; }
    void HideUnless(bool alreadyLoaded);
    Task<> ShowWhenLoaded(Task<std::shared_ptr<kessor::LeaderboardScore>> load);
    void SetShown(bool shown);

    bool showingItself_ = false;
};

/// One recycled row of a leaderboard list.
class LeaderboardViewHolder : public platform::ItemView {
public:
    Ref<UILeaderboardRecord> UI;
    Ref<platform::CanvasGroup> canvasGroup;

    void CollectViews() override;
    virtual void SetData(const std::shared_ptr<LeaderboardScore>& score);
    /// Leaves a gap in the list, which takes a CanvasGroup on the row.
    void SetEmpty();
};

} // namespace kessor
