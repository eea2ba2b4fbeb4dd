#pragma once

#include "Platform/Graphics/Bitmap.h"
#include "Platform/Graphics/Camera.h"

#include <memory>

namespace platform {

class Renderer;
class SoftwareBackend;

/// A picture in memory that the scene can be drawn into, with or without a display.
class RenderTarget {
public:
    /// Clear until it is drawn into. Raises ArgumentError for a size that no texture can have.
    RenderTarget(int width, int height);
    ~RenderTarget();

    int Width() const { return ReadPixels().width; }
    int Height() const { return ReadPixels().height; }

    /// Draws the scene as it stands. The view's height fills the target's.
    void Render(const CameraView& view = Camera::MainView());
    const Bitmap& ReadPixels() const;
    /// How many batches the last picture took.
    int DrawCalls() const;

private:
    std::unique_ptr<SoftwareBackend> backend_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace platform
