#include "Platform/Graphics/FileFormats.h"
#include "Platform/Sdl/SdlPointer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

std::optional<Bitmap> ToBitmap(Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < bitmap.height; ++y, row += surface->pitch) {
        std::memcpy(bitmap.Row(y), row, bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

std::size_t AppendToBytes(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& bytes = *static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

/// Keeps the font library started; it counts its users.
struct FontLibrary {
    FontLibrary() {
        if (TTF_Init() != 0) throw IoError(fmt::format("Cannot start the font library: {}", TTF_GetError()));
    }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

class SdlFontFile final : public FontFile {
public:
    explicit SdlFontFile(std::filesystem::path file) : file_(std::move(file)), measuring_(OpenAt(measuringSize)) {
        TTF_SetFontHinting(measuring_.get(), TTF_HINTING_NONE);
    }

    float Ascent() const override { return Share(TTF_FontAscent(measuring_.get())); }
    float Descent() const override { return Share(-TTF_FontDescent(measuring_.get())); }
    bool Has(char32_t character) const override { return TTF_GlyphIsProvided32(measuring_.get(), character) != 0; }

    float Advance(char32_t character) const override {
        int advance = 0;
        TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return Share(advance);
    }

    float Kerning(char32_t left, char32_t right) const override {
        const auto [entry, isNew] = kerning_.try_emplace(std::uint64_t{left} << 32 | right);
        if (isNew) entry->second = Share(TTF_GetFontKerningSizeGlyphs32(measuring_.get(), left, right));
        return entry->second;
    }

    GlyphImage Rasterise(char32_t character, int pixelSize) override {
        if (!drawing_) {
            drawing_ = OpenAt(pixelSize);
            TTF_SetFontHinting(drawing_.get(), TTF_HINTING_LIGHT);
        }
        TTF_Font* font = drawing_.get();
        if (std::exchange(drawingSize_, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);

        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        auto bitmap = ToBitmap(Surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})));
        if (!bitmap) return {};
        // The picture starts at the pen and the ascent, unless the shape reaches beyond them.
        return {std::move(*bitmap), std::min(left, 0), std::max(top, TTF_FontAscent(font))};
    }

private:
    using Handle = SdlPointer<TTF_Font, TTF_CloseFont>;

    // The library measures in whole pixels, so measuring is done at a size where those are fine enough.
    static constexpr int measuringSize = 1000;
    static float Share(int pixels) { return float(pixels) / measuringSize; }

    Handle OpenAt(int size) const {
        Handle font(TTF_OpenFont(file_.c_str(), size));
        if (!font) throw DataError(fmt::format("{}: {}", file_.string(), TTF_GetError()));
        return font;
    }

    FontLibrary library_;
    std::filesystem::path file_;
    Handle measuring_;
    Handle drawing_;
    int drawingSize_ = 0;
    mutable std::unordered_map<std::uint64_t, float> kerning_;
};

constexpr std::uint8_t pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

/// Decodes straight into the bitmap, a row at a time, so that a large picture is never held twice: a surface of its
/// own format and a copy in ours would take twice the memory of the picture while it is read.
std::optional<Bitmap> DecodePng(std::span<const std::uint8_t> file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    std::optional<Bitmap> bitmap(std::in_place, int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap->pixels.data(), 0, nullptr)) bitmap.reset();
    png_image_free(&image);
    return bitmap;
}

} // namespace

std::optional<Bitmap> DecodeImageFile(std::span<const std::uint8_t> file) {
    if (file.size() >= sizeof pngSignature &&
        std::equal(std::begin(pngSignature), std::end(pngSignature), file.begin()))
        return DecodePng(file);
    ReleaseSdlStateWithThisThread();
    if (file.empty() || file.size() > SDL_MAX_SINT32) return std::nullopt;
    const SdlPointer<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
    return ToBitmap(Surface(IMG_LoadJPG_RW(stream.get())));
}

Bytes EncodePngFile(const Bitmap& bitmap) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                             bitmap.height, 32, bitmap.width * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    Bytes file;
    SDL_RWops stream{};
    stream.write = AppendToBytes;
    stream.hidden.unknown.data1 = &file;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw IoError(fmt::format("Cannot encode a picture: {}", IMG_GetError()));
    }
    return file;
}

std::unique_ptr<FontFile> FontFile::Open(const std::filesystem::path& file) {
    return std::make_unique<SdlFontFile>(file);
}

} // namespace platform
