/*
 * Holds a picture as pixels with four channels, whatever its format; the format decides the layout
 * of the raw bytes and, for Rgb, keeps alpha at 255. Picture files pass a check of their header
 * before they are decoded. A bad file gives null, false or an exception, depending on the entry
 * point. Changes to the pixels after construction raise the revision.
 */
#include "Platform/Graphics/Texture.h"

#include "Platform/Graphics/FileFormats.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

using File = std::span<const std::uint8_t>;

bool IsAllowedSize(std::int64_t width, std::int64_t height) {
    return width >= 1 && height >= 1 && width <= Texture::MaxSide && height <= Texture::MaxSide;
}

// The callers pass 2 or 4 bytes, so the value cannot overflow or turn negative: 01 00 gives 256.
std::int64_t BigEndian(File bytes) {
    std::int64_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

bool IsAllowedPng(File file) {
    // The length is given because the text contains zeros, which would end it early. After these
    // 16 bytes come the width and the height, 4 bytes each.
    constexpr std::string_view start("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    return file.size() >= 24 && std::memcmp(file.data(), start.data(), start.size()) == 0 &&
           IsAllowedSize(BigEndian(file.subspan(16, 4)), BigEndian(file.subspan(20, 4)));
}

// Steps from segment to segment until a frame header gives the size. A file whose image data
// starts before such a header is refused.
bool IsAllowedJpeg(File file) {
    if (file.size() < 2 || BigEndian(file.first(2)) != 0xffd8) return false;
    // Nine bytes reach to the end of the width in a frame header, the furthest that is read here.
    for (std::size_t at = 2; at + 9 <= file.size() && file[at] == 0xff;) {
        const int marker = file[at + 1];
        // A marker may be preceded by any number of 0xff fill bytes.
        if (marker == 0xff) {
            ++at;
        } else if (marker >= 0xc0 && marker <= 0xc2) {
            // A frame header has the height before the width.
            return IsAllowedSize(BigEndian(file.subspan(at + 7, 2)), BigEndian(file.subspan(at + 5, 2)));
        } else if (marker == 0xc4 || marker == 0xdb || marker == 0xdd || marker >= 0xe0) {
            // The length includes its own two bytes but not the marker's, so a length of 16 moves
            // on by 18.
            at += 2 + BigEndian(file.subspan(at + 2, 2));
        } else {
            return false;
        }
    }
    return false;
}

// The size is checked before decoding, because a few bytes can claim gigabytes of pixels.
std::optional<Bitmap> DecodeUntrusted(File file) {
    return IsAllowedPng(file) || IsAllowedJpeg(file) ? DecodeImageFile(file) : std::nullopt;
}

std::size_t BytesPerPixel(TextureFormat format) {
    return format == TextureFormat::Rgb ? 3 : 4;
}

} // namespace

Texture::Texture(int width, int height, TextureFormat format) : format_(format) {
    if (!IsAllowedSize(width, height)) throw ArgumentError(fmt::format("A texture cannot be {} x {}", width, height));
    if (format != TextureFormat::Rgba && format != TextureFormat::Rgb) throw ArgumentError("Unknown texture format");
    pixels_ = Bitmap(width, height, format == TextureFormat::Rgb ? Pixel{0, 0, 0, 255} : Pixel{});
}

Texture::Texture(Bitmap pixels, std::string path) : Resource(std::move(path)), pixels_(std::move(pixels)) {
    // Asks the member, since the parameter has been moved from.
    if (!IsAllowedSize(Width(), Height())) {
        throw ArgumentError(fmt::format("A texture cannot be {} x {}", Width(), Height()));
    }
}

std::shared_ptr<Texture> Texture::Decode(File file) {
    auto pixels = DecodeUntrusted(file);
    return pixels ? std::make_shared<Texture>(std::move(*pixels)) : nullptr;
}

std::shared_ptr<Texture> Texture::LoadFrom(const std::string& path) {
    const auto file = Resources::ReadFile(path, ".png");
    if (!file) return nullptr;
    auto pixels = DecodeUntrusted(ToBytes(*file));
    if (!pixels) throw DataError(path + ".png: not a readable picture");
    return std::make_shared<Texture>(std::move(*pixels), path);
}

void Texture::SetPixels(const Bitmap& pixels) {
    for (int y = 0; y < std::min(Height(), pixels.height); ++y) {
        std::copy_n(pixels.Row(y), std::min(Width(), pixels.width), pixels_.Row(y));
    }
    if (format_ == TextureFormat::Rgb) {
        for (Pixel& pixel : pixels_.pixels) pixel.a = 255;
    }
    ++revision_;
}

Bytes Texture::RawData() const {
    const std::size_t step = BytesPerPixel(format_);
    Bytes data(pixels_.pixels.size() * step);
    // Copies the first bytes of each pixel, which leaves out alpha for Rgb: 2 by 2 pixels give 12
    // bytes.
    for (std::size_t i = 0; i < pixels_.pixels.size(); ++i) std::memcpy(&data[i * step], &pixels_.pixels[i], step);
    return data;
}

void Texture::LoadRawData(File data) {
    const std::size_t step = BytesPerPixel(format_);
    // An exact match keeps every subspan below within the data.
    if (data.size() != pixels_.pixels.size() * step) throw ArgumentError("The raw data does not fit the texture");
    for (std::size_t i = 0; i < pixels_.pixels.size(); ++i) {
        const File bytes = data.subspan(i * step, step);
        pixels_.pixels[i] = {bytes[0], bytes[1], bytes[2], step == 4 ? bytes[3] : std::uint8_t{255}};
    }
    ++revision_;
}

Bytes Texture::EncodePng() const {
    return EncodePngFile(pixels_);
}

bool Texture::LoadImage(File file) {
    auto pixels = DecodeUntrusted(file);
    if (!pixels) return false;
    pixels_ = std::move(*pixels);
    // The decoded alpha is kept, so a texture that was Rgb cannot stay so.
    format_ = TextureFormat::Rgba;
    ++revision_;
    return true;
}

} // namespace platform
