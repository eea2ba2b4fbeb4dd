/*
 * Chooses what a chest gives the player: its own content, or the replacement that the active layer
 * holds for it. GetActualChestContent asks GetChestLayer for an entry and falls back when there is
 * none. The Describe methods bind each field to its key in the data.
 */
#include "_Core/Scripts/Definitions/ChestAsset.h"

#include "Platform/Graphics/Sprite.h"
#include "_Core/Scripts/Definitions/LayerAsset.h"

namespace kessor {

void ChestContent::Describe(Fields& fields) {
    fields("currencies", currencies);
    fields("items", items);
}

void ChestDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("displayName", displayName);
    fields("icon", icon);
    fields("keyIcon", keyIcon);
    fields("content", content);
    fields("layerEnabled", layerEnabled);
    fields("trackingId", trackingId);
}

// Null when there is no layer, when the chest does not let layers change it, or when the layer has
// no entry for its id.
const ChestLayer* ChestAsset::GetChestLayer(const LayerDetail* layer, const ChestDetail& chest) const {
    return layer && chest.layerEnabled ? FindBy(layer->chests, &ChestLayer::chestId, chest.id) : nullptr;
}

// The reference points into the layer's entry or into `chest` itself, so it is good only while
// that record lives. Ask again after the active layer changes.
const ChestContent& ChestAsset::GetActualChestContent(const ChestDetail& chest) const {
    const ChestLayer* entry = GetChestLayer(GetActiveLayer(), chest);
    return entry ? entry->content : chest.content;
}

void ChestAsset::Describe(Fields& fields) {
    DescribeLayers(fields);
    fields("chests", chests);
}

} // namespace kessor
