/*
 * Renders camera views into a bitmap in memory, by pairing a renderer with a software backend that
 * holds the picture.
 */
#include "Platform/Graphics/RenderTarget.h"

#include "Platform/Graphics/Renderer.h"
#include "Platform/Graphics/SoftwareBackend.h"
#include "Platform/Graphics/Texture.h"

namespace platform {

RenderTarget::RenderTarget(int width, int height)
    : backend_(std::make_unique<SoftwareBackend>(Texture(width, height).Pixels())),
      renderer_(std::make_unique<Renderer>(*backend_)) {}

// Defaulted here, where the includes supply the renderer and backend types that destroying them
// needs.
RenderTarget::~RenderTarget() = default;

void RenderTarget::Render(const CameraView& view) {
    renderer_->Render(view, Width(), Height());
}

const Bitmap& RenderTarget::ReadPixels() const {
    return backend_->Picture();
}

int RenderTarget::DrawCalls() const {
    return renderer_->DrawCalls();
}

} // namespace platform
