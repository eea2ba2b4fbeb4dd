/*
 * Builds, copies and describes leagues, battle pass levels and seasons, and finds the layer data
 * of a level. The clones start as member-wise copies, which still share their rewards with the
 * source, and then replace each reward with a clone. Seasons and the arena describe their track
 * through the same `DescribeTrack`, so a field added there reaches both.
 */
#include "_Core/Scripts/Definitions/ArenaAsset.h"

#include "Platform/Scene/ContentCheck.h"

#include "_Core/Scripts/Definitions/LayerAsset.h"
#include "_Core/Scripts/Definitions/StatProgressAsset.h"

namespace kessor {

// `league` is not taken from the milestone and stays 0, and the reward is a fresh default one.
LeagueDetail::LeagueDetail(const ProgressDetail& milestone)
    : name(milestone.name), displayName(milestone.displayName), statValue(milestone.statValue) {}

// The reward is dereferenced, so it must not be null.
std::shared_ptr<LeagueDetail> LeagueDetail::Clone() const {
    auto copy = std::make_shared<LeagueDetail>(*this);
    copy->reward = kessor::Clone(*reward);
    return copy;
}

void LeagueDetail::Describe(Fields& fields) {
    fields("name", name);
    fields("displayName", displayName);
    fields("league", league);
    fields("statValue", statValue);
    fields("reward", reward);
}

BattlePassLevel::BattlePassLevel() {
    reward->name = "Reward";
    premiumReward->name = "Premium Reward";
}

// Delegates first, so both rewards are named before each draws its own id.
BattlePassLevel::BattlePassLevel(int number) : BattlePassLevel() {
    level = number;
    reward->id = DrawId();
    premiumReward->id = DrawId();
}

std::shared_ptr<BattlePassLevel> BattlePassLevel::Clone() const {
    auto copy = std::make_shared<BattlePassLevel>(*this);
    copy->reward = kessor::Clone(*reward);
    copy->premiumReward = kessor::Clone(*premiumReward);
    return copy;
}

void BattlePassLevel::Describe(Fields& fields) {
    fields("level", level);
    fields("requireValue", requireValue);
    fields("reward", reward);
    fields("premiumReward", premiumReward);
}

BattlePassTrack::BattlePassTrack() {
    // Differs from the usual default of 0, so `MaxLevel()` returns -1 until a final level is set.
    finalLevel->level = -1;
}

void BattlePassTrack::DescribeTrack(Fields& fields) {
    fields("requireStatId", requireStatId);
    fields("premiumStatId", premiumStatId);
    fields("requireDescription", requireDescription);
    platform::RequireValuesFor(fields, "requireDescription", requireDescription, 1); // the points still needed
    fields("levels", levels);
    fields("finalLevel", finalLevel);
}

void BattlePassSeason::Describe(Fields& fields) {
    BaseData::Describe(fields);
    DescribeTrack(fields);
}

const BattlePassLevelLayer* ArenaAsset::GetLevelLayer(const LayerDetail* layer, int level) const {
    if (!layer || !layerEnabled) return nullptr;
    // A link replaces the layer's own levels. If layer 3 links to 7, only the levels of 7 are
    // searched, even where 7 has none for this number or links further. The next line checks for
    // null again because the lookup has replaced `layer`.
    if (layer->arenaLinkedLayer != -1) layer = GetLayerById(layer->arenaLinkedLayer);
    return layer ? FindBy(layer->battlePassLevels, &BattlePassLevelLayer::level, level) : nullptr;
}

void ArenaAsset::Describe(Fields& fields) {
    fields("leagueStatId", leagueStatId);
    fields("seasonDuration", seasonDuration);
    fields("leagues", leagues);
    DescribeTrack(fields);
    DescribeLayers(fields);
}

} // namespace kessor
