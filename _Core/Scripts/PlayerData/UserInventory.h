#pragma once

#include "_Core/Scripts/PlayerData/Item.h"
#include "_Core/Scripts/PlayerData/MirroredModule.h"

#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace kessor {

struct UnlockConditionDetail;

using ItemEvent = Event<Item&>;
/// With the change of the amount, which is negative for a removal.
using ItemAmountEvent = Event<Item&, int>;

/// The items and chest keys that the player owns. Every active item detail has a plain item from the start, and an
/// amount of 0 keeps it. A change of an item notifies the scope of its class's full name and that of its detail id; a
/// change of keys, the scope of the chest id.
///
/// Where an operation takes a class T, an item of another class counts as not found.
class UserInventory final : public RemotableUserData<FirestoreUserData> {
public:
    template <class T = Item>
    using List = std::vector<std::shared_ptr<T>>;
    using DistinctStats = std::vector<DistinctStat>;
    using DistinctEnums = std::vector<DistinctEnum>;

    /// Names an item detail in a call, directly or by its id. Raises NullReferenceError when there is no such detail.
    struct DetailKey {
        DetailKey(int itemDetailId);
        DetailKey(const ItemDetail* itemDetail);
        DetailKey(const ItemDetail& itemDetail) : detail(&itemDetail) {}

        const ItemDetail* detail;
    };

    static Ref<UserInventory> Ins() { return LocalData::Get<UserInventory>(); }

    template <class T = Item>
    static std::shared_ptr<T> Find(int itemId) {
        return std::dynamic_pointer_cast<T>(Ins()->items.GetOr(itemId));
    }

    /// The items of the kind that is named like T, with null for one of another class; none without such a kind.
    template <class T = Item>
    static std::optional<List<T>> FindAll() {
        const List<>* ofKind = Ins()->ItemsOfKind(typeid(T));
        return ofKind ? std::optional(Cast<T>(*ofKind)) : std::nullopt;
    }

    /// Here an item of another class raises InvalidCastError.
    template <class T = Item>
    static std::optional<List<T>> FindAll(const std::function<bool(const std::type_identity_t<T>&)>& predicate) {
        auto found = FindAll<T>();
        if (!found) return found;
        std::erase_if(*found, [&](const std::shared_ptr<T>& item) {
            if (!item) throw platform::InvalidCastError("An item is not of the class that its kind names");
            return !predicate(*item);
        });
        return found;
    }

    /// The first item that has all the values. Without stats it is the plain item, whatever the enumeration values.
    template <class T = Item>
    static std::shared_ptr<T> FindByDetail(int detailId, const DistinctStats& distinctStats,
                                           const DistinctEnums& distinctEnums = {}) {
        const List<> found = Ins()->Matching(detailId, distinctStats, distinctEnums);
        return found.empty() ? nullptr : std::dynamic_pointer_cast<T>(found.front());
    }
    template <class T = Item>
    static std::shared_ptr<T> FindByDetail(int detailId, const DistinctEnums& distinctEnums) {
        return FindByDetail<T>(detailId, {}, distinctEnums);
    }
    template <class T = Item>
    static List<T> FindAllByDetail_Internal(int detailId, const DistinctStats& distinctStats) {
        return Cast<T>(Ins()->Matching(detailId, distinctStats, {}));
    }

    /// As FindByDetail, making the item when it is missing.
    template <class T = Item>
    static std::shared_ptr<T> FindOrCreate(DetailKey key, const DistinctStats& distinctStats = {},
                                           const DistinctEnums& distinctEnums = {}) {
        return std::dynamic_pointer_cast<T>(Ins()->FindOrCreateItem(*key.detail, distinctStats, distinctEnums));
    }
    template <class T = Item>
    static std::shared_ptr<T> FindOrCreate(DetailKey key, const DistinctEnums& distinctEnums) {
        return FindOrCreate<T>(key, {}, distinctEnums);
    }

    /// Always a new distinct item. A custom id of 0 draws one; one that is in use is logged, and replaces that item.
    template <class T = Item>
    static std::shared_ptr<T> Create(DetailKey key, int customId = 0) {
        return std::dynamic_pointer_cast<T>(Ins()->CreateDistinct(*key.detail, customId));
    }

    /// Removes the items of the kind that is named like T, without marking the module dirty or notifying.
    template <class T = Item>
    static void RemoveAll() {
        Ins()->RemoveKind(typeid(T));
    }

    static std::shared_ptr<ChestKey> FindChestKey(int chestId) { return Ins()->chestKeys.GetOr(chestId); }
    static std::shared_ptr<ChestKey> FindOrCreateChestKey(int chestId);
    List<ChestKey> ChestKeys() const { return chestKeys.Values(); }

    /// For the core hub, which then raises onItemsUnlocked: unlocks the items that wait for the condition.
    static List<> UnlockItems(const UnlockConditionDetail* condition);

    void Describe(Fields& fields) override;

    ItemAmountEvent onItemAdded;
    ItemAmountEvent onItemRemoved;
    /// Raised for plain items only.
    ItemEvent onItemCreated;
    ItemEvent onItemUpdated;
    Event<const List<>&> onItemsUnlocked;
    Event<ChestKey&, int> OnChestKeyUpdated;

private:
    template <class T>
    static List<T> Cast(const List<>& list) {
        List<T> cast;
        for (const auto& item : list) cast.push_back(std::dynamic_pointer_cast<T>(item));
        return cast;
    }

    void OnLoad() override;
    void ReadItems(Fields& fields);
    void FileItems();

    const List<>* ItemsOfKind(const std::type_info& type) const;
    List<> Matching(int detailId, const DistinctStats& distinctStats, const DistinctEnums& distinctEnums) const;
    std::shared_ptr<Item> FindOrCreateItem(const ItemDetail& detail, const DistinctStats& distinctStats,
                                           const DistinctEnums& distinctEnums);
    static std::shared_ptr<Item> MakeItem(const ItemDetail& detail, int id);
    std::shared_ptr<Item> CreatePlain(const ItemDetail& detail);
    std::shared_ptr<Item> CreateDistinct(const ItemDetail& detail, int customId);
    void Remove(int itemId);
    void RemoveKind(const std::type_info& type);
    void OnKeyChanged(ChestKey& key, int diff);

    void StartMirror();
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;
    static void TakeOver(const remotedata::RemoteItem& remote, Item& item);

    OrderedMap<int, std::shared_ptr<Item>> items;
    OrderedMap<int, std::shared_ptr<ChestKey>> chestKeys;
    OrderedMap<const ItemDefinition*, List<>> definitionItemMap;
    /// By detail id.
    OrderedMap<int, List<>> distinctItems;
};

} // namespace kessor
