#pragma once

#include "_Core/Scripts/Definitions/PropertyDetails.h"
#include "_Core/Scripts/Definitions/ValueConfigs.h"

namespace kessor {

class ItemDetail;

enum class MatchType { Or, Must };
ENUM_NAMES(MatchType, Or, Must)

/// A test of an item's stat, which it names.
struct StatFilter : Cloneable {
    bool Satify(const StatDetail& stat) const;
    void Describe(Fields& fields) override;

    std::string name;
    CompareFunc type = CompareFunc::None;
    StatValue value;
};

/// An entry that an item's enum property `id` should hold.
struct EnumFilter : Cloneable {
    EnumFilter() = default;
    explicit EnumFilter(const EnumPropertyDefinition& property)
        : id(property.id), definitionId(property.definitionId) {}
    void Describe(Fields& fields) override;

    int id = 0;
    int definitionId = 0;
    std::string value;
    MatchType matchType = MatchType::Or;
};

/// A designer's saved search over items; play only carries it. Of two filters with one key, the later is found.
class ItemFilter {
public:
    std::vector<const StatFilter*> StatFilters() const { return AllRecords(statFilters); }
    void AddStatFilter(std::shared_ptr<StatFilter> filter);
    void RemoveStatFilter(std::string_view name);
    const StatFilter* TryGetStatFilter(std::string_view name) const { return statFilterMap.GetOr(name); }
    /// Raises MissingKeyError.
    const StatFilter& GetStatFilter(std::string_view name) const { return *statFilterMap.At(name); }

    std::vector<const EnumFilter*> EnumFilters() const { return AllRecords(enumFilters); }
    void AddEnumFilter(std::shared_ptr<EnumFilter> filter);
    void RemoveEnumFilter(int enumId);
    const EnumFilter* TryGetEnumFilter(int enumId) const { return enumFilterMap.GetOr(enumId); }
    /// Raises MissingKeyError.
    const EnumFilter& GetEnumFilter(int enumId) const { return *enumFilterMap.At(enumId); }

    void Describe(Fields& fields);
    void AfterRead();

    std::string searchName;
    int itemDefininitionId = -1;
    bool show = false;
    std::vector<const ItemDetail*> filteredItems; // the search's last result; not stored

private:
    Records<StatFilter> statFilters;
    Records<EnumFilter> enumFilters;
    OrderedMap<std::string, const StatFilter*> statFilterMap;
    OrderedMap<int, const EnumFilter*> enumFilterMap;
};

} // namespace kessor
