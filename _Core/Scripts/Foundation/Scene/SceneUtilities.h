#pragma once

#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Foundation/Range.h"

namespace kessor {

/// Lets its top-level object outlive scene loads.
class DontDestroy final : public Component {
private:
    void WhenCreated() override { Object().KeepAcrossScenes(); }
};

/// Shows the frame time and the display's measures in the top right corner, over everything else.
class FPSDisplay final : public Component {
public:
    /// How many lines of text the dark box is high.
    int line = 2;

    void Describe(Fields& fields) override;

private:
    void EveryFrame() override;

    float deltaTime = 0;
};

/// Draws the picture with up to 12 per cent fewer pixels across on screens wider than the design.
class RenderScaler final : public Component {
public:
    Size designSize{750, 1334};

    float CalculateRenderScale() const;

    void Describe(Fields& fields) override;

private:
    void FirstFrame() override;
};

/// Marks the object that an editing tool hangs its scene buttons on. It does nothing in the game.
class SceneSwitcherToolbar final : public Component {};

} // namespace kessor
