#pragma once

#include "Platform/Core/Math.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

/// A colour in eight bits a channel. The colour is not multiplied by the opacity.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1.0f / 255); }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    Pixel* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }

    bool IsOpaque() const;
    /// The part that filtering can never make translucent: the largest upright rectangle of opaque pixels, less the
    /// pixel along each of its sides that a neighbour could bleed into. In pixels from the top left; empty for none.
    Rect SolidPart() const;
    /// Half the size, rounded up. Colours are weighted by their opacity.
    Bitmap Halved() const;
    /// Shrunk to that size, no larger than its own, each pixel the mean of what it covers. Colours are weighted by
    /// their opacity.
    Bitmap Shrunk(int newWidth, int newHeight) const;
    /// With its outermost pixels repeated once all round, so that filtering never reaches a neighbour in an atlas.
    Bitmap Padded() const;
    /// Gives each clear pixel the colour of a visible neighbour, so that filtering leaves no dark fringe.
    void BleedColors();
    /// Copies all of another bitmap, which must fit, with its top left corner at that place.
    void Paste(const Bitmap& source, int x, int y);
};

} // namespace platform
