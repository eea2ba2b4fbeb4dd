/*
 * Looks up the rewards of the online-time track, either in the track itself or in a layer, and
 * describes the fields of the online, ad and invite rewards. Both lookups go from a step to one
 * reward within that step, and an id that matches nothing ends in null.
 */
#include "_Core/Scripts/Definitions/RewardAssets.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Graphics/Sprite.h"
#include "_Core/Scripts/Definitions/LayerAsset.h"

namespace kessor {

int OnlineRewardDetail::Seconds() const {
    // 5 minutes give 300. A product too large for an int stops at the limit instead of overflowing
    // into a negative time.
    return platform::SaturatingMultiply(minutes, 60);
}

void OnlineRewardDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("minutes", minutes);
    fields("serverId", serverId);
    fields("rewards", rewards);
}

const RewardDetail* OnlineRewardAsset::FindReward(int onlineRewardId, int rewardId) const {
    const OnlineRewardDetail* step = Find(onlineRewardId);
    return step ? FindById(step->rewards, rewardId) : nullptr;
}

// Searches only the rewards that the layer lists for the step. There is no fallback to the track's
// own rewards, so null can also mean that the layer has no entry for this step.
const RewardDetail* OnlineRewardAsset::FindReward(const LayerDetail* layer, int onlineRewardId, int rewardId) const {
    if (!layer) throw platform::NullReferenceError("Layer is null");
    const auto* step = FindBy(layer->onlineRewards, &OnlineRewardLayer::onlineRewardId, onlineRewardId);
    return step ? FindById(step->rewards, rewardId) : nullptr;
}

void OnlineRewardAsset::Describe(Fields& fields) {
    DescribeLayers(fields);
    fields("onlineRewards", onlineRewards);
}

void RewardedAdConfig::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("groupId", groupId);
    fields("icon", icon);
    fields("displayName", displayName);
    fields("watchRequire", watchRequire);
    fields("context", context);
    fields("reward", reward);
}

void RewardedAdGroup::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("refreshConfig", refreshConfig);
}

void InviteReward::Describe(Fields& fields) {
    fields("require", require);
    fields("rewardDetail", rewardDetail);
}

void RewardAsset::Describe(Fields& fields) {
    fields("testInviteReward", testInviteReward);
    fields("inviteRewards", inviteRewards);
}

} // namespace kessor
