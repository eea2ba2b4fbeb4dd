#pragma once

#include "_Core/Scripts/Base/BaseData.h"

namespace kessor {

struct LayerDetail;

/// What every table has whose rewards or offers a content layer can replace.
class LayeredTable {
public:
    /// Both are null while layers are off or the table has no layer group.
    const LayerDetail* GetActiveLayer() const;
    const LayerDetail* GetLayerById(int layerId) const;
    /// -1 without an active layer.
    int ActiveLayerId() const;

    bool layerEnabled = false;
    int layerGroupId = -1; // the stat that selects the layer

protected:
    void DescribeLayers(Fields& fields);

private:
    bool HasLayers() const { return layerEnabled && layerGroupId != -1; }
};

} // namespace kessor
