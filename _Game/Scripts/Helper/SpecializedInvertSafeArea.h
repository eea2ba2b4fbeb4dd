#pragma once

#include "_Core/Scripts/Engine.h"

namespace kessor {
class SafeArea;
}

/// Inside a safe area, stretches its rectangle back over the margins, so that a background fills the screen. Unlike the
/// framework's InvertSafeArea it allows for a panel that is inset from its anchors.
class SpecializedInvertSafeArea final : public Component {
public:
    /// Keeps the authored anchors, and widens the rectangle by its height.
    bool squareRatio = false;
    /// The nearest one above, unless it is given.
    Ref<kessor::SafeArea> ParentSafeArea;
    bool accountForSizeDelta = true;

    void Apply();

    void Describe(Fields& fields) override;

private:
    void FirstFrame() override;
    void WhenDestroyed() override;
};
