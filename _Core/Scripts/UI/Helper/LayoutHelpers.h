#pragma once

#include "Platform/Canvas/Layout.h"
#include "_Core/Scripts/Engine.h"

namespace kessor {

/// A size fitter for nested layouts. A change that comes in the middle of a rebuild, where the plain fitter's request
/// would be lost, is laid out in the next frame.
class FixContentSizeFitter : public platform::SizeFitter {
protected:
    void SetDirty() override;
    void WhenDisabled() override;
};

/// A grid that aligns each line by its own length, so that a partial last row can sit centred under the others.
class GridLayoutGroupExt : public platform::GridLayout {
protected:
    int AlignedLength(int cellsInLine, int /*longestLine*/) const override { return cellsInLine; }
};

/// Enters the layout helpers and the nesting scroll view in the type registry.
void RegisterLayoutHelperTypes();

} // namespace kessor

/// Makes its rectangle as wide as the navigation canvas above it is high, or on a horizontal screen as high as that is
/// wide. Stretched along the other axis, it is a square that covers the screen.
class KeepSquareRatio : public Component {
public:
    bool isHorizontalScreen = false;

    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override { Apply(); }
    void WhenRectChanged() override { Apply(); }

private:
    void Apply();

    bool selfApply = false;
};
