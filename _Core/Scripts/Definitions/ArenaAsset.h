#pragma once

#include "_Core/Scripts/Definitions/LayeredTable.h"
#include "_Core/Scripts/Definitions/Rewards.h"
#include "_Core/Scripts/Foundation/SingletonScriptObject.h"

namespace kessor {

class ProgressDetail;
struct BattlePassLevelLayer;

/// A league, whose reward is paid when a season ends with the league stat at `statValue`.
struct LeagueDetail {
    static constexpr bool neverAuthoredAsNull = true;

    LeagueDetail() = default;
    explicit LeagueDetail(const ProgressDetail& milestone);

    /// The reward of the copy has a new id.
    std::shared_ptr<LeagueDetail> Clone() const;
    void Describe(Fields& fields);

    std::string name;
    std::string displayName;
    int league = 0;
    int statValue = 0;
    std::shared_ptr<RewardDetail> reward = std::make_shared<RewardDetail>();
};

/// One level of a battle pass, completed with `requireValue` experience.
struct BattlePassLevel {
    static constexpr bool neverAuthoredAsNull = true;

    /// Draws no ids for its rewards.
    BattlePassLevel();
    explicit BattlePassLevel(int number);

    /// The rewards of the copy have new ids.
    std::shared_ptr<BattlePassLevel> Clone() const;
    std::string ToString() const { return "Level " + std::to_string(level); }
    void Describe(Fields& fields);

    int level = 0;
    int requireValue = 0;
    std::shared_ptr<RewardDetail> reward = std::make_shared<RewardDetail>();
    std::shared_ptr<RewardDetail> premiumReward = std::make_shared<RewardDetail>();
};

/// The levels of a battle pass and the stats that drive it. Both stats start each season at 0.
class BattlePassTrack {
public:
    BattlePassTrack();

    int MaxLevel() const { return finalLevel->level; }
    /// Among `levels`; the final level is not one of them.
    const BattlePassLevel* FindLevel(int level) const { return FindBy(levels, &BattlePassLevel::level, level); }

    int requireStatId = -1;         // carries the experience
    int premiumStatId = -1;         // says that the premium pass was bought
    std::string requireDescription; // {0} is the experience that the current level needs
    Records<BattlePassLevel> levels;
    std::shared_ptr<BattlePassLevel> finalLevel = std::make_shared<BattlePassLevel>();

protected:
    void DescribeTrack(Fields& fields);
};

/// A track of its own, for games that run separate seasons.
struct BattlePassSeason : BaseData, BattlePassTrack {
    using BaseData::BaseData;
    void Describe(Fields& fields) override;
};

/// The arena's season: its length, its leagues and its battle pass.
class ArenaAsset final : public SingletonScriptObject<ArenaAsset>, public BattlePassTrack, public LayeredTable {
public:
    const LeagueDetail* FindLeague(int league) const { return FindBy(leagues, &LeagueDetail::league, league); }
    const LeagueDetail* FindLeagueByStatValue(int statValue) const {
        return FindBy(leagues, &LeagueDetail::statValue, statValue);
    }
    /// Follows one link at most.
    const BattlePassLevelLayer* GetLevelLayer(const LayerDetail* layer, int level) const;
    void Describe(Fields& fields) override;

    int leagueStatId = -1;
    int seasonDuration = 30; // days
    Records<LeagueDetail> leagues;
};

} // namespace kessor
