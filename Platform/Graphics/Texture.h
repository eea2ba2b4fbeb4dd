#pragma once

#include "Platform/Core/Ref.h"
#include "Platform/Core/Strings.h"
#include "Platform/Graphics/Bitmap.h"
#include "Platform/Scene/Resources.h"

#include <memory>
#include <span>
#include <string>

namespace platform {

/// The layout of a texture's raw bytes. The numbers are stored.
enum class TextureFormat { Rgba = 1, Rgb = 2 };
ENUM_NAMES(TextureFormat, Rgba, Rgb)

/// A picture whose pixels the program holds and may change: a download, a screenshot. Changes show at the next draw.
class Texture final : public Resource, public Tracked {
public:
    static constexpr int MaxSide = 4096;

    /// All clear, or black without opacity. Raises ArgumentError for a side outside 1..MaxSide or an unknown format.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);
    explicit Texture(Bitmap pixels, std::string path = {});

    /// Null for anything but a sound PNG or JPEG file of a size that a texture can have.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> file);
    /// A ".png" resource.
    static std::shared_ptr<Texture> LoadFrom(const std::string& path);

    int Width() const { return pixels_.width; }
    int Height() const { return pixels_.height; }
    TextureFormat Format() const { return format_; }

    const Bitmap& Pixels() const { return pixels_; }
    /// Copies as much of a bitmap as fits into the top left corner.
    void SetPixels(const Bitmap& pixels);

    Bytes RawData() const;
    /// Raises ArgumentError unless the length is that of RawData.
    void LoadRawData(std::span<const std::uint8_t> data);

    Bytes EncodePng() const;
    /// Takes the size and pixels of a PNG or JPEG file. False, with nothing changed, when Decode would give null.
    bool LoadImage(std::span<const std::uint8_t> file);

    /// Grows with every change of the pixels.
    std::uint64_t Revision() const { return revision_; }

private:
    Bitmap pixels_;
    TextureFormat format_ = TextureFormat::Rgba;
    std::uint64_t revision_ = 1;
};

} // namespace platform
