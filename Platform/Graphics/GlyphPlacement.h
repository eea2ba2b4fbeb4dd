#pragma once

#include "Platform/Core/Math.h"

namespace platform {

/// How much a bold character is thickened, in shares of its size.
inline constexpr float boldSpread = 0.02f;

/// The pixel size that the glyphs of a text are rasterised at, and the world units to each of their pixels. Text at
/// rest is rendered for exactly its pixels. While it is scaled it takes the next larger of a few sizes, so that an
/// animation does not render every size on its way.
struct GlyphScale {
    int pixelSize = 0;
    float unit = 0;
    /// The world units to a pixel of the glyph as rasterised, snapped or not: a thickening is reckoned in these, so
    /// that a text scaled for a moment, as a screen pops in, asks for the same glyphs as at rest.
    float glyphUnit = 0;
    /// Whether the glyphs fall on whole pixels.
    bool snapped = false;

    /// For characters of that size in world units, drawn at `scale` pixels to the unit in a picture of
    /// `pixelsPerUnit`.
    GlyphScale(float size, float scale, float pixelsPerUnit, bool atRest);

    /// A thickening of so many world units, in the glyph's pixels. It depends on the pixel size alone.
    float Spread(float spread) const;
    /// The pen, moved so that the baseline falls on a whole pixel when the glyphs are snapped: that keeps the strokes
    /// sharp. Across, even spacing matters more. `baseline` is where it falls in the picture's pixels.
    Vec2 Snap(Vec2 pen, float baseline) const;
};

/// The thickening of a character of that size, in world units: its outline, when it is drawn as one, and its boldness.
float GlyphSpread(float size, bool bold, float outlineWidth);

} // namespace platform
