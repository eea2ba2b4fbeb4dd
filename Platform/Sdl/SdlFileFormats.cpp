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

/// Reads a PNG file from memory with the library's own reader, its rows turned into our pixels. Its errors come back
/// through a jump out of the library's frames, which hold nothing that needs destroying; ours are never jumped over.
class PngRows {
public:
    explicit PngRows(std::span<const std::uint8_t> file) : file_(file) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &PngRows::Failed, &PngRows::Warned);
        if (png_) info_ = png_create_info_struct(png_);
    }
    ~PngRows() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    /// Reads the header and asks for eight-bit RGBA rows in the colours of the screen. The number of passes over the
    /// rows, or 0 for a damaged file.
    int Start() {
        if (!info_ || setjmp(png_jmpbuf(png_))) return 0;
        png_set_read_fn(png_, this, &PngRows::Read);
        png_read_info(png_, info_);
        png_set_expand(png_);
        png_set_scale_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
        // A file that names no gamma is taken to be in the screen's colours, or in linear ones with sixteen bits a
        // channel.
        double gamma = png_get_bit_depth(png_, info_) == 16 ? PNG_GAMMA_LINEAR : PNG_DEFAULT_sRGB;
        if (double named = 0; png_get_gAMA(png_, info_, &named) && named > 0) gamma = named;
        png_set_gamma(png_, PNG_DEFAULT_sRGB, gamma);
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        width_ = png_get_image_width(png_, info_);
        height_ = png_get_image_height(png_, info_);
        if (png_get_rowbytes(png_, info_) != std::size_t(width_) * sizeof(Pixel)) return 0;
        return passes;
    }
    int Width() const { return int(width_); }
    int Height() const { return int(height_); }

    /// The next row of a pass, into `row`.
    bool ReadRow(Pixel* row) {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_read_row(png_, reinterpret_cast<png_bytep>(row), nullptr);
        return true;
    }
    bool Finish() {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_read_end(png_, nullptr);
        return true;
    }

private:
    static void Read(png_structp png, png_bytep data, std::size_t length) {
        auto& self = *static_cast<PngRows*>(png_get_io_ptr(png));
        if (length > self.file_.size()) png_error(png, "cut short");
        std::memcpy(data, self.file_.data(), length);
        self.file_ = self.file_.subspan(length);
    }
    static void Failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void Warned(png_structp, png_const_charp) {}

    std::span<const std::uint8_t> file_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    png_uint_32 width_ = 0;
    png_uint_32 height_ = 0;
};

/// A row at a time, so that a large picture is never held twice, as a surface of the library's format and a copy in
/// ours, nor at all when the sink writes it out as it comes. An interlaced file comes whole before its first row.
bool DecodePngRows(std::span<const std::uint8_t> file, RowSink& sink) {
    PngRows png(file);
    const int passes = png.Start();
    if (passes == 0 || png.Width() <= 0 || png.Height() <= 0) return false;
    if (passes == 1) {
        std::vector<Pixel> row(std::size_t(png.Width()));
        sink.Begin(png.Width(), png.Height());
        for (int y = 0; y < png.Height(); ++y) {
            if (!png.ReadRow(row.data())) return false;
            sink.Take(row.data());
        }
    } else {
        Bitmap whole(png.Width(), png.Height());
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < whole.height; ++y) {
                if (!png.ReadRow(whole.Row(y))) return false;
            }
        }
        sink.Begin(whole.width, whole.height);
        for (int y = 0; y < whole.height; ++y) sink.Take(whole.Row(y));
    }
    if (!png.Finish()) return false;
    sink.End();
    return true;
}

} // namespace

bool DecodeImageRows(std::span<const std::uint8_t> file, RowSink& sink) {
    if (file.size() >= sizeof pngSignature &&
        std::equal(std::begin(pngSignature), std::end(pngSignature), file.begin()))
        return DecodePngRows(file, sink);
    ReleaseSdlStateWithThisThread();
    if (file.empty() || file.size() > SDL_MAX_SINT32) return false;
    const SdlPointer<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
    const std::optional<Bitmap> pixels = ToBitmap(Surface(IMG_LoadJPG_RW(stream.get())));
    if (!pixels) return false;
    Feed(*pixels, sink);
    return true;
}

std::optional<Bitmap> DecodeImageFile(std::span<const std::uint8_t> file) {
    BitmapRows rows;
    if (!DecodeImageRows(file, rows)) return std::nullopt;
    return std::move(rows.bitmap);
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
