#pragma once

#include "_Core/Scripts/Definitions/StatProgressAsset.h"
#include "_Core/Scripts/PlayerData/MirroredModule.h"

struct ConsumedRewards;

namespace kessor {

/// Which milestones of one progression the player may claim and has claimed, on the free and the premium track. In a
/// looping progression an id can stand in a list more than once. Change it through UserProgress, which saves and
/// announces the change.
class StatProgressGroup final {
public:
    StatProgressGroup() = default;
    explicit StatProgressGroup(int groupId) : id(groupId) {}

    int Id() const { return id; }
    const StatProgressGroupDetail* Detail() const { return StatProgressAsset::Ins()->FindGroup(id); }
    bool PaidPremium() const { return premiumUnlocked; }
    const std::vector<int>& CanClaims() const { return canClaims; }
    const std::vector<int>& Claimeds() const { return claimeds; }
    const std::vector<int>& PremiumCanClaims() const { return premiumCanClaims; }
    const std::vector<int>& PremiumClaimeds() const { return premiumClaimeds; }

    bool CanClaimReward(const ProgressDetail& milestone, bool premium) const;
    /// Makes one of its own milestones claimable on every open track, and says whether that changed anything.
    bool UpdateRewardCanClaim(const ProgressDetail& milestone);
    bool UpdateRewardCanClaim(const ProgressDetail& milestone, bool premium);
    bool ClaimReward(const ProgressDetail& milestone, bool premium);
    /// Null when the claim is refused.
    ConsumedRewards* ClaimAndReturnConsumedRewards(const ProgressDetail& milestone, bool premium);
    /// True if the track was locked until now.
    bool UnlockPremium() { return !std::exchange(premiumUnlocked, true); }
    /// The loop steps that were counted stay counted.
    void Reset();

    void Describe(Fields& fields);

private:
    friend class UserProgress;

    struct Track {
        std::vector<int>& claimable;
        std::vector<int>& claimed;
        std::vector<int>& loopMarkers;
    };

    Track TrackOf(bool premium);
    bool CountLoopStep(const ProgressDetail& milestone, Track track) const;

    int id = 0;
    bool premiumUnlocked = false;
    std::vector<int> canClaims;
    std::vector<int> claimeds;
    std::vector<int> premiumCanClaims;
    std::vector<int> premiumClaimeds;
    // Saves have always held these two the wrong way round: the first is the premium track's.
    std::vector<int> lastStatProgressClaims;
    std::vector<int> lastStatProgressPremiumClaims;
};

/// The player's claims along every stat progression. The core hub reports the milestones that are reached. Each change
/// notifies the scope of its group's id. An unknown group or a null milestone changes nothing.
class UserProgress final : public RemotableUserData<FirestoreUserData> {
public:
    static Ref<UserProgress> Ins() { return LocalData::Get<UserProgress>(); }

    std::shared_ptr<StatProgressGroup> FindGroup(int groupId) const { return groups.GetOr(groupId); }

    void UnlockProgress(int groupId, const ProgressDetail* milestone);
    void UnlockProgresses(int groupId, const std::vector<const ProgressDetail*>& milestones, bool premium);
    /// True if the track was locked until now.
    bool UnlockPremium(int groupId);
    void ClaimReward(int groupId, const ProgressDetail* milestone, bool premium);
    /// Null when nothing was claimed. The next grant refills the result.
    ConsumedRewards* ClaimAndReturnConsumedRewards(int groupId, const ProgressDetail* milestone, bool premium);
    std::shared_ptr<StatProgressGroup> ResetGroup(int groupId);
    void DirtyAndNotify(int groupId) { BaseUserData::DirtyAndNotify(platform::ToText(groupId)); }

    void Describe(Fields& fields) override;

    Event<StatProgressGroup&> onPremiumUnlocked;
    /// The second argument says whether it was on the premium track.
    Event<StatProgressGroup&, bool> onClaimed;
    Event<StatProgressGroup&> onUnlocked;
    Event<StatProgressGroup&> onReset;

private:
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    OrderedMap<int, std::shared_ptr<StatProgressGroup>> groups;
};

} // namespace kessor
