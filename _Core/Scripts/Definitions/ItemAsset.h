#pragma once

#include "_Core/Scripts/Definitions/ItemDetail.h"
#include "_Core/Scripts/Foundation/SingletonScriptObject.h"

#include <functional>

namespace kessor {

struct UnlockConditionDetail;

enum class RandomContentType { Item, SubRandom };
ENUM_NAMES(RandomContentType, Item, SubRandom)

/// One entry of a random table: the item `contentId`, or a draw from the table `contentId`.
struct RandomContentDetail : Cloneable {
    const ItemDetail* Item() const;
    void Describe(Fields& fields) override;

    int itemDefinitionId = -1;
    int contentId = -1;
    RandomContentType type = RandomContentType::Item;
    std::vector<DistinctStat> stats; // what the drawn item carries
    int weight = 100;
    float probability = 0;
};

/// A weighted table of items. Tables may draw from each other, but not in a circle.
struct RandomDetail : BaseData {
    RandomDetail() = default;
    explicit RandomDetail(std::string recordName) : BaseData(std::move(recordName)), displayName(name) {}

    /// An item entry, or null. Only items that are unlocked in the player's inventory take part.
    const RandomContentDetail* DoRandom() const;
    void Describe(Fields& fields) override;

    std::string displayName;
    std::shared_ptr<platform::Sprite> icon;
    Records<RandomContentDetail> randoms;
    ItemFilter itemFilter;
};

/// Everything that the player can own in counts: item kinds, their items, and random tables of them.
class ItemAsset final : public SingletonScriptObject<ItemAsset> {
public:
    using ItemList = std::vector<const ItemDetail*>;
    using Selector = std::function<bool(const ItemDetail&)>;

    const ItemDefinition* FindDefinition(int id) const { return FindById(definitions, id); }
    const ItemDefinition* FindDefinition(std::string_view name) const { return FindByName(definitions, name); }
    const ItemDetail* Find(int id) const { return FindById(items, id); }
    const RandomDetail* FindRandomDetail(int itemRandomId) const { return FindById(itemRandoms, itemRandomId); }
    /// One draw from a random table; -1 when there is no such table or it yields nothing.
    int DrawItemId(int itemRandomId) const;

    /// In authored order; empty for an unknown kind. Without a selector, all of the kind.
    ItemList FindByDefinition(const ItemDefinition* definition, const Selector& selector = {}) const;
    ItemList FindByDefinition(int definitionId) const { return FindByDefinition(FindDefinition(definitionId)); }
    ItemList FindByDefinition(std::string_view itemDefinitionName, const Selector& selector = {}) const {
        return FindByDefinition(FindDefinition(itemDefinitionName), selector);
    }
    ItemList FindByUnlockCondition(const UnlockConditionDetail& condition) const;

    /// The kind's own list in the index, valid until another kind is entered.
    ItemList& GetOrCreateList(const ItemDefinition& definition) const { return definitionItemsMap[&definition]; }
    void RemoveItemByDefinition(const ItemDefinition& definition);
    void Clear();

    /// Indexes the items by kind, and drops those whose kind does not exist.
    void Init() override;
    void Describe(Fields& fields) override;

    Records<ItemDefinition> definitions;
    Records<ItemDetail> items;
    Records<RandomDetail> itemRandoms;

private:
    OrderedMap<int, std::shared_ptr<const ItemDetail>> itemMap;
    mutable OrderedMap<const ItemDefinition*, ItemList> definitionItemsMap;
    Records<ItemDetail> removedItems; // the index by kind goes on listing them until the next Init
};

} // namespace kessor
