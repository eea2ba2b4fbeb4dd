/*
 * Chooses a text's glyph pixel size and the world units per glyph pixel, then converts thickenings
 * and pen positions to match.
 */
#include "Platform/Graphics/GlyphPlacement.h"

#include "Platform/Core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float largestGlyph = 256;

int GlyphPixelSize(float sizeAtRest, float scale) {
    // Sizes go in steps of the square root of 2, with some slack before the next: scale 1.1 stays
    // at factor 1, and 1.2 takes 1.41.
    const float steps = std::ceil(2 * std::log2(std::max(scale, 0.25f)) - 0.3f);
    return RoundToEven(Clamp(sizeAtRest * std::exp2(steps / 2), 4.0f, largestGlyph));
}

} // namespace

GlyphScale::GlyphScale(float size, float scale, float pixelsPerUnit, bool atRest)
    : pixelSize(GlyphPixelSize(size * pixelsPerUnit, scale / pixelsPerUnit)), unit(size / float(pixelSize)),
      glyphUnit(unit), snapped(atRest && float(pixelSize) < largestGlyph) {
    if (snapped) unit = 1 / scale;
}

float GlyphScale::Spread(float spread) const {
    return std::min(spread / glyphUnit, float(pixelSize) / 2);
}

Vec2 GlyphScale::Snap(Vec2 pen, float baseline) const {
    if (snapped) pen.y += (baseline - std::round(baseline)) * unit;
    return pen;
}

float GlyphSpread(float size, bool bold, float outlineWidth) {
    return outlineWidth + (bold ? boldSpread * size : 0);
}

} // namespace platform
