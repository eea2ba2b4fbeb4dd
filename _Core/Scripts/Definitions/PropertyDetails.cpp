/*
 * Lists the stored fields of property records and resolves what some of them refer to. EnumDetail
 * finds its enum on demand, and AssetReferenceDetail loads its asset once for all callers, passing
 * templates on to PoolSystem.
 */
#include "_Core/Scripts/Definitions/PropertyDetails.h"

#include "Platform/Graphics/Sprite.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/Foundation/PoolSystem.h"

void StatDetail::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("value", value);
    fields("distinct", distinct);
}

void StatListDetail::Describe(Fields& fields) {
    fields("name", name);
    fields("values", values);
}

namespace kessor {

void AttributeDetail::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("value", value);
}

void ReferenceDetail::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("itemDefinitionId", itemDefinitionId);
    fields("referenceId", referenceId);
}

// Starts on the enum's first entry: with "Red" and "Blue" the name becomes "Red". It stays empty
// if the enum is not found or has no entries.
EnumDetail::EnumDetail(const EnumPropertyDefinition& property) : id(property.id), definitionId(property.definitionId) {
    const EnumDefinition* enumeration = property.Definition();
    if (enumeration && !enumeration->stringList.empty()) name = enumeration->stringList.front();
}

const EnumDefinition* EnumDetail::Definition() const {
    // Only a found definition is kept; a failed search is repeated on the next call.
    if (!_definition) _definition = GameDefinitionAsset::Ins()->FindEnum(definitionId);
    return _definition;
}

void EnumDetail::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("definitionId", definitionId);
    fields("distinct", distinct);
}

Task<> AssetReferenceDetail::LoadAssetAsync() const {
    if (_origin) co_return;
    // A load still under way is joined, not started again. One that is done without having set
    // `_origin` is replaced, so a call after a failure tries afresh.
    if (!loading.IsValid() || loading.IsDone()) loading = assetReference.LoadAsync();
    const auto loaded = co_await loading.AsTask();
    if (!loaded) throw platform::IoError("Cannot load the asset \"" + assetReference.Key() + '"');
    if (_origin) co_return; // an earlier caller of the same load has stored it

    _origin = loaded;
    // Reached only by the caller that stored the asset, so a load registers its template once.
    if (const auto objectTemplate = AssetAs<platform::Template>()) {
        PoolSystem::SetObject(assetReference.Key(), objectTemplate->Root());
    }
}

void AssetReferenceDetail::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("type", type);
    fields("assetReference", assetReference);
}

void DistinctStat::Describe(Fields& fields) {
    fields("id", id);
    fields("value", value);
}

void DistinctEnum::Describe(Fields& fields) {
    fields("id", id);
    fields("value", value);
}

} // namespace kessor
