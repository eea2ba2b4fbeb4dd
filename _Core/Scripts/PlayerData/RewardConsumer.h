#pragma once

#include "_Core/Scripts/Engine.h"

#include <string>

struct ConsumedRewards;
class RewardDetail;

namespace kessor {

class InStorePackage;
struct ChestDetail;
struct IAPPackage;

/// The one place where authored rewards turn into player data. When a grant returns, its changes have been made,
/// notified and saved. An entry that names nothing known is logged and skipped. A failed write is logged and left to
/// the next batch save.
///
/// All grants share one result record, which the next grant refills: copy it to keep it.
class RewardConsumer {
public:
    using ChestCompleted = Handler<const ConsumedRewards&>;

    static inline AppStatic<Event<const ConsumedRewards&>> onRewardConsumed;
    static inline AppStatic<Event<const IAPPackage&, const ConsumedRewards&>> onIAPPackageConsumed;
    /// The screen that shows the opening calls the last argument when it is done.
    static inline AppStatic<Event<const ChestDetail&, const ConsumedRewards&, const ChestCompleted&>> onChestOpened;

    /// Grants chests, currencies, items and stats, in that order. A reward that is just one chest, without a key, is
    /// granted as an OpenChest instead. Null, and nothing granted, unless `multiply` is positive.
    static ConsumedRewards* ConsumeReward(const RewardDetail& reward, int multiply = 1);

    /// Grants what a bought package holds. Here a failed write is raised, so that the purchase is not confirmed.
    static ConsumedRewards& ConsumeIAPPackage(const std::string& productId, const InStorePackage& package,
                                              int multiply = 1);

    static ConsumedRewards& OpenChest(const ChestDetail& chest, int multiply = 1,
                                      const ChestCompleted& onCompleted = {});
    static ConsumedRewards& OpenChest(const ChestDetail& chest, const ChestCompleted& onCompleted) {
        return OpenChest(chest, 1, onCompleted);
    }

    /// Adds the currencies, items and stats of an earlier result once more. Raises none of the events.
    static void ConsumeReward(const ConsumedRewards& consumedRewards);
};

} // namespace kessor
