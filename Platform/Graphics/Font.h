#pragma once

#include "Platform/Core/Ref.h"
#include "Platform/Graphics/Bitmap.h"
#include "Platform/Scene/Resources.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace platform {

class FontFile;

/// One character at one size in pixels: white, with the shape in the opacity.
struct GlyphImage {
    Bitmap bitmap;
    /// The top left corner, rightwards and upwards from the pen on the baseline.
    int left = 0;
    int top = 0;
};

/// A typeface, such as "fonts/main". Characters that it lacks come from "fonts/fallback". Measurements are fractions
/// of the font size, so that a text breaks the same way in a window of any size.
class Font final : public Resource, public Tracked {
public:
    Font(std::string path, std::unique_ptr<FontFile> file);
    ~Font() override;

    /// Raises DataError when the build has no "fonts/main".
    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> LoadFrom(const std::string& path);

    float Ascent() const;
    /// How far it reaches below the baseline; positive.
    float Descent() const;
    float LineHeight() const { return Ascent() + Descent(); }
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;

    /// `spread` thickens the shape by that many pixels all round.
    GlyphImage Rasterise(char32_t character, int pixelSize, float spread) const;

private:
    FontFile& FileFor(char32_t character) const;

    std::unique_ptr<FontFile> file_;
    mutable std::shared_ptr<Font> fallback_;
    mutable std::unordered_map<char32_t, float> advances_;
};

} // namespace platform
