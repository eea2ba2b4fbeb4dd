/*
 * Draws a texture, a sprite or plain colour into its rectangle, and tells the layout how much room
 * that picture wants. SetSprite and SetTexture mark the layout because Measure depends on them.
 * When drawing, PictureRect first settles the area, then Paint picks the drawing call from the
 * kind of picture and the image type.
 */
#include "Platform/Canvas/Image.h"

#include "Platform/Core/Fields.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Graphics/Texture.h"

#include <algorithm>

namespace platform {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Setting the same sprite again must not cost a layout rebuild.
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    MarkLayout();
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    MarkLayout();
}

Vec2 Image::NativeSize() const {
    if (texture_) return {texture_->Width(), texture_->Height()};
    return sprite_ ? sprite_->Size() : Vec2(0);
}

void Image::SetNativeSize() {
    // Without a picture the native size is zero, which would collapse the rectangle, so it is left
    // as it is.
    if (texture_ || sprite_) Rectangle().SetSize(NativeSize());
}

LayoutSize Image::Measure(int axis) {
    // A bordered sliced sprite can shrink until its borders meet, so it asks just for them: left
    // 12 and right 8 at a scale of 0.5 prefer a width of 10. Everything else asks for its native
    // size.
    if (texture_ || !sprite_ || type_ != ImageType::Sliced || !sprite_->HasBorder()) {
        return {.preferred = NativeSize()[axis]};
    }
    const SpriteBorder& border = sprite_->Border();
    return {.preferred = (axis == 0 ? border.left + border.right : border.top + border.bottom) * borderScale_};
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite_);
    fields("texture", texture_);
    fields("type", type_);
    fields("preserveAspect", preserveAspect_);
    fields("borderScale", borderScale_);
    fields("fillMethod", fill_.method);
    fields("fillOrigin", fill_.origin);
    fields("fillAmount", fill_.amount);
    fields("fillClockwise", fill_.clockwise);
    fields.Operation("SetFillAmount", this, &Image::SetFillAmount);
}

void Image::Paint(DrawList& list, Color color, const Sprite* stateSprite) {
    // The state sprite stands in for the sprite alone; a texture, tested first below, still wins
    // over both.
    const Sprite* sprite = stateSprite ? stateSprite : sprite_.get();
    const Rect rect = PictureRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    if (texture_) {
        list.AddTexture(*texture_, rect, color);
    } else if (type_ == ImageType::Filled) {
        list.AddFilled(sprite, rect, color, fill_);
    } else if (type_ == ImageType::Sliced && sprite && sprite->HasBorder()) {
        list.AddSliced(sprite, rect, color, borderScale_);
    } else {
        // Simple images end up here, and so do sliced ones without a border or without a sprite.
        // The sprite may be null, which stands for plain colour.
        list.AddSprite(sprite, rect, color);
    }
}

Rect Image::PictureRect() const {
    const Rect& rect = Rectangle().LocalRect();
    const Vec2 native = NativeSize();
    // A picture without size has no proportions to keep, and would divide by zero below.
    if (!preserveAspect_ || native.x <= 0 || native.y <= 0) return rect;
    // The smaller ratio makes both sides fit. A picture of 200 by 100 in a rectangle of 100 by 100
    // has ratios 0.5 and 1, so it becomes 100 by 50, centred.
    const Vec2 size = native * std::min(rect.width / native.x, rect.height / native.y);
    return Rect::FromCorners(rect.Center() - size / 2.0f, rect.Center() + size / 2.0f);
}

} // namespace platform
