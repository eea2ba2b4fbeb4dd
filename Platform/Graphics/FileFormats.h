#pragma once

#include "Platform/Core/Strings.h"
#include "Platform/Graphics/Font.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

// What the graphics need of picture and font libraries. Platform/Sdl defines all of it; none of it needs a display.
namespace platform {

/// Reads a PNG or JPEG file; none when it is damaged. It trusts the size that the file claims, so bytes from outside
/// go through Texture::Decode.
std::optional<Bitmap> DecodeImageFile(std::span<const std::uint8_t> file);
/// The same, giving the rows to the sink one after another, so that a PNG file is never held whole as pixels. False
/// when the file is damaged, perhaps after the sink has taken some of its rows, and then End is not called.
bool DecodeImageRows(std::span<const std::uint8_t> file, RowSink& sink);
Bytes EncodePngFile(const Bitmap& bitmap);

/// An open font file. Measurements are fractions of the font size.
class FontFile {
public:
    virtual ~FontFile() = default;

    /// Raises DataError for a file that is no font.
    static std::unique_ptr<FontFile> Open(const std::filesystem::path& file);

    virtual float Ascent() const = 0;
    virtual float Descent() const = 0;
    virtual bool Has(char32_t character) const = 0;
    virtual float Advance(char32_t character) const = 0;
    virtual float Kerning(char32_t left, char32_t right) const = 0;
    /// The image may have any amount of clear margin.
    virtual GlyphImage Rasterise(char32_t character, int pixelSize) = 0;
};

} // namespace platform
