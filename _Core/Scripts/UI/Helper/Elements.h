#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class Image;
class Sprite;
class Text;
class TweenAnimation;
} // namespace platform

/// Writes to the optional parts of a widget. Each does nothing when its part is not assigned.
namespace kessor::Elements {

void Show(const Ref<SceneObject>& node, bool shown);
template <std::derived_from<Component> T>
void Show(const Ref<T>& part, bool shown) {
    if (part) part->Object().SetActive(shown);
}
void SetText(const Ref<platform::Text>& label, std::string_view text);
/// As the term of the label's LocalizedText, or without one as its text.
void SetTerm(const Ref<platform::Text>& label, const std::string& term);
void SetSprite(const Ref<platform::Image>& image, std::shared_ptr<platform::Sprite> sprite);
/// Plays each of a widget's show animations from its start.
void Restart(const std::vector<Ref<platform::TweenAnimation>>& animations);

} // namespace kessor::Elements
