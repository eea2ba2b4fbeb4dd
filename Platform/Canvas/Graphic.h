#pragma once

#include "Platform/Canvas/CanvasScope.h"
#include "Platform/Canvas/Layout.h"
#include "Platform/Graphics/Drawable.h"

namespace platform {

/// Something drawn in its object's rectangle, in the order of its canvas. Outside any canvas it sorts by its own layer
/// and order, like a sprite.
class Graphic : public Drawable, public LayoutSource {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    /// A touch target takes the pointer, even when it is clear, and so blocks what lies behind it.
    bool IsTouchTarget() const { return touchTarget_; }
    void SetTouchTarget(bool target) { touchTarget_ = target; }
    /// Touches inside that rectangle pass through the graphic while the rectangle is active.
    void SetHole(const Ref<RectTransform>& hole) { hole_ = hole; }
    bool TakesPointerAt(Vec2 worldPoint) const;

    /// Live, neither faded out nor clipped away, and at least partly on the screen.
    bool IsVisible() const;
    Surroundings GetSurroundings() const { return scopes_.Resolve(Object()); }

    SortKey DrawOrder() const override;
    void Draw(DrawList& list) final;
    /// "color", "touchTarget" and "hole".
    void Describe(Fields& fields) override;

protected:
    explicit Graphic(bool touchTarget) : touchTarget_(touchTarget) {}

    /// `stateSprite` is what a control wants shown in place of the graphic's own sprite, or null.
    virtual void Paint(DrawList& list, Color color, const Sprite* stateSprite) = 0;
    void MarkLayout();

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override { MarkLayout(); }
    void WhenRectChanged() override { MarkLayout(); }
    void WhenParentChanged() override { scopes_.Forget(); }

private:
    Color color_;
    bool touchTarget_;
    Ref<RectTransform> hole_;
    mutable ScopeChain scopes_;
};

} // namespace platform
