/*
 * Resolves a table's layer by its layerGroupId, taking the active one from LayerHelper and one by
 * id from LayerAsset, and asks neither unless HasLayers agrees.
 */
#include "_Core/Scripts/Definitions/LayeredTable.h"

#include "_Core/Scripts/Definitions/LayerAsset.h"

namespace kessor {

const LayerDetail* LayeredTable::GetActiveLayer() const {
    return HasLayers() ? LayerHelper::GetActiveLayer(layerGroupId) : nullptr;
}

// Switched-off layers also give -1, through GetActiveLayer's null.
int LayeredTable::ActiveLayerId() const {
    const LayerDetail* layer = GetActiveLayer();
    return layer ? layer->id : -1;
}

const LayerDetail* LayeredTable::GetLayerById(int layerId) const {
    return HasLayers() ? LayerAsset::Ins()->FindLayer(layerGroupId, layerId) : nullptr;
}

void LayeredTable::DescribeLayers(Fields& fields) {
    fields("layerEnabled", layerEnabled);
    fields("layerGroupId", layerGroupId);
}

} // namespace kessor
