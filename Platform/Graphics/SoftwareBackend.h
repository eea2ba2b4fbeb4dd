#pragma once

#include "Platform/Graphics/Backend.h"

namespace platform {

/// Draws into memory on the processor, with the same filtering and blending as a window. It serves render targets and
/// screenshots, and gives the same pixels on every machine.
class SoftwareBackend final : public Backend {
public:
    explicit SoftwareBackend(Bitmap picture) : picture_(std::move(picture)) {}

    const Bitmap& Picture() const { return picture_; }

    std::unique_ptr<BackendTexture> CreateTexture(int width, int height) override;
    void Draw(const Geometry& geometry, int width, int height, Pixel background) override;

private:
    Bitmap picture_;
};

} // namespace platform
