/*
 * Stores the player's items and chest keys and finds or makes items on demand. The items map owns
 * the records by id, while definitionItemMap groups them by kind and distinctItems by detail, for
 * lookups that compare stats. A plain item has its detail's id, and a distinct one has a drawn or
 * given id, so one detail can have many. Loading reads the records, adds the plain items that are
 * missing and then builds the groups. Code that adds or removes an item must keep the groups in
 * step with the map.
 */
#include "_Core/Scripts/PlayerData/UserInventory.h"

#include "_Core/Scripts/Definitions/UnlockContentAsset.h"
#include "_Core/Scripts/Foundation/GameAssemblyHelper.h"

#include <algorithm>

namespace kessor {
namespace {

// An entry that the item lacks counts as a mismatch, and an empty wish list matches everything.
template <class Values, class Wanted>
bool HoldsAll(const Values& values, const Wanted& wanted) {
    return std::ranges::all_of(wanted, [&](const auto& entry) {
        const auto* value = values.Find(entry.id);
        return value && *value == entry.value;
    });
}

// Conditions are matched by id, not by address. An item that is already unlocked waits for
// nothing.
bool WaitsFor(const Item& item, const UnlockConditionDetail& condition) {
    const UnlockContentDetail* content = item.Locked() ? item.Detail()->UnlockContent() : nullptr;
    return content && content->UnlockCondition() && content->UnlockCondition()->id == condition.id;
}

} // namespace

// Throwing here means that code which receives a key can use its detail without a null check.
UserInventory::DetailKey::DetailKey(int itemDetailId) : detail(ItemAsset::Ins()->Find(itemDetailId)) {
    if (detail) return;
    throw platform::NullReferenceError(
        fmt::format("Can not FindOrCreate. ItemDetailId {} is not exist in assets", itemDetailId));
}

UserInventory::DetailKey::DetailKey(const ItemDetail* itemDetail) : detail(itemDetail) {
    if (!detail) throw platform::NullReferenceError("Can not FindOrCreate. ItemDetail is null.");
}

void UserInventory::Describe(Fields& fields) {
    if (fields.IsReading()) {
        ReadItems(fields);
    } else {
        fields("items", items);
    }
    fields("chestKeys", chestKeys);
}

// An item whose kind has left the game may name a class that left with it, so it is dropped before it is made.
void UserInventory::ReadItems(Fields& fields) {
    // Read as raw JSON first, so that the detail can be checked before any item object is made.
    OrderedMap<int, JsonValue> stored;
    fields("items", stored);
    for (const auto& [id, record] : stored) {
        const ItemDetail* detail = ItemAsset::Ins()->Find(platform::Saturate<int>(record["detailId"].AsDouble()));
        if (!detail || !detail->Definition()) continue;
        items.Set(id, platform::FromJson<std::shared_ptr<Item>>(record, platform::Strictness::Stored, "items"));
    }
}

void UserInventory::OnLoad() {
    for (const auto& [id, item] : items) {
        // A record stored without safeAmount takes it from the plain amount.
        if (!item->safeAmount) item->safeAmount.emplace(item->amount);
    }
    // Gives the player a plain item for each active detail that has none yet. This runs before
    // FileItems, which clears definitionItemMap and refills it from items, so the new ones aren't
    // listed there twice.
    for (const auto& detail : ItemAsset::Ins()->items) {
        if (detail->active && detail->Definition() && !items.Contains(detail->id)) CreatePlain(*detail);
    }
    FileItems();
    // Loaded keys need the handler attached here, because FindOrCreateChestKey attaches it only to
    // the keys it makes.
    for (const auto& [id, key] : chestKeys)
        platform::Deref(key).OnAmountChanged.Add(this, &UserInventory::OnKeyChanged);
    StartMirror();
}

void UserInventory::FileItems() {
    definitionItemMap.Clear();
    for (const auto& [id, item] : items) {
        const ItemDefinition* kind = item->Definition();
        definitionItemMap[kind].push_back(item);
        // One distinct stat is enough for all items of the kind to be listed by detail.
        if (std::ranges::any_of(kind->stats, &StatDefinition::distinct)) {
            distinctItems[item->DetailId()].push_back(item);
        }
    }
}

// Compares the exact class name, so asking for a base class doesn't find the kinds of its
// subclasses. The result points into the map and changes as items are added or removed.
const UserInventory::List<>* UserInventory::ItemsOfKind(const std::type_info& type) const {
    const std::string className = platform::Types::SimpleNameOf(type);
    for (const auto& [kind, ofKind] : definitionItemMap) {
        if (kind->name == className) return &ofKind;
    }
    return nullptr;
}

UserInventory::List<> UserInventory::Matching(int detailId, const DistinctStats& distinctStats,
                                              const DistinctEnums& distinctEnums) const {
    // Without stats the enums are ignored and only the plain item is looked up. The list then has
    // exactly one entry, which is null if there is no such item.
    if (distinctStats.empty()) return {items.GetOr(detailId)};
    // A copy, so the filtering below leaves the index whole.
    List<> found = distinctItems.GetOr(detailId);
    std::erase_if(found, [&](const auto& item) {
        return !HoldsAll(item->stats, distinctStats) || !HoldsAll(item->enums, distinctEnums);
    });
    return found;
}

std::shared_ptr<Item> UserInventory::FindOrCreateItem(const ItemDetail& detail, const DistinctStats& distinctStats,
                                                      const DistinctEnums& distinctEnums) {
    if (auto found = FindByDetail(detail.id, distinctStats, distinctEnums)) return found;
    // Without stats only the plain item can be found again, so that is the one to make.
    if (distinctStats.empty()) return CreatePlain(detail);

    // The 0 asks for a drawn id. The wanted values are set after the item is filed, which works
    // because Matching reads them at each lookup.
    auto item = CreateDistinct(detail, 0);
    for (const DistinctStat& stat : distinctStats) item->stats.Set(stat.id, stat.value);
    for (const DistinctEnum& entry : distinctEnums) item->enums.Set(entry.id, entry.value);
    return item;
}

// Builds an item without filing it, so a failure here leaves the inventory as it was. The class is
// looked up by the kind's bare name first, then within the namespace.
std::shared_ptr<Item> UserInventory::MakeItem(const ItemDetail& detail, int id) {
    const ItemDefinition& kind = platform::Deref(detail.Definition());
    std::shared_ptr<Item> item = GameAssemblyHelper::CreateInstance<Item>(kind.name);
    if (!item) item = GameAssemblyHelper::CreateInstance<Item>("kessor." + kind.name);
    if (!item) throw platform::DataError(fmt::format("The item kind \"{}\" names no item class", kind.name));

    item->Init(id, detail.id);
    item->amount = detail.initAmount;
    item->safeAmount.emplace(item->amount);
    item->locked = kind.unlockedByProgress;
    for (const auto& stat : detail.stats) {
        const StatDefinition* definition = kind.FindStat(stat->name);
        // Only stats that the kind declares savable are copied into the item. They are matched by
        // name but stored by id.
        if (definition && definition->savable) item->stats.Set(stat->id, stat->value);
    }
    return item;
}

// Using the detail's id as the item's id is what lets Matching find the plain item directly. The
// id must be free: Set would replace the item in the map but leave the old one in the groups.
std::shared_ptr<Item> UserInventory::CreatePlain(const ItemDetail& detail) {
    auto item = MakeItem(detail, detail.id);
    items.Set(detail.id, item);
    if (List<>* ofDetail = distinctItems.Find(detail.id)) ofDetail->push_back(item);
    definitionItemMap[detail.Definition()].push_back(item);
    onItemCreated.Raise(*item);
    return item;
}

std::shared_ptr<Item> UserInventory::CreateDistinct(const ItemDetail& detail, int customId) {
    int id = customId;
    if (customId == 0) {
        do id = DrawId();
        while (items.Contains(id));
    } else if (items.Contains(id)) {
        Log::Error("Item with Id {} exists", id);
    }
    // Made before the old item is removed, so that if this throws, the player keeps the item that
    // had the id.
    auto item = MakeItem(detail, id);
    // A custom id already in use is logged above, and then the new item takes the old one's place
    // in the map and the groups.
    Remove(id);
    items.Add(id, item);
    distinctItems[detail.id].push_back(item);
    definitionItemMap[detail.Definition()].push_back(item);
    return item;
}

void UserInventory::Remove(int itemId) {
    // This copy keeps the item alive while it is taken out of the map and the groups.
    const auto item = items.GetOr(itemId);
    if (!item) return;
    items.Remove(itemId);
    std::erase(definitionItemMap[item->Definition()], item);
    if (List<>* ofDetail = distinctItems.Find(item->DetailId())) std::erase(*ofDetail, item);
}

void UserInventory::RemoveKind(const std::type_info& type) {
    const List<>* ofKind = ItemsOfKind(type);
    // Walks a copy, because Remove erases from the very list that ofKind points to.
    for (const auto& item : ofKind ? *ofKind : List<>()) {
        Remove(item->Id());
        distinctItems.Remove(item->DetailId());
    }
}

UserInventory::List<> UserInventory::UnlockItems(const UnlockConditionDetail* condition) {
    List<> unlocked;
    if (!condition) return unlocked;
    for (const auto& [kind, ofKind] : Ins()->definitionItemMap) {
        if (!kind->unlockedByProgress) continue;
        for (const auto& item : ofKind) {
            if (WaitsFor(*item, *condition)) unlocked.push_back(item);
        }
    }
    // Unlocking waits until the search is done, since a listener that adds or removes items would
    // change the lists being walked.
    for (const auto& item : unlocked) {
        item->locked = false;
        item->AnnounceChange();
    }
    return unlocked;
}

std::shared_ptr<ChestKey> UserInventory::FindOrCreateChestKey(int chestId) {
    if (auto key = FindChestKey(chestId)) return key;
    auto key = std::make_shared<ChestKey>(chestId);
    key->OnAmountChanged.Add(Ins(), &UserInventory::OnKeyChanged);
    return Ins()->chestKeys.Add(chestId, key);
}

// Notifies the scope named by the chest's id, so a listener can follow a single chest, and then
// raises the event for all keys.
void UserInventory::OnKeyChanged(ChestKey& key, int diff) {
    DirtyAndNotify(platform::ToText(key.ChestId()));
    OnChestKeyUpdated.Raise(key, diff);
}

} // namespace kessor
