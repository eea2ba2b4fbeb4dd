/*
 * Lists the fields of each property definition by name for the Fields object passed in, and
 * resolves an enum property to its enumeration. Each Describe hands over its base's fields first
 * and then its own. The names are separate strings, so renaming a member leaves the described name
 * unchanged. Only EnumPropertyDefinition does more: its Definition goes from the id to the
 * EnumDefinition found through GameDefinitionAsset.
 */
#include "_Core/Scripts/Base/PropertyDefinitions.h"

#include "Platform/Graphics/Sprite.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"

void StatDefinition::Describe(Fields& fields) {
    BaseDefinition::Describe(fields);
    fields("displayName", displayName);
    fields("displayIcon", displayIcon);
    fields("type", type);
    fields("initValue", initValue);
    fields("safe", safe);
    fields("deletable", deletable);
    fields("sync", sync);
    fields("layer", layer);
    fields("progress", progress);
    fields("progressType", progressType);
    fields("lockContent", lockContent);
    fields("savable", savable);
    fields("distinct", distinct);
    fields("colWidth", colWidth);
}

void StatListDefinition::Describe(Fields& fields) {
    BaseDefinition::Describe(fields);
    fields("displayName", displayName);
    fields("displayIcon", displayIcon);
    fields("type", type);
}

namespace kessor {

void AttributeDefinition::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("displayName", displayName);
    fields("displayIcon", displayIcon);
    fields("deletable", deletable);
    fields("sync", sync);
    fields("type", type);
    fields("initValue", initValue);
    fields("colWidth", colWidth);
}

void AssetReferenceDefinition::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("displayName", displayName);
    fields("displayIcon", displayIcon);
    fields("type", type);
    fields("colWidth", colWidth);
}

void ReferenceDefinition::Describe(Fields& fields) {
    BaseDefinition::Describe(fields);
    fields("itemDefinitionId", itemDefinitionId);
    fields("colWidth", colWidth);
}

void EnumDefinition::Describe(Fields& fields) {
    BaseDefinition::Describe(fields);
    fields("stringList", stringList);
    fields("colWidth", colWidth);
}

const EnumDefinition* EnumPropertyDefinition::Definition() const {
    // The first enumeration found is kept, so definitionId has to be settled before the first
    // call. A null result is not kept, and the search runs again at the next call. The pointer
    // owns nothing: the enumeration must outlive its use here.
    if (!_definition) _definition = GameDefinitionAsset::Ins()->FindEnum(definitionId);
    return _definition;
}

// `_definition` is left out, since it is only a cache that Definition derives from definitionId.
void EnumPropertyDefinition::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("definitionId", definitionId);
    fields("savable", savable);
    fields("distinct", distinct);
    fields("colWidth", colWidth);
}

void SynchronizableTimeDefinition::Describe(Fields& fields) {
    BaseDefinition::Describe(fields);
    fields("displayName", displayName);
    fields("displayIcon", displayIcon);
    fields("deletable", deletable);
    fields("sync", sync);
    fields("colWidth", colWidth);
}

} // namespace kessor
