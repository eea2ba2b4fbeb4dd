#pragma once

#include "_Core/Scripts/Definitions/ArenaAsset.h"
#include "_Core/Scripts/Foundation/SafeValue.h"
#include "_Core/Scripts/PlayerData/MirroredModule.h"

namespace kessor {

/// The player's season pass. What one stat gains while the module is loaded is experience, which climbs levels with a
/// free and a premium reward each. Seasons follow the server or the device. It notifies without a scope.
class UserArena final : public RemotableUserData<FirestoreUserData> {
public:
    static Ref<UserArena> Ins() { return LocalData::Get<UserArena>(); }

    /// Before the first season these are 0 and -1.
    int Season() const { return season; }
    int Level() const { return level.Value(); }
    int EXP() const { return exp.Value(); }
    bool PaidPremium() const { return paidPremium; }
    double LastSeconds() const { return (nextSeasonTime - DateTime::Now()).TotalSeconds(); }
    bool IsMaxLevel() const { return Level() >= ArenaAsset::Ins()->MaxLevel(); }
    /// The experience that the current level needs; from the final level on, that of the final reward.
    int Require() const;
    std::string RequireDescription() const;

    bool HaveRewardCanClaim() const { return !claims.empty() || !premiumClaims.empty(); }
    bool CanClaimReward(int levelNumber, bool premium) const;
    void AddCanClaim(int levelNumber, bool premium);
    /// From the season's layer, if that has the level. Null for a null level.
    const RewardDetail* GetReward(const BattlePassLevel* passLevel, bool premium) const;
    void ClaimReward(int levelNumber, bool premium);

    bool CanClaimFinalReward() const;
    /// It can be earned again and again. Spare experience is lost.
    void ClaimFinalReward();

    /// The league of the season before, or -1. Only the server's seasons give one.
    int LeagueReward() const { return leagueReward.Value(); }
    bool CanClaimLeagueReward() const { return LeagueReward() != -1; }
    void ClaimLeagueReward();

    /// Starts the next season if it has come.
    Task<> UpdateSeason();
    void UpdateNewSeason();

    void Describe(Fields& fields) override;

    bool paidPremium = false;

    Event<> onNewSeason;
    Event<> onUpdated;
    Event<> onLeagueRewardClaimed;

private:
    void OnInit() override;
    void OnLoad() override;
    void OnRequireUpdated();
    void OnPremiumUpdated();
    void Announce();

    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;
    void OnNewSeason(FirestoreUserData& document) const;
    void OnUpdated(FirestoreUserData& document) const;
    void OnLeagueRewardClaimed(FirestoreUserData& document) const;

    int season = 0;
    DateTime nextSeasonTime;
    SafeInt leagueReward{-1};
    int layerId = -1;
    SafeInt level{-1};
    SafeInt exp;
    std::vector<int> claims;
    std::vector<int> premiumClaims;

    int lastValue = 0; // how much of the stat is already experience
};

} // namespace kessor
