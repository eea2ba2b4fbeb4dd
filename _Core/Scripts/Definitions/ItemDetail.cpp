/*
 * Builds an item's record from its kind and answers queries about it through caches filled on
 * first use. The constructor copies the kind's amounts and makes one detail record per property
 * definition. EnumValue, UnlockContent and UITemplate are const yet write to mutable members, so a
 * result once found is kept and handed out again. The screens that UITemplate makes sit together
 * under one shared inactive container.
 */
#include "_Core/Scripts/Definitions/ItemDetail.h"

#include "Platform/Graphics/Sprite.h"
#include "_Core/Scripts/Definitions/ItemAsset.h"
#include "_Core/Scripts/Definitions/UnlockContentAsset.h"

namespace kessor {

namespace {

AppStatic<Ref<SceneObject>> screenContainer;

// The container is made on the first call, and again whenever the stored reference tests empty. It
// outlives a scene change because items go on holding the screens placed under it.
const Ref<SceneObject>& ScreenContainer() {
    Ref<SceneObject>& container = *screenContainer;
    if (!container) {
        container = SceneObject::Create("Item Templates");
        container->SetActive(false);
        container->KeepAcrossScenes();
    }
    return container;
}

} // namespace

void ItemDefinition::Describe(Fields& fields) {
    BaseObjectDefinition::Describe(fields);
    fields("sellInShop", sellInShop);
    fields("unlockedByProgress", unlockedByProgress);
    fields("init", init);
    fields("capacity", capacity);
    fields("storageType", storageType);
    fields("uiTemplate", uiTemplate);
    fields("drawMethod", drawMethod);
    fields("itemFilter", itemFilter);
    fields("showDisplayName", showDisplayName);
    fields("showInitAmount", showInitAmount);
    fields("showCapacity", showCapacity);
    fields("scriptableCastName", scriptableCastName);
    fields("showExtended", showExtended);
}

// The amounts are copied, so a later change of the kind does not reach an item already built. A
// kind with init 5 and capacity 20 gives an item that starts with 5 and 20 and can then be edited
// apart from it.
ItemDetail::ItemDetail(const ItemDefinition& definition)
    : BaseDetail(definition), initAmount(definition.init), capacity(definition.capacity) {
    for (const auto& property : definition.stats) AddStat(*property);
    for (const auto& property : definition.attributes) AddAttr(*property);
    for (const auto& property : definition.refs) AddRef(*property);
    for (const auto& property : definition.assetRefs) AddAssetReference(*property);
    for (const auto& property : definition.enums) AddEnum(*property);
}

const ItemDefinition* ItemDetail::GetDefinition(int wantedId) const {
    return ItemAsset::Ins()->FindDefinition(wantedId);
}

// Appends without looking for a record of the same property, as the other Add methods do, so the
// caller keeps ids unique.
void ItemDetail::AddStat(const StatDefinition& property) {
    stats.push_back(std::make_shared<StatDetail>(property));
}

void ItemDetail::AddAttr(const AttributeDefinition& property) {
    attributes.push_back(std::make_shared<AttributeDetail>(property));
}

void ItemDetail::AddAssetReference(const AssetReferenceDefinition& property) {
    assetReferences.push_back(std::make_shared<AssetReferenceDetail>(property));
}

void ItemDetail::AddRef(const ReferenceDefinition& property) {
    refs.push_back(std::make_shared<ReferenceDetail>(property));
}

void ItemDetail::AddEnum(const EnumPropertyDefinition& property) {
    enums.push_back(std::make_shared<kessor::EnumDetail>(property));
}

// The entry's name is looked up in the table and the number stored under the property id alone, so
// one property is to be read with one enum type. A missing entry or unknown name gives 0, which is
// not stored, so the next call looks again.
std::int64_t ItemDetail::EnumValue(int enumId, const platform::EnumTable& table) const {
    if (const auto* known = enumMap.Find(enumId)) return *known;
    const kessor::EnumDetail* entry = EnumDetail(enumId);
    const auto value = entry ? table.ValueOf(entry->name) : std::nullopt;
    return value ? enumMap.Set(enumId, *value) : 0;
}

const UnlockContentDetail* ItemDetail::UnlockContent() const {
    // The kind is consulted only while nothing is cached. A search that finds nothing leaves the
    // cache null and is repeated on the next call.
    if (!_unlockContent && platform::Deref(Definition()).unlockedByProgress) {
        _unlockContent = UnlockContentAsset::Ins()->FindContent(unlockContentId);
    }
    return _unlockContent;
}

// Pointer and id change together, so the cache agrees with the id that Describe lists. Null turns
// the id into -1.
void ItemDetail::SetUnlockContent(const UnlockContentDetail* content) {
    _unlockContent = content;
    unlockContentId = content ? content->id : -1;
}

Ref<SceneObject> ItemDetail::UITemplate() const {
    const ItemDefinition* kind = Definition();
    if (!kind || !kind->uiTemplate) return {};
    if (!_uiTemplate) {
        const Ref<UIItemDetail> screen = Instantiate(kind->uiTemplate->Get<UIItemDetail>(), ScreenContainer());
        screen->Object().SetName(name);
        // The screen receives the item once, when it is made; later calls return the same object
        // without filling it again.
        screen->SetItemDetail(*this);
        _uiTemplate = screen->Object();
    }
    return _uiTemplate;
}

// The caches are left out: unlockContentId is enough for UnlockContent to find its record again.
void ItemDetail::Describe(Fields& fields) {
    BaseDetail::Describe(fields);
    fields("displayName", displayName);
    fields("icon", icon);
    fields("initAmount", initAmount);
    fields("capacity", capacity);
    fields("active", active);
    fields("unlockContentId", unlockContentId);
    fields("stats", stats);
    fields("refs", refs);
    fields("attributes", attributes);
    fields("assetReferences", assetReferences);
    fields("enums", enums);
    fields("extendConfig", extendConfig);
}

} // namespace kessor
