#pragma once

#include "Platform/Canvas/Graphic.h"
#include "Platform/Graphics/DrawList.h"

#include <memory>

namespace platform {

class Texture;

/// Sliced stretches only what lies between a sprite's borders, and is like Simple for a sprite that has none.
enum class ImageType { Simple, Sliced, Filled };
ENUM_NAMES(ImageType, Simple, Sliced, Filled)

/// Shows a texture if it has one, else a sprite, else plain colour.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    float FillAmount() const { return fill_.amount; }
    void SetFillAmount(float amount) { fill_.amount = amount > 0 ? Clamp01(amount) : 0; }
    FillMethod GetFillMethod() const { return fill_.method; }
    void SetFillMethod(FillMethod method) { fill_.method = method; }
    FillOrigin GetFillOrigin() const { return fill_.origin; }
    void SetFillOrigin(FillOrigin origin) { fill_.origin = origin; }

    /// Fits the picture into the rectangle instead of stretching it.
    bool PreservesAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    /// Zero without a picture.
    Vec2 NativeSize() const;
    /// Gives the rectangle the picture's own size, if there is a picture.
    void SetNativeSize();

    LayoutSize Measure(int axis) override;
    /// "sprite", "type", "preserveAspect", "borderScale", "fillMethod", "fillOrigin", "fillAmount", "fillClockwise".
    void Describe(Fields& fields) override;

protected:
    void Paint(DrawList& list, Color color, const Sprite* stateSprite) override;

private:
    Rect PictureRect() const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Texture> texture_;
    ImageType type_ = ImageType::Sliced;
    Fill fill_;
    float borderScale_ = 1;
    bool preserveAspect_ = false;
};

} // namespace platform
