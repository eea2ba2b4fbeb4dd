/*
 * Lists the stored fields of the rewarded-ad state and sets an offer's ad count.
 */
#include "_Core/Scripts/PlayerData/UserRewards.h"

namespace kessor {

void RewardedAdData::Describe(Fields& fields) {
    DataObject::Describe(fields);
    fields("watchAdCount", watchAdCount);
}

void RewardedAdDataGroup::Describe(Fields& fields) {
    GroupObject::Describe(fields);
    fields("refreshTime", refreshTime);
}

void UserRewards::Describe(Fields& fields) {
    fields("rewardedAd", rewardedAd);
}

void UserRewards::UpdateWatchAdCount(int detailId, int watchAdCount) {
    // An offer that is not held is skipped, but the save below still runs.
    if (const auto offer = rewardedAd.Find(detailId)) offer->UpdateWatchAdCount(watchAdCount);
    Save();
}

} // namespace kessor
