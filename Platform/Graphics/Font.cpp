/*
 * Serves character measurements and glyph images from a font file, turning to a fallback font for
 * characters that the file lacks. Rasterise picks the file, trims its image to a known margin and
 * then thickens the shape into that margin. Ascent, Descent and Kerning come from the font's own
 * file, even when the glyph itself comes from the fallback.
 */
#include "Platform/Graphics/Font.h"

#include "Platform/Graphics/FileFormats.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr Pixel clearWhite{255, 255, 255, 0};

/// Cuts the clear margin to exactly that many pixels.
GlyphImage WithMargin(const GlyphImage& glyph, int margin) {
    const Bitmap& source = glyph.bitmap;
    // The bounds start inside out and the right and bottom ones are exclusive, so right stays 0
    // exactly when no pixel has any opacity.
    int left = source.width, top = source.height, right = 0, bottom = 0;
    for (int y = 0; y < source.height; ++y) {
        const Pixel* row = source.Row(y);
        for (int x = 0; x < source.width; ++x) {
            if (row[x].a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};
    Bitmap cut(right - left + 2 * margin, bottom - top + 2 * margin, clearWhite);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) cut.Row(y - top + margin)[x - left + margin].a = source.Row(y)[x].a;
    }
    // Trimming moves the corner inwards and the margin moves it out again. With 3 clear columns
    // and rows cut and a margin of 2, left grows by 1 and top, which counts upwards, falls by 1.
    return {std::move(cut), glyph.left + left - margin, glyph.top - top + margin};
}

/// Stamps a disc on every pixel of the shape's edge. The margin must be wider than the radius.
Bitmap Thickened(const Bitmap& shape, float radius) {
    struct Offset {
        int step;
        int gain;
    };
    std::vector<Offset> disc;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // A pixel's coverage tells how far into it the edge lies, which keeps the new edge as smooth as the old.
            const int gain = static_cast<int>((radius - std::hypot(float(x), float(y))) * 255);
            // A gain of -255 or less could not lift even a full pixel above zero. For radius 1.5
            // the centre gains 382, a direct neighbour 127, and a pixel two away -127, which still
            // leaves a faint rim.
            if (gain > -255) disc.push_back({y * shape.width + x, gain});
        }
    }

    // Coverage is read from the shape and written to a copy, or stamped pixels would be taken for
    // edges and grow again.
    Bitmap thick = shape;
    // These bounds keep each stamp and neighbour lookup inside the bitmap. Rasterise's margin is
    // reach + 1, so they still visit the whole shape.
    for (int y = reach + 1; y < shape.height - reach - 1; ++y) {
        for (int x = reach + 1; x < shape.width - reach - 1; ++x) {
            const Pixel* at = shape.Row(y) + x;
            // The AND of the five opacities is 255 only when all are full, which marks an inner
            // pixel that needs no stamp.
            if (at->a == 0 || (at->a & at[-1].a & at[1].a & at[-shape.width].a & at[shape.width].a) == 255) continue;
            Pixel* centre = thick.Row(y) + x;
            for (const Offset& offset : disc) {
                const int coverage = at->a + offset.gain;
                std::uint8_t& opacity = centre[offset.step].a;
                if (coverage > opacity) opacity = coverage < 255 ? coverage : 255;
            }
        }
    }
    return thick;
}

} // namespace

Font::Font(std::string path, std::unique_ptr<FontFile> file) : Resource(std::move(path)), file_(std::move(file)) {}

// Defaulted here because deleting file_ needs the complete FontFile, which the header only
// declares.
Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
    auto font = Resources::Load<Font>("fonts/main");
    if (!font) throw DataError("no such resource: \"fonts/main\"");
    return font;
}

std::shared_ptr<Font> Font::LoadFrom(const std::string& path) {
    for (const char* extension : {".otf", ".ttf"}) {
        const auto file = Resources::Locate(path, extension);
        if (file) return std::make_shared<Font>(path, FontFile::Open(*file));
    }
    return nullptr;
}

float Font::Ascent() const {
    return file_->Ascent();
}

float Font::Descent() const {
    return file_->Descent();
}

float Font::Advance(char32_t character) const {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) entry->second = FileFor(character).Advance(character);
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return file_->Kerning(left, right);
}

GlyphImage Font::Rasterise(char32_t character, int pixelSize, float spread) const {
    const int margin = static_cast<int>(std::ceil(spread)) + 1;
    GlyphImage glyph = WithMargin(FileFor(character).Rasterise(character, pixelSize), margin);
    if (spread > 0) glyph.bitmap = Thickened(glyph.bitmap, spread);
    return glyph;
}

FontFile& Font::FileFor(char32_t character) const {
    constexpr std::string_view fallbackPath = "fonts/fallback";
    // The fallback font answers for itself; otherwise it would load itself and hold its own
    // reference. When no fallback loads, this font's file serves even a character that it lacks.
    if (file_->Has(character) || Path() == fallbackPath) return *file_;
    if (!fallback_) fallback_ = Resources::Load<Font>(fallbackPath);
    return fallback_ ? *fallback_->file_ : *file_;
}

} // namespace platform
