#pragma once

#include "_Core/Scripts/Base/BaseObjectDefinition.h"
#include "_Core/Scripts/Definitions/ItemFilter.h"
#include "_Core/Scripts/Definitions/PropertyDetails.h"
#include "_Core/Scripts/Foundation/FlexibleAsset.h"

namespace kessor {

class UnlockContentDetail;

enum class StorageType { Single, Several };
ENUM_NAMES(StorageType, Single, Several)

enum class ItemDrawMethod { Table, Card };
ENUM_NAMES(ItemDrawMethod, Table, Card)

/// A kind of item, with the properties that its items have. Its name is that of the class of the player's items.
struct ItemDefinition : BaseObjectDefinition {
    using BaseObjectDefinition::BaseObjectDefinition;
    void Describe(Fields& fields) override;

    bool sellInShop = false;
    bool unlockedByProgress = false; // its items start locked
    int init = 0;
    int capacity = -1; // 0 or less: no limit
    StorageType storageType = StorageType::Single;
    Ref<SceneObject> uiTemplate; // has a UIItemDetail on its root
    ItemDrawMethod drawMethod = ItemDrawMethod::Table;
    ItemFilter itemFilter;
    bool showDisplayName = false;
    bool showInitAmount = false;
    bool showCapacity = false;
    std::string scriptableCastName;
    bool showExtended = false;
};

/// One authored item, with its values of its kind's properties.
class ItemDetail : public BaseDetail<ItemDefinition> {
public:
    ItemDetail() = default;
    /// Starts with the kind's amounts and the initial value of each property.
    explicit ItemDetail(const ItemDefinition& definition);

    const ItemDefinition* GetDefinition(int wantedId) const override;

    const StatDetail* Stat(int statId) const { return FindById(stats, statId); }
    const StatDetail* Stat(const StatDefinition& property) const { return Stat(property.id); }
    const AttributeDetail* Attr(int attributeId) const { return FindById(attributes, attributeId); }
    const AttributeDetail* Attr(const AttributeDefinition& property) const { return Attr(property.id); }
    const AssetReferenceDetail* AssetReference(int propertyId) const { return FindById(assetReferences, propertyId); }
    const AssetReferenceDetail* AssetReference(const AssetReferenceDefinition& property) const {
        return AssetReference(property.id);
    }
    const ReferenceDetail* Reference(int propertyId) const { return FindById(refs, propertyId); }
    const ReferenceDetail* Reference(const ReferenceDefinition& property) const { return Reference(property.id); }
    const kessor::EnumDetail* EnumDetail(int enumId) const { return FindById(enums, enumId); }

    void AddStat(const StatDefinition& property);
    void AddAttr(const AttributeDefinition& property);
    void AddAssetReference(const AssetReferenceDefinition& property);
    void AddRef(const ReferenceDefinition& property);
    void AddEnum(const EnumPropertyDefinition& property);

    void RemoveStat(const StatDefinition& property) { EraseRecord(stats, Stat(property)); }
    void RemoveAttr(const AttributeDefinition& property) { EraseRecord(attributes, Attr(property)); }
    void RemoveAssetReference(const AssetReferenceDefinition& property) {
        EraseRecord(assetReferences, AssetReference(property));
    }
    void RemoveRef(const ReferenceDefinition& property) { EraseRecord(refs, Reference(property)); }
    void RemoveEnum(const EnumPropertyDefinition& property) { EraseRecord(enums, EnumDetail(property.id)); }

    /// The member of T that is named like the entry an enum property holds, or else T's zero.
    template <platform::NamedEnum T>
    T Type(int enumId) const {
        return static_cast<T>(EnumValue(enumId, EnumTableOf(T{})));
    }

    /// What unlocks the item; null unless its kind is unlocked by progress.
    const UnlockContentDetail* UnlockContent() const;
    void SetUnlockContent(const UnlockContentDetail* content);

    /// The item's one hidden instance of its kind's `uiTemplate`, for screens to copy. Empty if the kind has none.
    Ref<SceneObject> UITemplate() const;

    void Describe(Fields& fields) override;

    std::string displayName;
    std::shared_ptr<platform::Sprite> icon;
    int initAmount = 0;
    int capacity = -1;
    bool active = true;
    int unlockContentId = -1;
    Records<StatDetail> stats;
    Records<ReferenceDetail> refs;
    Records<AttributeDetail> attributes;
    Records<AssetReferenceDetail> assetReferences;
    Records<kessor::EnumDetail> enums;
    FlexibleAsset<platform::Asset> extendConfig;

private:
    std::int64_t EnumValue(int enumId, const platform::EnumTable& table) const;

    mutable OrderedMap<int, std::int64_t> enumMap;
    mutable const UnlockContentDetail* _unlockContent = nullptr;
    mutable Ref<SceneObject> _uiTemplate;
};

/// What a game implements to show an item.
class UIItemDetail : public Component {
public:
    virtual void SetItemDetail(const ItemDetail& detail) = 0;
};

} // namespace kessor
