#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Graphics/Drawable.h"

#include <memory>

namespace platform {

class Sprite;

/// Shows a sprite in the world at its own size, with its pivot on the object.
class SpriteRenderer final : public Drawable {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    /// Mirroring is about the pivot.
    bool FlipX() const { return flipX_; }
    bool FlipY() const { return flipY_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    /// The smallest upright rectangle around it in the world, also while it is hidden. Without a sprite, a point.
    Rect Bounds() const;

    void Draw(DrawList& list) override;
    /// "sprite", "color", "flipX" and "flipY".
    void Describe(Fields& fields) override;

private:
    Rect MirroredRect() const;

    std::shared_ptr<Sprite> sprite_;
    Color color_;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace platform
