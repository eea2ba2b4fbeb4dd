#pragma once

#include "Platform/Scene/AssetReference.h"
#include "_Core/Scripts/Base/PropertyDefinitions.h"

#include <cstdint>

// An item's own values of the properties that its kind declares. Each carries the id of its property.

/// An item's value of one stat.
struct StatDetail : kessor::Cloneable {
    StatDetail() = default;
    explicit StatDetail(std::string statName) : name(std::move(statName)) {}
    explicit StatDetail(const StatDefinition& stat)
        : id(stat.id), name(stat.name), value(stat.initValue), distinct(stat.distinct) {}

    std::string ToString() const { return name; }
    void Describe(Fields& fields) override;

    int id = 0;
    std::string name;
    kessor::StatValue value;
    bool distinct = false;
};

/// An item's values of a property that holds several numbers.
struct StatListDetail : kessor::Cloneable {
    StatListDetail() = default;
    explicit StatListDetail(std::string listName) : name(std::move(listName)) {}
    void Describe(Fields& fields) override;

    std::string name;
    std::vector<kessor::StatValue> values;
};

namespace kessor {

/// An item's value of one attribute.
struct AttributeDetail : Cloneable {
    AttributeDetail() = default;
    explicit AttributeDetail(const AttributeDefinition& attribute)
        : id(attribute.id), name(attribute.name), value(attribute.initValue) {}
    void Describe(Fields& fields) override;

    int id = 0;
    std::string name;
    AttributeValue value;
};

/// The other item that an item points to.
struct ReferenceDetail : Cloneable {
    ReferenceDetail() = default;
    explicit ReferenceDetail(const ReferenceDefinition& reference)
        : id(reference.id), name(reference.name), itemDefinitionId(reference.itemDefinitionId) {}
    void Describe(Fields& fields) override;

    int id = 0;
    std::string name;
    int itemDefinitionId = 0;
    int referenceId = -1;
};

/// The entry of an enumeration that an item holds. `name` is the entry's text, not the property's name.
class EnumDetail : public Cloneable {
public:
    EnumDetail() = default;
    /// Starts at the first entry, or at the empty text when there is none.
    explicit EnumDetail(const EnumPropertyDefinition& property);

    int Id() const { return id; }
    const EnumDefinition* Definition() const;
    std::string ToString() const { return name; }
    void Describe(Fields& fields) override;

    int id = 0;
    std::string name;
    int definitionId = 0;
    bool distinct = false;

private:
    mutable const EnumDefinition* _definition = nullptr;
};

/// A resource of an item that is loaded on first demand. A loaded template is also entered in the pools under its key.
class AssetReferenceDetail : public Cloneable, public std::enable_shared_from_this<AssetReferenceDetail> {
public:
    AssetReferenceDetail() = default;
    explicit AssetReferenceDetail(const AssetReferenceDefinition& property)
        : id(property.id), name(property.name), type(property.type) {}

    /// Null until it is loaded. An object template is a platform::Template.
    const std::shared_ptr<platform::Resource>& Origin() const { return _origin; }
    template <class T>
    std::shared_ptr<T> AssetAs() const {
        return std::dynamic_pointer_cast<T>(_origin);
    }

    /// Callers that ask at the same time share one load. If it fails they all get an IoError, and the next call tries
    /// again.
    Task<> LoadAssetAsync() const;
    template <class T>
    Task<std::shared_ptr<T>> GetOrLoadAsync() const {
        co_await LoadAssetAsync();
        co_return AssetAs<T>();
    }

    void Describe(Fields& fields) override;

    int id = 0;
    std::string name;
    AssetType type = AssetType::Sprite;
    platform::AssetReference assetReference;

private:
    mutable std::shared_ptr<platform::Resource> _origin;
    mutable platform::LoadHandle loading;
};

/// Picks out the owned items whose stat `id` has `value`.
struct DistinctStat {
    DistinctStat() = default;
    DistinctStat(int statId, int statValue) : id(statId), value(statValue) {}
    void Describe(Fields& fields);

    int id = 0;
    int value = 0;
    std::string name; // not stored
};

/// Picks out the owned items whose enum property `id` has the entry at index `value`.
struct DistinctEnum {
    DistinctEnum() = default;
    DistinctEnum(int enumId, std::uint8_t index) : id(enumId), value(index) {}
    void Describe(Fields& fields);

    int id = 0;
    std::uint8_t value = 0;
    std::string name; // not stored
};

} // namespace kessor
