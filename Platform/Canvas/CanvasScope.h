#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

#include <optional>
#include <vector>

namespace platform {

class Canvas;
class Graphic;
class Sprite;

/// What the objects above a graphic or a control make of it.
struct Surroundings {
    /// The canvas that gives the draw order; null outside any canvas.
    const Canvas* canvas = nullptr;
    bool hidden = false;
    bool blocksPointer = true;
    bool interactable = true;
    /// Set by a group that ignores the groups above it.
    bool groupsClosed = false;
    Color tint;
    /// In the world.
    std::optional<Rect> clip;
    /// How far inside the clip's edges, in the world, what it cuts fades in from nothing.
    float clipSoftness = 0;
    /// A pressed control is drawn smaller about its centre. Its transform and its touch area stay as they are.
    float pressScale = 1;
    Vec3 pressCenter{0};
    /// The sprite that a control shows in place of its image's own.
    const Graphic* restyled = nullptr;
    const Sprite* stateSprite = nullptr;
};

/// A component that affects everything on and below its object while it is enabled.
class CanvasScope : public Component {
public:
    /// Called from the nearest scope outwards.
    virtual void Affect(Surroundings& surroundings) const = 0;

protected:
    void WhenEnabled() override;
};

/// Remembers the scopes above an object, so that drawing need not search the hierarchy.
class ScopeChain {
public:
    Surroundings Resolve(const SceneObject& object);
    /// For when the object may have another parent.
    void Forget() { version_ = 0; }

private:
    std::vector<Ref<CanvasScope>> scopes_;
    std::uint64_t version_ = 0;
};

} // namespace platform
