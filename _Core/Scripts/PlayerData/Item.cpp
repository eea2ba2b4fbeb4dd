/*
 * Changes the amounts and properties of the player's items and chest keys, and tells their
 * followers. An item change marks the inventory dirty, notifies its scopes and raises its events.
 * A chest key is simpler: it raises just its own event and leaves the inventory alone.
 */
#include "_Core/Scripts/PlayerData/Item.h"

#include "_Core/Scripts/Definitions/ChestAsset.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"

#include <algorithm>
#include <limits>

namespace kessor {

void Item::Describe(Fields& fields) {
    DataObject::Describe(fields);
    fields("amount", amount);
    fields("safeAmount", safeAmount);
    fields("locked", locked);
    fields("stats", stats);
    fields("enums", enums);
}

const ItemDetail* Item::GetDetail() const {
    return ItemAsset::Ins()->Find(DetailId());
}

void Item::AddAmount(int value) {
    const int capacity = platform::Deref(Detail()).capacity;
    // A capacity of 0 or less means no upper limit.
    const std::int64_t upper = capacity > 0 ? capacity : std::numeric_limits<std::int64_t>::max();
    const std::int64_t before = Amount();
    const std::int64_t after = std::clamp<std::int64_t>(platform::SaturatingAdd(before, value), 0, upper);
    safeAmount.emplace(after);
    NotifyObservers();

    const Ref<UserInventory> inventory = UserInventory::Ins();
    // What was really added or removed: adding 10 to 95 with a capacity of 99 reports 4. Removals
    // are reported as negative numbers, and a change of 0 raises only onItemUpdated.
    const int change = platform::Saturate<int>(static_cast<double>(platform::SaturatingAdd(after, -before)));
    if (change > 0) inventory->onItemAdded.Raise(*this, change);
    if (change < 0) inventory->onItemRemoved.Raise(*this, change);
    inventory->onItemUpdated.Raise(*this);
    inventory->dirty = true;
}

StatValue Item::SetStat(int statId, StatValue value) {
    stats.Set(statId, value);
    AnnounceChange();
    return value;
}

void Item::SetEnum(int enumId, std::uint8_t value) {
    enums.Set(enumId, value);
    AnnounceChange();
}

void Item::NotifyObservers() const {
    // Two scopes, so that an observer can follow either all items of this concrete type or a
    // single item id.
    UserInventory::Ins()->Notify(platform::Types::NameOf(typeid(*this)), platform::ToText(DetailId()));
}

void Item::AnnounceChange() {
    UserInventory::Ins()->dirty = true;
    NotifyObservers();
    UserInventory::Ins()->onItemUpdated.Raise(*this);
}

void ChestKey::Describe(Fields& fields) {
    fields("chestId", chestId);
    fields("amount", amount);
}

const ChestDetail* ChestKey::Detail() const {
    if (!_detail) _detail = ChestAsset::Ins()->Find(chestId);
    return _detail;
}

void ChestKey::SetAmount(int value) {
    // Never goes below 0, and raises no event; AddAmount does that.
    amount = std::max(value, 0);
}

void ChestKey::AddAmount(int value) {
    const int before = amount;
    SetAmount(platform::SaturatingAdd(before, value));
    // Carries the real difference: taking 5 from 2 keys leaves 0 and reports -2.
    OnAmountChanged.Raise(*this, amount - before);
}

} // namespace kessor
