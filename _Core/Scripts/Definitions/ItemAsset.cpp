#include "_Core/Scripts/Definitions/ItemAsset.h"

#include "Platform/Graphics/Sprite.h"
#include "_Core/Scripts/Definitions/UnlockContentAsset.h"
#include "_Core/Scripts/Foundation/ListExt.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"

namespace kessor {

namespace {

bool CanBeDrawn(const RandomContentDetail& entry) {
    if (entry.type == RandomContentType::SubRandom) return true;
    const auto item = UserInventory::Find(entry.contentId);
    return item && !item->Locked();
}

/// `candidates` ascend by weight. A draw of the whole total falls to the lightest.
const RandomContentDetail& PickByWeight(const std::vector<const RandomContentDetail*>& candidates) {
    float total = 0;
    for (const auto* candidate : candidates) total += static_cast<float>(candidate->weight);
    const float drawn = Random::Float(0, total);

    float reached = 0;
    for (const auto* candidate : candidates) {
        reached += static_cast<float>(candidate->weight);
        if (drawn < reached) return *candidate;
    }
    return *candidates.front();
}

} // namespace

const ItemDetail* RandomContentDetail::Item() const {
    return ItemAsset::Ins()->Find(contentId);
}

void RandomContentDetail::Describe(Fields& fields) {
    fields("itemDefinitionId", itemDefinitionId);
    fields("contentId", contentId);
    fields("type", type);
    fields("stats", stats);
    fields("weight", weight);
    fields("probability", probability);
}

const RandomContentDetail* RandomDetail::DoRandom() const {
    auto candidates = RecordsWhere(randoms, CanBeDrawn);
    if (candidates.empty()) return nullptr;
    ListExt::SortAsc(candidates, &RandomContentDetail::weight);

    const RandomContentDetail& picked = PickByWeight(candidates);
    if (picked.type == RandomContentType::Item) return &picked;
    const RandomDetail* table = ItemAsset::Ins()->FindRandomDetail(picked.contentId);
    return table ? table->DoRandom() : nullptr;
}

void RandomDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("displayName", displayName);
    fields("icon", icon);
    fields("randoms", randoms);
    fields("itemFilter", itemFilter);
}

ItemAsset::ItemList ItemAsset::FindByDefinition(const ItemDefinition* definition, const Selector& selector) const {
    if (!definition) return {};
    ItemList found = GetOrCreateList(*definition);
    if (selector) std::erase_if(found, [&](const ItemDetail* item) { return !selector(*item); });
    return found;
}

ItemAsset::ItemList ItemAsset::FindByUnlockCondition(const UnlockConditionDetail& condition) const {
    ItemList found;
    for (const auto& [kind, itemsOfKind] : definitionItemsMap) {
        if (!kind->unlockedByProgress) continue;
        for (const ItemDetail* item : itemsOfKind) {
            const UnlockContentDetail* content = item->UnlockContent();
            if (content && content->UnlockCondition() == &condition) found.push_back(item);
        }
    }
    return found;
}

void ItemAsset::RemoveItemByDefinition(const ItemDefinition& definition) {
    for (const ItemDetail* item : GetOrCreateList(definition)) {
        const auto owner = std::ranges::find(items, item, &std::shared_ptr<ItemDetail>::get);
        if (owner == items.end()) continue;
        removedItems.push_back(*owner);
        items.erase(owner);
    }
}

void ItemAsset::Clear() {
    definitionItemsMap.Clear();
    items.clear();
}

int ItemAsset::DrawItemId(int itemRandomId) const {
    const RandomDetail* table = FindRandomDetail(itemRandomId);
    const RandomContentDetail* drawn = table ? table->DoRandom() : nullptr;
    return drawn ? drawn->contentId : -1;
}

void ItemAsset::Init() {
    definitionItemsMap.Clear();
    itemMap.Clear();
    removedItems.clear();
    std::erase_if(items, [this](const auto& item) { return !FindDefinition(item->definitionId); });
    for (const auto& item : items) {
        GetOrCreateList(*FindDefinition(item->definitionId)).push_back(item.get());
        itemMap.Set(item->id, item);
    }
}

void ItemAsset::Describe(Fields& fields) {
    fields("definitions", definitions);
    fields("items", items);
    fields("itemRandoms", itemRandoms);
}

} // namespace kessor
