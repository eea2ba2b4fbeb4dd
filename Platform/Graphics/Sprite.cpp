#include "Platform/Graphics/Sprite.h"

#include "Platform/Core/Files.h"
#include "Platform/Graphics/FileFormats.h"
#include "Platform/Graphics/Texture.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <string>

namespace platform {
namespace {

/// Splits "sprites/hand/12" into "sprites/hand/" and 12.
std::pair<std::string_view, std::int64_t> NaturalOrder(std::string_view path) {
    const std::size_t digits = path.find_last_not_of("0123456789") + 1;
    return {path.substr(0, digits), ParseLong(path.substr(digits)).value_or(-1)};
}

/// Whether a PNG file holds its signature, a header first and then whole chunks up to its end chunk: a file cut short
/// or overwritten. It takes a few reads of the file, not a decoding.
bool IsWholePng(const std::filesystem::path& path) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    std::error_code unknown;
    const auto size = static_cast<std::streamoff>(std::filesystem::file_size(path, unknown));
    if (unknown) return false;
    // Unbuffered: each read is of a few bytes, and a buffer would read the chunks' data as well.
    std::ifstream file;
    file.rdbuf()->pubsetbuf(nullptr, 0);
    file.open(path, std::ios::binary);
    std::string head(signature.size(), '\0');
    if (!file || !file.seekg(0).read(head.data(), std::ssize(head)) || head != signature) return false;
    for (std::streamoff at = std::ssize(signature);;) {
        unsigned char chunk[8];
        if (!file.seekg(at).read(reinterpret_cast<char*>(chunk), sizeof chunk)) return false;
        const std::streamoff length = std::streamoff(chunk[0]) << 24 | chunk[1] << 16 | chunk[2] << 8 | chunk[3];
        const std::string_view type(reinterpret_cast<const char*>(chunk + 4), 4);
        if (at == std::ssize(signature) && (type != "IHDR" || length != 13)) return false;
        // The chunk's type and length, its data and its check sum.
        at += 8 + length + 4;
        if (at > size) return false;
        if (type == "IEND") return true;
    }
}

} // namespace

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot) {
    std::shared_ptr<Sprite> sprite(new Sprite({}));
    sprite->size_ = Vec2(Deref(texture).Width(), Deref(texture).Height());
    sprite->pivot_ = pivot;
    sprite->texture_ = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::LoadFrom(const std::string& path) {
    const auto stored = Resources::ReadJson(path, ".sprite");
    if (!stored) return nullptr;
    std::shared_ptr<Sprite> sprite(new Sprite(path));
    ReadJson(*stored, *sprite, Strictness::Authored, path + ".sprite");
    return sprite;
}

std::vector<std::string> Sprite::CheckBuiltFiles() {
    std::vector<std::string> problems;
    for (const std::string& path : Resources::List("sprites", ".sprite")) {
        for (const char* extension : {".png", ".half.png"}) {
            const auto file = Resources::Locate(path, extension);
            if (file && !IsWholePng(*file)) problems.push_back(path + extension + ": expected a PNG picture, whole");
        }
    }
    return problems;
}

std::string Sprite::WhatIsMissing(const std::string& path) {
    std::string what =
        fmt::format(": sprites are SVG files, such as {}.svg, which the build turns into pictures", path);
    if (Resources::Locate(path, ".svg")) return what + fmt::format("; {}.svg has not been built since it came", path);
    for (const char* other : {".png", ".jpg", ".jpeg", ".webp"}) {
        if (Resources::Locate(path, other)) return what + fmt::format("; found {}{}, which is not read", path, other);
    }
    return what;
}

std::vector<std::shared_ptr<Sprite>> Sprite::LoadAll(std::string_view folder) {
    std::vector<std::string> paths = Resources::List(folder, ".sprite");
    std::ranges::sort(paths, {}, NaturalOrder);
    std::vector<std::shared_ptr<Sprite>> sprites;
    sprites.reserve(paths.size());
    for (const std::string& path : paths) sprites.push_back(Resources::Load<Sprite>(path));
    return sprites;
}

Bitmap Sprite::ReadPixels(int halvings) const {
    return PixelReader(halvings)();
}

std::function<Bitmap()> Sprite::PixelReader(int halvings) const {
    return [read = RowReader(halvings)] {
        BitmapRows rows;
        read(rows);
        return std::move(rows.bitmap);
    };
}

std::function<void(RowSink&)> Sprite::RowReader(int halvings) const {
    // Each halving takes the rows that the next one passes on, the last passing them to the sink.
    const auto through = [](RowSink& sink, int times, const std::function<void(RowSink&)>& read) {
        std::vector<std::unique_ptr<HalvingRows>> halvings;
        RowSink* first = &sink;
        for (; times > 0; --times) first = halvings.emplace_back(std::make_unique<HalvingRows>(*first)).get();
        read(*first);
    };
    if (texture_) {
        return [pixels = texture_->Pixels(), halvings, through](RowSink& sink) {
            through(sink, halvings, [&](RowSink& first) { Feed(pixels, first); });
        };
    }
    // The build also renders every sprite at half size, which is sharper and four times as quick to read.
    std::string name = Path() + (halvings > 0 ? ".half.png" : ".png");
    // Found here, but read by whoever decodes, so that a screen that opens does not wait for the disk.
    auto file = Resources::Locate(Path(), halvings > 0 ? ".half.png" : ".png");
    return
        [file = std::move(file), name = std::move(name), halvings = std::max(halvings - 1, 0), through](RowSink& sink) {
            through(sink, halvings, [&](RowSink& first) {
                // Decoded from the text as read: a copy of the file's bytes would stay beside the picture as it grows.
                const std::string bytes = file ? ReadWholeFile(*file) : std::string();
                const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
                if (!file || !DecodeImageRows(std::span(data, bytes.size()), first))
                    throw DataError(name + ": not a readable picture");
            });
        };
}

void Sprite::Describe(Fields& fields) {
    Vec4 border(border_.left, border_.top, border_.right, border_.bottom);
    fields.Required("size", size_);
    fields("pivot", pivot_);
    fields("border", border);
    fields("pixelsPerUnit", pixelsPerUnit_);
    border_ = {border.x, border.y, border.z, border.w};
    if (fields.IsReading() && !(size_.x > 0 && size_.y > 0 && pixelsPerUnit_ > 0)) fields.Fail("sizes must be above 0");
}

} // namespace platform
