#pragma once

#include "_Core/Scripts/Engine.h"

#include "Platform/Graphics/Sprite.h"

namespace platform {
class Image;
} // namespace platform

/// What a window of another shape than the canvas shows beside or above it: the picture of the screen continued
/// in mirror images of itself, darker, so that the canvas stands out and no bar is ever plain black. It shows the
/// sprite of the frontmost active source, such as the area views of the field, or else its own sprite. Its
/// rectangle is the picture's; place it behind the sources, which cover its middle.
class Backdrop final : public Component {
public:
    /// "sprite", "sources" and "color".
    void Describe(Fields& fields) override;

private:
    void WhenEnabled() override;
    void LateFrame() override;
    void Show(const std::shared_ptr<platform::Sprite>& sprite);

    std::shared_ptr<platform::Sprite> sprite_;
    /// The last active one is in front.
    std::vector<Ref<platform::Image>> sources_;
    /// Multiplies the tiles.
    Color color_{0.62f, 0.6f, 0.7f, 1};
    std::vector<Ref<platform::Image>> tiles_;
    std::shared_ptr<platform::Sprite> shown_;
};
