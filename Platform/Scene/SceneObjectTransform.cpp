/*
 * Computes placements along the parent chain from each object's local position, angles and scale.
 * Setters store local values and call MarkMoved, directly or through PlaceAt, and LocalToWorld
 * rebuilds the cached matrix on the next read. World setters first convert into the parent's space
 * and then use the local setters.
 */
#include "Platform/Scene/RectTransform.h"
#include "Platform/Scene/SceneObject.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace platform {
namespace {

/// Turning about z alone, the usual case, is done by adding angles, which keeps them exact.
bool IsFlat(Vec3 angles) {
    return angles.x == 0 && angles.y == 0;
}

glm::mat3 Rotation(Vec3 angles) {
    if (angles == Vec3(0)) return glm::mat3(1);
    const auto turn = [](float degrees, int from, int to) {
        glm::mat3 matrix(1);
        matrix[from][from] = matrix[to][to] = std::cos(degrees / DegreesPerRadian);
        // Columns are axes: this turns axis "from" towards axis "to", so turn(90, 0, 1) sends x to
        // y.
        matrix[from][to] = std::sin(degrees / DegreesPerRadian);
        matrix[to][from] = -matrix[from][to];
        return matrix;
    };
    const glm::mat3 aboutZ = turn(angles.z, 0, 1);
    return IsFlat(angles) ? aboutZ : turn(angles.y, 2, 0) * turn(angles.x, 1, 2) * aboutZ;
}

Vec3 Wrapped(Vec3 angles) {
    return {WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)};
}

Vec3 AnglesOf(const glm::mat3& m) {
    // Rounding can push the entry slightly past 1, where asin would give NaN.
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    // With x near 90 or 270 degrees, y and z turn about the same line; z is then set to 0 and y
    // takes the whole turn.
    const bool locked = std::abs(sinX) > 0.99999f;
    const Vec3 radians(std::asin(sinX), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                       locked ? 0 : std::atan2(m[0][1], m[1][1]));
    return Wrapped(radians * DegreesPerRadian);
}

} // namespace

void SceneObject::SetLocalPosition(Vec3 position) {
    PlaceAt(position);
    if (rectangle_) rectangle_->FollowObject();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    scale_ = scale;
    MarkMoved();
}

void SceneObject::SetLocalAngles(Vec3 angles) {
    angles_ = Wrapped(angles);
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Vec3 SceneObject::Angles() const {
    const Vec3 inherited = parent_ ? parent_->Angles() : Vec3(0);
    // A parent at z 350 and an own z of 20 give 370, wrapped to 10.
    if (inherited == Vec3(0) || (IsFlat(inherited) && IsFlat(angles_))) return Wrapped(inherited + angles_);
    return AnglesOf(Rotation(inherited) * Rotation(angles_));
}

void SceneObject::SetAngles(Vec3 angles) {
    const Vec3 inherited = parent_ ? parent_->Angles() : Vec3(0);
    const bool additive = inherited == Vec3(0) || (IsFlat(inherited) && IsFlat(angles));
    // The transpose of a rotation is its inverse, so this takes out the parent's turn. In the
    // additive case, a target of z 100 under a parent at 30 gives 70.
    SetLocalAngles(additive ? angles - inherited : AnglesOf(glm::transpose(Rotation(inherited)) * Rotation(angles)));
}

Vec3 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

const glm::mat4& SceneObject::LocalToWorld() const {
    if (moved_) {
        const glm::mat3 axes = Rotation(angles_);
        const glm::mat4 local(Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0), Vec4(axes[2] * scale_.z, 0),
                              Vec4(position_, 1));
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        moved_ = false;
    }
    return localToWorld_;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // Undoes the steps of LocalToWorld in reverse: with position 10 and scale 2, a parent-space 16
    // becomes 6 and then 3.
    Vec3 point = (parent_ ? parent_->ToLocal(worldPoint) : worldPoint) - position_;
    if (angles_ != Vec3(0)) point = glm::transpose(Rotation(angles_)) * point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = scale_[axis] == 0 ? 0 : point[axis] / scale_[axis];
    return point;
}

void SceneObject::PlaceAt(Vec3 position) {
    if (position == position_) return;
    position_ = position;
    MarkMoved();
}

void SceneObject::MarkMoved() {
    // LocalToWorld refreshes the ancestors before it clears moved_, so a marked object has no
    // unmarked descendant and the walk can stop.
    if (moved_) return;
    moved_ = true;
    for (const auto& child : children_) child->MarkMoved();
}

} // namespace platform
