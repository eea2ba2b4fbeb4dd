/*
 * Holds stat and enum filters twice: in lists that own them, and in maps by name or id whose raw
 * pointers lead into those lists. Adding and removing keep both in step. Describe lists only the
 * owning lists, so AfterRead rebuilds the maps from them.
 */
#include "_Core/Scripts/Definitions/ItemFilter.h"

namespace kessor {

// Equality compares the StatValues themselves, while every other comparison sees only their
// integer forms.
bool StatFilter::Satify(const StatDetail& stat) const {
    if (type == CompareFunc::Equal) return stat.value == value;
    if (type == CompareFunc::NotEqual) return stat.value != value;
    return Holds(stat.value.AsInt(), type, value.AsInt());
}

void StatFilter::Describe(Fields& fields) {
    fields("name", name);
    fields("type", type);
    fields("value", value);
}

void EnumFilter::Describe(Fields& fields) {
    fields("id", id);
    fields("definitionId", definitionId);
    fields("value", value);
    fields("matchType", matchType);
}

void ItemFilter::AddStatFilter(std::shared_ptr<StatFilter> filter) {
    // The raw pointer is taken before the move below, which leaves `filter` empty.
    statFilterMap.Set(platform::Deref(filter).name, filter.get());
    statFilters.push_back(std::move(filter));
}

void ItemFilter::RemoveStatFilter(std::string_view name) {
    // The pointer is fetched first because the list needs it after the map entry is gone. Erasing
    // the record comes last, as `name` may view the filter's own string.
    const StatFilter* filter = TryGetStatFilter(name);
    statFilterMap.Remove(name);
    EraseRecord(statFilters, filter);
}

void ItemFilter::AddEnumFilter(std::shared_ptr<EnumFilter> filter) {
    enumFilterMap.Set(platform::Deref(filter).id, filter.get());
    enumFilters.push_back(std::move(filter));
}

void ItemFilter::RemoveEnumFilter(int enumId) {
    const EnumFilter* filter = TryGetEnumFilter(enumId);
    enumFilterMap.Remove(enumId);
    EraseRecord(enumFilters, filter);
}

void ItemFilter::Describe(Fields& fields) {
    fields("statFilters", statFilters);
    fields("enumFilters", enumFilters);
    fields("searchName", searchName);
    fields("itemDefininitionId", itemDefininitionId);
    fields("show", show);
}

void ItemFilter::AfterRead() {
    // Old entries may point to records that reading has replaced, so they go before the refill.
    statFilterMap.Clear();
    enumFilterMap.Clear();
    for (const auto& filter : statFilters) statFilterMap.Set(filter->name, filter.get());
    for (const auto& filter : enumFilters) enumFilterMap.Set(filter->id, filter.get());
}

} // namespace kessor
