#pragma once

#include "Platform/Graphics/Backend.h"

#include <memory>

/// Keeps no pixels, for what the atlas looks up and what a frame costs without a window's drawing.
struct DiscardingBackend : platform::Backend {
    struct Kept : platform::BackendTexture {
        void Write(const platform::Bitmap&, int, int) override {}
    };
    std::unique_ptr<platform::BackendTexture> CreateTexture(int, int) override { return std::make_unique<Kept>(); }
    void Draw(const platform::Geometry&, int, int, platform::Pixel) override {}
};
