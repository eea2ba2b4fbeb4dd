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

namespace platform {
class Renderer;
struct Resolution;
} // namespace platform

/// How long, in real time, a test waits for what is read ahead to be decoded and packed: under the sanitizers, on a
/// busy machine, the art of every screen at a large window takes tens of seconds.
constexpr double readAheadPatience = 180;

/// Whether this build decodes a large picture in seconds rather than milliseconds, as the unoptimised build under the
/// sanitizers does. What the game gives a deadline of its own, such as a change of area that waits two seconds at
/// most for its background, then goes on without it, as it would on a machine that slow.
#if defined(__has_feature)
constexpr bool decodesSlowly = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool decodesSlowly = false;
#endif

/// Makes a renderer over that backend the one that draws, for a display of that size, whose frames wait for no picture
/// being decoded: what is not at hand shows late, and the frame says so. Call it from a test's preparations.
std::shared_ptr<platform::Renderer> ProvideImpatientRenderer(platform::Backend& backend, platform::Resolution display);
