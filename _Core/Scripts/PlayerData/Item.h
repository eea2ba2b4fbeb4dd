#pragma once

#include "_Core/Scripts/Definitions/DataObject.h"
#include "_Core/Scripts/Definitions/ItemAsset.h"
#include "_Core/Scripts/Foundation/SafeValue.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace kessor {

struct ChestDetail;

/// What the player owns of one authored item. The plain item of a detail has the detail's id; a distinct one has an id
/// of its own, and is told apart by its stats and enumeration values. An item kind's name is the registered name of
/// the class that its items are made of: this one, or one derived from it.
class Item : public DataObject<ItemDetail>, public std::enable_shared_from_this<Item> {
public:
    std::int64_t Amount() const { return safeAmount ? safeAmount->Value() : amount; }
    bool Locked() const { return locked; }
    const ItemDefinition* Definition() const { return Detail() ? Detail()->Definition() : nullptr; }

    /// Stops at 0 and at the detail's capacity. The events tell the change that was really made.
    void AddAmount(int value);

    const OrderedMap<int, StatValue>& Stats() const { return stats; }
    /// Int -1 for a stat that the item does not have.
    StatValue GetStat(int statId) const { return stats.GetOr(statId, -1); }
    StatValue SetStat(int statId, StatValue value);
    int GetEnum(int enumId) const { return enums.GetOr(enumId); }
    void SetEnum(int enumId, std::uint8_t value);

    const AttributeDetail* Attr(int attrId) const { return platform::Deref(Detail()).Attr(attrId); }
    const ReferenceDetail* Reference(int attrId) const { return platform::Deref(Detail()).Reference(attrId); }

    void Describe(Fields& fields) override;

protected:
    const ItemDetail* GetDetail() const override;

private:
    friend class UserInventory;

    void NotifyObservers() const;
    void AnnounceChange();

    std::int64_t amount = 0; // as saves held it before it was masked
    std::optional<SafeLong> safeAmount;
    bool locked = false;
    OrderedMap<int, StatValue> stats;
    OrderedMap<int, std::uint8_t> enums;
};

/// The keys that the player holds for one chest.
class ChestKey : public std::enable_shared_from_this<ChestKey> {
public:
    ChestKey() = default;
    explicit ChestKey(int chestId) : chestId(chestId) {}

    int ChestId() const { return chestId; }
    int Amount() const { return amount; }
    const ChestDetail* Detail() const;

    /// Stops at 0, and raises OnAmountChanged even when nothing changed.
    void AddAmount(int value);

    void Describe(Fields& fields);

    /// With the size of the change.
    Event<ChestKey&, int> OnAmountChanged;

private:
    friend class UserInventory;

    void SetAmount(int value);

    int chestId = 0;
    int amount = 0;
    mutable const ChestDetail* _detail = nullptr;
};

} // namespace kessor
