/*
 * Places a sprite's rectangle, mirrored about its pivot, on an object: drawing passes it on
 * unturned, while the bounds work out its reach in the world.
 */
#include "Platform/Graphics/SpriteRenderer.h"

#include "Platform/Graphics/DrawList.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Scene/SceneObject.h"

#include <glm/common.hpp>

namespace platform {

Rect SpriteRenderer::Bounds() const {
    const Rect rect = MirroredRect();
    const glm::mat4& placement = Object().LocalToWorld();
    const Vec2 centre = Object().ToWorld(Vec3(rect.Center(), 0));
    // Each axis adds its reach without sign, so a 4 by 2 sprite turned by 90 degrees gets 2 by 4.
    const Vec2 size = glm::abs(Vec2(placement[0]) * rect.width) + glm::abs(Vec2(placement[1]) * rect.height);
    return Rect::FromCorners(centre - size / 2.0f, centre + size / 2.0f);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (sprite_) list.AddSprite(sprite_.get(), MirroredRect(), color_);
}

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite_);
    fields("color", color_);
    fields("flipX", flipX_);
    fields("flipY", flipY_);
}

Rect SpriteRenderer::MirroredRect() const {
    if (!sprite_) return {};
    const Rect rect = sprite_->LocalRect();
    const Vec2 mirror(flipX_ ? -1 : 1, flipY_ ? -1 : 1);
    // The pivot is the origin, so changing signs mirrors about it.
    return Rect::FromCorners(rect.Min() * mirror, rect.Max() * mirror);
}

} // namespace platform
