#pragma once

#include "_Core/Scripts/Base/PropertyDefinitions.h"

namespace kessor {

enum class PropertyType { Stat, Attribute, Reference, Enum, AssetReference, SyncTime };
ENUM_NAMES(PropertyType, Stat, Attribute, Reference, Enum, AssetReference, SyncTime)

/// One property of any kind, for uniform editing. It shares its definition with the typed list, so a change made here
/// shows there. What a kind lacks reads as empty and ignores writes.
class PropertyDefinition {
public:
    /// A new stat, ready to be turned into any other kind by setting `type`.
    PropertyDefinition();
    explicit PropertyDefinition(std::shared_ptr<StatDefinition> stat);
    explicit PropertyDefinition(std::shared_ptr<AttributeDefinition> attribute);
    explicit PropertyDefinition(std::shared_ptr<ReferenceDefinition> reference);
    explicit PropertyDefinition(std::shared_ptr<AssetReferenceDefinition> assetReference);
    explicit PropertyDefinition(std::shared_ptr<EnumPropertyDefinition> enumProperty);
    explicit PropertyDefinition(std::shared_ptr<SynchronizableTimeDefinition> time);

    int Id() const;
    std::string Name() const;
    void SetName(std::string name);
    std::string DisplayName() const;
    void SetDisplayName(std::string displayName);
    std::shared_ptr<platform::Sprite> DisplayIcon() const;
    void SetDisplayIcon(std::shared_ptr<platform::Sprite> icon);
    int ColWidth() const;
    void SetColWidth(int width);
    std::string ValueType() const;
    bool Sync() const { return _sync; }
    void SetSync(bool sync);

    PropertyType type = PropertyType::Stat;
    std::shared_ptr<StatDefinition> statDefinition = std::make_shared<StatDefinition>();
    std::shared_ptr<AttributeDefinition> attributeDefinition = std::make_shared<AttributeDefinition>();
    std::shared_ptr<ReferenceDefinition> referenceDefinition = std::make_shared<ReferenceDefinition>();
    std::shared_ptr<AssetReferenceDefinition> assetReferenceDefinition = std::make_shared<AssetReferenceDefinition>();
    std::shared_ptr<EnumPropertyDefinition> enumPropertyDefinition = std::make_shared<EnumPropertyDefinition>();
    std::shared_ptr<SynchronizableTimeDefinition> synchronizableTimeDefinition =
        std::make_shared<SynchronizableTimeDefinition>();
    bool deletable = true;
    bool drawSync = true; // whether an editor offers the sync switch

private:
    /// Calls `visit` with the definition that `type` selects, if any.
    template <class Visitor>
    void Visit(Visitor visit) const;

    bool _sync = false;
};

/// A kind of thing that declares typed properties. The six lists are the stored form and `propertyDefinitions` the
/// editable one: reading rebuilds the merged list, and writing rebuilds the six from it.
class BaseObjectDefinition : public BaseDefinition {
public:
    using BaseDefinition::BaseDefinition;

    const StatDefinition* FindStat(int statId) const { return FindById(stats, statId); }
    const StatDefinition* FindStat(std::string_view statName) const { return FindByName(stats, statName); }
    const AttributeDefinition* FindAttribute(int wantedId) const { return FindById(attributes, wantedId); }
    const AttributeDefinition* FindAttribute(std::string_view wanted) const { return FindByName(attributes, wanted); }
    const ReferenceDefinition* FindRef(int refId) const { return FindById(refs, refId); }
    const ReferenceDefinition* FindRef(std::string_view refName) const { return FindByName(refs, refName); }
    const EnumPropertyDefinition* FindEnum(int enumId) const { return FindById(enums, enumId); }
    const EnumPropertyDefinition* FindEnum(std::string_view enumName) const { return FindByName(enums, enumName); }
    const SynchronizableTimeDefinition* FindTime(int timeId) const { return FindById(times, timeId); }
    const SynchronizableTimeDefinition* FindTime(std::string_view wanted) const { return FindByName(times, wanted); }

    /// Call it after adding to the typed lists, or the next write drops the additions.
    void DoDeserialize() { AfterRead(); }

    void Describe(Fields& fields) override;
    void AfterRead() override;
    void BeforeWrite() override;

    Records<StatDefinition> stats;
    Records<AttributeDefinition> attributes;
    Records<AssetReferenceDefinition> assetRefs;
    Records<ReferenceDefinition> refs;
    Records<EnumPropertyDefinition> enums;
    Records<SynchronizableTimeDefinition> times;
    std::vector<PropertyDefinition> propertyDefinitions;
};

} // namespace kessor
