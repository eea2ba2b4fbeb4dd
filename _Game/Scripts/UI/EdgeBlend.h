#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class Image;
} // namespace platform

/// Softens one edge of the picture that it lies on, where a window of another shape shows that picture's surround
/// beyond it: a strip of the edge's own colours, centred on the edge, into which the picture fades and which fades
/// into the surround, so that the eye finds no line where the sharp picture ends. It needs an `Image` beside it; place
/// it as the first child of the picture, centred on one of its edges. While the window ends at that edge, or short of
/// it, the strip is not drawn, and the picture keeps its own edge; a picture shown smaller than at rest softens each
/// of its edges.
class EdgeBlend final : public Component {
private:
    void WhenEnabled() override;
    void LateFrame() override;
    /// Whether the window shows beyond the edge that the strip lies on.
    bool ShowsBeyond() const;

    Ref<platform::Image> image_;
};
