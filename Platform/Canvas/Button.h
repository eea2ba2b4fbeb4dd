#pragma once

#include "Platform/Canvas/Selectable.h"

#include <memory>
#include <vector>

namespace platform {

class Image;
class SceneObject;
class Sprite;

/// Which parts of a tree to look at.
enum class Parts {
    /// All of them, as for a screen whose code turns parts on and off.
    All,
    /// Those that are active below the tree's root, as for a tree that is about to wake, and of a button only the
    /// state that it wakes in.
    Active
};

/// The sprites that the images, buttons and sprite renderers of a tree show, asleep or not, in the order of the
/// hierarchy and each once: what a screen that is about to open will draw.
std::vector<std::shared_ptr<Sprite>> PicturesIn(const SceneObject& tree, Parts parts = Parts::All);

/// Raises `onClick` for a press and a release on it. It shrinks a little while pressed, and shows the pressed and the
/// disabled state with other sprites or, where it has none, with a tint.
class Button : public Selectable, public PointerClickHandler {
public:
    SceneEvent<> onClick;
    /// Raised in its place by a tap while the button is not interactable and nothing above it refuses input, for a
    /// screen that tells the player why the button cannot be used.
    SceneEvent<> onRefusedClick;

    /// Clicks it from code, if it accepts input.
    void Click();
    /// The image whose sprite follows the state: the one on the button's object unless another is given.
    Ref<Image> GetImage() const;

    void OnPointerClick(const PointerEvent&) override;
    void Affect(Surroundings& surroundings) const override;
    /// "onClick", "image", "pressedSprite", "disabledSprite", "pressedTint", "disabledTint" and "pressedScale".
    void Describe(Fields& fields) override;

private:
    friend std::vector<std::shared_ptr<Sprite>> PicturesIn(const SceneObject& tree, Parts parts);

    Ref<Image> image_;
    std::shared_ptr<Sprite> pressedSprite_;
    std::shared_ptr<Sprite> disabledSprite_;
    Color pressedTint_{0.88f, 0.88f, 0.88f, 1};
    Color disabledTint_{0.72f, 0.7f, 0.76f, 1};
    float pressedScale_ = 0.95f;
};

} // namespace platform
