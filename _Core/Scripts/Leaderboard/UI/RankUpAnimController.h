#pragma once

#include "_Core/Scripts/Leaderboard/UI/UILeaderboardRecord.h"

namespace platform {
class ParticleEffect;
class TweenAnimation;
} // namespace platform

namespace kessor {

class SoundPlayer;

struct RankUpLeaderboardParams : platform::ItemListParams {
    void SetDragEnable(bool enable) { dragEnabled = enable; }
    void SetScrollEnable(bool enable) { scrollEnabled = enable; }
};

/// The rows that a climb passes. It loads nothing itself: its controller fills it.
class UILeaderboardRankUpList : public platform::ItemList<RankUpLeaderboardParams, LeaderboardViewHolder> {
public:
    std::string leaderboardId;
    LeaderboardTimespan timeSpan = LeaderboardTimespan::Daily;
    /// Items that are left blank for the player's row to lie over; -1 for none.
    int HideIndex1 = -1;
    int HideIndex2 = -1;
    /// On the first frame, and at every activation after it.
    Event<> OnReady;

    void SetScores(LeaderboardScores rows, int maxCount);

    /// For authoring tools.
    void OnValidate() { Object().SetName("UILeaderboardRankUpList"); }
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void FirstFrame() override;
    void UpdateView(LeaderboardViewHolder& view) override;

private:
    LeaderboardScores scores;
};

/// Shows the player climbing a board, each time its list becomes active and the rank is better than the one that the
/// client last saw; otherwise it hides its object. The player's row is an overlay, to be anchored so that (0, 0) is the
/// list's lowest slot. A climb within the visible rows swaps them, and a longer one scrolls.
class RankUpAnimController : public Component {
public:
    static constexpr int kMaxScores = 200;

    std::string leaderboardId;
    LeaderboardTimespan timeSpan = LeaderboardTimespan::Daily;
    Ref<UILeaderboardRankUpList> rankUpList;
    Ref<UILeaderboardRecord> myScore;
    Ref<platform::TweenAnimation> myScoreAnimation;
    /// The prepared climb waits for `PlayRankUpAnimation`.
    bool manualPlay = false;
    float startDelay = 1;
    float moveDuration = 1;
    float scrollDuration = 2;
    int maxVisibleRow = 4;
    std::string animationStartKey = "start";
    std::string animationEndKey = "end";
    Ref<SoundPlayer> startSfx;
    Ref<SoundPlayer> rankStepSfx;
    Ref<SoundPlayer> endSfx;
    Ref<SoundPlayer> scrollEndSfx;
    Ref<platform::ParticleEffect> scaleInVfx;
    Ref<platform::ParticleEffect> scaleOutVfx;

    /// Climbs from `fakeRank` + `offset` to `fakeRank`, wherever the player stands.
    bool testModeEnabled = false;
    int fakeRank = 1;
    int offset = 20;
    bool enableLog = true;
    /// Rows loaded above the new rank.
    int padTop = 3;
    /// The fewest rows loaded. The climb spans all that came, so a small rise is shown larger than it was.
    int minFakeRow = 20;

    /// Only a scrolling climb raises it.
    Event<> OnStart;
    Event<> OnRankStep;
    Event<> OnEnded;
    /// Once for each preparation, whether or not there is a climb.
    Event<> OnReadyDone;

    const std::shared_ptr<LeaderboardScore>& MyScoreData() const { return myScoreData_; }
    /// The old rank was among the loaded rows.
    bool HaveRankUp() const { return haveRankUp_; }

    void PlayRankUpAnimation();
    void NotifyOnStart();
    void NotifyOnRankStep();
    void EndScroll();
    // For the overlay's own animations to call.
    void NotifyOnEnded();
    void NotifyOnScaleIn();
    void NotifyOnScaleOut();

    static int Invert(int maxVisibleRow, int index) { return maxVisibleRow - 1 - index; }

    // For authoring tools.
    virtual void Reset();
    virtual void OnValidate();
    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override;
    void FirstFrame() override;
    void WhenDestroyed() override;
    void WhenEnabled() override;

private:
    /// What one preparation hands to its climb.
    struct Climb {
        LeaderboardScores scores;
        /// The overlay's own copy of the player's row, whose rank counts down to `rank`.
        std::shared_ptr<LeaderboardScore> _myScoreData;
        int rank = 0;
        int diff = 0;
        int myScoreIndex = -1;
        int myLastScoreIndex = -1;
        /// The rank and score of every loaded row, as they came.
        std::vector<std::pair<int, std::uint64_t>> standings;
    };

    void OnListReady() { Prepare(); }
    Task<> Prepare();
    void GiveUp();
    void SetUpClimb(LeaderboardScores scores, const LeaderboardScore& player);
    void Play(const Climb& climb);
    Task<> PlayShortClimb(Climb climb);
    Task<> PlayLongClimb(Climb climb);
    void SlideDown(const LeaderboardViewHolder& view, const LeaderboardScore& row);
    void LiftOverlay(int slot);
    void ShowRank(const Climb& climb, int rank);
    /// The player's row with the rank that the overlay shows and a score that fits where it stands: while it moves,
    /// that of the nearest row in sight above it, or else below it; at rest, the score that the board gave that rank,
    /// which at the player's rank is the player's own. Either way no row above it has a lower score.
    void ShowOverlay(const Climb& climb);
    std::optional<std::uint64_t> NearestScore() const;
    void RestartOverlayTweens(const std::string& id);
    float SlotY(int slot) const;

    std::shared_ptr<LeaderboardScore> myScoreData_;
    bool haveRankUp_ = false;
    /// The overlay is passing rows.
    bool passing_ = false;
    std::function<void()> RankUpAnimationCallback;
};

} // namespace kessor
