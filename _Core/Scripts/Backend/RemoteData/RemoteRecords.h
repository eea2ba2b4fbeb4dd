#pragma once

#include "_Core/Scripts/Engine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kessor {
class ChestKey;
class InStorePackage;
class InStorePackageGroup;
class Item;
class OnlineReward;
class Quest;
class QuestGroup;
class Shop;
class ShopItem;
class StatProgressGroup;
} // namespace kessor

// The cloud form of the player's data. A field that a stored record lacks keeps its default. Moments are local in
// memory, like the timers they come from, and universal timestamps in the document. A constructor that copies from a
// module's object is defined beside that module.
namespace kessor::remotedata {

/// Keyed by the decimal text of an id. None differs from empty: it tells a module that the document has never held
/// its state.
template <class Value>
using RemoteMap = std::optional<OrderedMap<std::string, Value>>;
using RemoteList = std::optional<std::vector<int>>;

/// The record of an id; null when it or the whole map is missing.
template <class Value>
Value* FindRecord(RemoteMap<Value>& map, int id) {
    return map ? map->Find(platform::ToText(id)) : nullptr;
}

/// Stores a record under an id, making the map if it is missing.
template <class Value>
Value& SetRecord(RemoteMap<Value>& map, int id, std::type_identity_t<Value> record) {
    if (!map) map.emplace();
    return map->Set(platform::ToText(id), std::move(record));
}

/// Reads a missing map or list as an empty one.
template <class Collection>
const Collection& OrEmpty(const std::optional<Collection>& collection) {
    static const Collection empty;
    return collection ? *collection : empty;
}

/// One item of a shop. `Id` is its detail id.
struct RemoteShopItem {
    RemoteShopItem() = default;
    explicit RemoteShopItem(const ShopItem& item);
    void Describe(Fields& fields);

    int Id = 0;
    int Quantity = 0;
    int ContentId = 0;
};

/// What a shop offers now, and when it next rolls its offer.
struct RemoteShop {
    RemoteShop() = default;
    explicit RemoteShop(const Shop& shop);
    void Describe(Fields& fields);

    int Id = 0;
    DateTime NextRefreshTime;
    RemoteMap<RemoteShopItem> ShopItems;
    int LayerId = -1;
    /// The detail ids of the items that a fixed shop has sold out of, and must not stock again.
    RemoteList SoldOutItems;
};

/// One step of the day's online rewards.
struct RewardOnlineRewardData {
    RewardOnlineRewardData() = default;
    explicit RewardOnlineRewardData(const OnlineReward& reward);
    void Describe(Fields& fields);

    int Id = 0;
    int RewardId = 0;
    bool Claimed = false;
};

/// The day's online rewards, and the seconds played towards the next.
struct RemoteOnlineReward {
    void Describe(Fields& fields);

    int LayerId = 0;
    DateTime NextRefreshTime = DateTime::Today();
    RemoteMap<RewardOnlineRewardData> Datas;
    int DurationTime = 0;
};

/// The milestones reached and claimed on the two tracks of a progression.
struct RemoteProgressGroup {
    RemoteProgressGroup() = default;
    explicit RemoteProgressGroup(const StatProgressGroup& group);
    void Describe(Fields& fields);

    int Id = 0;
    bool PremiumUnlocked = false;
    RemoteList CanClaims;
    RemoteList Claimeds;
    RemoteList PremiumCanClaims;
    RemoteList PremiumClaimeds;
};

/// One quest. `Id` is its detail id.
struct RemoteQuest {
    RemoteQuest() = default;
    explicit RemoteQuest(const Quest& quest);
    void Describe(Fields& fields);

    int Id = 0;
    bool Claimed = false;
    std::int64_t Progress = 0;
};

/// A group of quests with its point track.
struct RemoteQuestGroup {
    RemoteQuestGroup() = default;
    explicit RemoteQuestGroup(const QuestGroup& group);
    void Describe(Fields& fields);

    int Id = 0;
    bool Completed = false;
    int Point = 0;
    int LayerId = 0;
    DateTime NextRefreshTime;
    RemoteList PointClaimeds;
    RemoteList RemovedQuests = std::vector<int>();
    RemoteMap<RemoteQuest> Quests;
    bool Removed = false;
};

/// One owned item. Its stats are cut to integers.
struct RemoteItem {
    RemoteItem() = default;
    explicit RemoteItem(const Item& item);
    void Describe(Fields& fields);

    int Id = 0;
    int DetailId = 0;
    std::int64_t Amount = 0;
    bool Locked = false;
    RemoteMap<int> Stats = OrderedMap<std::string, int>();
};

/// The keys held for one chest.
struct RemoteChestKey {
    RemoteChestKey() = default;
    explicit RemoteChestKey(const ChestKey& key);
    void Describe(Fields& fields);

    int ChestId = 0;
    int Amount = 0;
};

/// One package on offer. `Id` is its detail id.
struct RemoteInStorePackage {
    RemoteInStorePackage() = default;
    explicit RemoteInStorePackage(const InStorePackage& package);
    void Describe(Fields& fields);

    int Id = 0;
    bool Active = false;
    int Quantity = 0;
    int PurchaseCount = 0;
    DateTime PromotionEndTime;
};

/// One shelf of packages.
struct RemoteStore {
    RemoteStore() = default;
    explicit RemoteStore(const InStorePackageGroup& group);
    void Describe(Fields& fields);

    int Id = 0;
    int LayerId = -1;
    DateTime NextRefreshTime;
    RemoteMap<RemoteInStorePackage> Packages;
};

/// The player's standing in the arena season.
struct RemoteArena {
    void Describe(Fields& fields);

    int Season = 0;
    int LeagueClaim = -1;
    bool Premium = false;
    int Level = 0;
    int Exp = 0;
    DateTime NextRefreshTime;
    RemoteList Claims;
    RemoteList PremiumClaims;
};

} // namespace kessor::remotedata
