#pragma once

#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/Drawable.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace platform {

/// Makes a box in its object's plane a touch target, so that sprites get pointer events. It has the draw order of the
/// sprite named as "sortWith", or else of the first one on, below or above its object; graphics in front block it.
class BoxCollider2D final : public Component {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }

    bool Contains(Vec2 worldPoint) const;
    SortKey DrawOrder() const;
    /// "size", "offset" and "sortWith".
    void Describe(Fields& fields) override;

private:
    Vec2 size_{100};
    Vec2 offset_{0};
    Ref<Drawable> sortWith_;
};

/// A box in its object's space that rays can hit. It gets no pointer events.
class BoxCollider final : public Component {
public:
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size) { size_ = size; }
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) { center_ = center; }

    /// How far along the ray it enters the box. None when it misses, or starts inside.
    std::optional<float> Intersect(const Ray& ray) const;
    /// "size" and "center".
    void Describe(Fields& fields) override;

private:
    Vec3 size_{1};
    Vec3 center_{0};
};

struct RayHit {
    Ref<SceneObject> object;
    Vec3 point{0};
    float distance = 0;
};

/// Rays against the live BoxColliders. Bit n of `layers` admits the objects of layer n.
namespace Rays {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();
inline constexpr std::uint32_t AllLayers = ~0U;

/// Nearest first.
std::vector<RayHit> CastAll(const Ray& ray, float maxDistance = Unlimited, std::uint32_t layers = AllLayers);
std::optional<RayHit> Cast(const Ray& ray, float maxDistance = Unlimited, std::uint32_t layers = AllLayers);

} // namespace Rays
} // namespace platform
