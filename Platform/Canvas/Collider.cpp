/*
 * Tests boxes for touches and rays by bringing the point or the ray into the space of the box's
 * object, so that the box itself can stay a plain pair of corners. BoxCollider2D answers whether a
 * world point lies on it, and borrows a draw order from a nearby drawable. BoxCollider intersects
 * one ray, and the Rays functions run that over the live colliders of the scene.
 */
#include "Platform/Canvas/Collider.h"

#include "Platform/Core/Fields.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Scene/ObjectLinks.h"
#include "Platform/Scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool BoxCollider2D::Contains(Vec2 worldPoint) const {
    const Rect box = Rect::FromCorners(offset_ - size_ / 2.0f, offset_ + size_ / 2.0f);
    if (!box.Contains(Object().ToLocal({worldPoint, Object().Position().z}))) return false;
    // An object flattened on x or y has no area to touch, so it is refused whatever the conversion
    // above gave.
    const Vec3 scale = Object().WorldScale();
    return scale.x != 0 && scale.y != 0;
}

SortKey BoxCollider2D::DrawOrder() const {
    Ref<Drawable> drawable = sortWith_;
    // Looking below the object takes sprites alone, while looking above it takes a drawable of any
    // kind. With neither, the key is a default one.
    if (!drawable) drawable = Object().FindInChildren<SpriteRenderer>();
    if (!drawable) drawable = Object().FindInParents<Drawable>();
    return drawable ? drawable->DrawOrder() : SortKey();
}

void BoxCollider2D::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("size", size_);
    fields("offset", offset_);
    fields("sortWith", sortWith_);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // The direction keeps the length that the transform gives it, so distances along it are still the world's.
    const Vec3 origin = Object().ToLocal(ray.origin) - center_;
    // The object's position is the zero of its own space, so converting position plus direction
    // leaves the bare direction, without the shift that a point gets.
    const Vec3 direction = Object().ToLocal(Object().Position() + ray.direction);
    float enter = -Rays::Unlimited;
    float leave = Rays::Unlimited;
    for (const int axis : {0, 1, 2}) {
        const float half = std::abs(size_[axis]) / 2;
        // A ray parallel to these two faces never crosses them: it either runs between them all
        // the way or misses. This also keeps zero out of the divisions below.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        // The distances to the two faces of this axis. With half 1, origin -5 and direction 2 they
        // are 2 and 3, so this axis allows 2 to 3. The ray is in the box where the spans of the
        // three axes overlap.
        const float a = (-half - origin[axis]) / direction[axis];
        const float b = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // A negative entry means that the ray starts inside the box or has it behind: from the centre
    // of a box with half 1 and direction 1, enter is -1. A start right on the face gives 0 and is
    // a hit.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void BoxCollider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("size", size_);
    fields("center", center_);
}

std::vector<RayHit> Rays::CastAll(const Ray& ray, float maxDistance, std::uint32_t layers) {
    std::vector<RayHit> hits;
    for (const Ref<BoxCollider>& collider : Scene::FindAll<BoxCollider>()) {
        // The mask keeps the shift below 32, the width of the layer bits.
        const std::uint32_t layerBit = 1U << (collider->Object().Layer() & 31);
        if (!collider->IsLive() || (layers & layerBit) == 0) continue;
        const std::optional<float> distance = collider->Intersect(ray);
        if (distance && *distance <= maxDistance)
            hits.push_back({collider->Object(), ray.PointAt(*distance), *distance});
    }
    // Cast takes the first hit as the nearest, so it relies on this order.
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Rays::Cast(const Ray& ray, float maxDistance, std::uint32_t layers) {
    const std::vector<RayHit> hits = CastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

} // namespace platform
