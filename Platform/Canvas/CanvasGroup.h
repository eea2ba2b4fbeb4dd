#pragma once

#include "Platform/Canvas/CanvasScope.h"

namespace platform {

/// Fades a subtree, switches its controls off or lets touches through it. Nested groups combine.
class CanvasGroup final : public CanvasScope {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksPointer() const { return blocksPointer_; }
    void SetBlocksPointer(bool blocks) { blocksPointer_ = blocks; }

    void Affect(Surroundings& surroundings) const override;
    /// "alpha", "interactable", "blocksPointer" and "ignoreParentGroups".
    void Describe(Fields& fields) override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksPointer_ = true;
    bool ignoreParentGroups_ = false;
};

/// Cuts the graphics on and below its object, and their touch areas, to the object's rectangle. With a softness, the
/// graphics fade in over that much of the world inside each edge that lies within the screen, rather than end there.
class Clip final : public CanvasScope {
public:
    void Affect(Surroundings& surroundings) const override;
    /// "softness".
    void Describe(Fields& fields) override;

private:
    float softness_ = 0;
};

} // namespace platform
