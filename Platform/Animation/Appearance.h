#pragma once

#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Math.h"

#include <memory>

namespace platform {

class SceneObject;
class Sprite;

/// What an animation can change about an object.
enum class AnimatedProperty { Position, Scale, Rotation, Size, Opacity };
ENUM_NAMES(AnimatedProperty, Position, Scale, Rotation, Size, Opacity)

/// Reads and changes an object's look, whether it is a sprite in the world or a graphic on a canvas. An object that
/// shows nothing reads as opaque white and ignores changes.
namespace Appearance {

Color ColorOf(const SceneObject& object);
void SetColor(const SceneObject& object, Color color);

/// That of the object's canvas group if it has one, and else of its colour.
float OpacityOf(const SceneObject& object);
void SetOpacity(const SceneObject& object, float opacity);

void SetSprite(const SceneObject& object, const std::shared_ptr<Sprite>& sprite);

/// Position is the anchored one for a rectangle and else the local one. Rotation, which is about the view axis, and
/// opacity are single numbers and travel in x.
Vec3 Get(const SceneObject& object, AnimatedProperty property);
void Set(SceneObject& object, AnimatedProperty property, Vec3 value);

} // namespace Appearance
} // namespace platform
