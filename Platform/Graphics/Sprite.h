#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/Resources.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Texture;
struct Bitmap;
class RowSink;

/// The edges of a nine-slice sprite that do not stretch, in canvas units.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture with a size in canvas units and a pivot, such as "sprites/icons/coin". Loading one reads only its
/// measurements; the pixels are decoded when it is first drawn.
class Sprite final : public Resource, public Tracked {
public:
    /// Covers a whole texture, one unit to the pixel.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2(0.5f));
    static std::shared_ptr<Sprite> LoadFrom(const std::string& path);
    /// For a sprite that is not found: what its source would be, and what stands in its place.
    static std::string WhatIsMissing(const std::string& path);
    /// Every sprite in a folder and below it, by name, with numbers in their natural order: 1, 2, 10.
    static std::vector<std::shared_ptr<Sprite>> LoadAll(std::string_view folder);
    /// Each built picture file that is not a whole PNG, as "sprites/icons/gem.png: expected ...". A sprite's pixels are
    /// read only when it first shows, on the decoder's thread, where such a file would cost the picture with only a
    /// line in the log; the start and the content check look at every one beforehand, in a few milliseconds.
    static std::vector<std::string> CheckBuiltFiles();

    Vec2 Size() const { return size_; }
    /// From (0, 0) at the lower left to (1, 1).
    Vec2 Pivot() const { return pivot_; }
    /// The rectangle that it covers with its pivot at the origin.
    Rect LocalRect() const { return Rect::FromCorners(-size_ * pivot_, size_ * (1.0f - pivot_)); }
    const SpriteBorder& Border() const { return border_; }
    bool HasBorder() const { return border_ != SpriteBorder{}; }

    /// Null unless the sprite was made from a texture.
    const std::shared_ptr<Texture>& SourceTexture() const { return texture_; }
    /// How many pixels of its file make one unit.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    /// Decodes the file anew, at its full size halved that many times. Raises DataError when it is missing or damaged.
    Bitmap ReadPixels(int halvings = 0) const;
    /// The same in two steps: this finds the file, and what it gives reads and decodes it, on any thread.
    std::function<Bitmap()> PixelReader(int halvings = 0) const;
    /// The same a row at a time, from the top, so that a large picture need not be held whole while it is read.
    std::function<void(RowSink&)> RowReader(int halvings = 0) const;

    void Describe(Fields& fields);

private:
    explicit Sprite(std::string path) : Resource(std::move(path)) {}

    Vec2 size_{1};
    Vec2 pivot_{0.5f};
    SpriteBorder border_;
    float pixelsPerUnit_ = 1;
    std::shared_ptr<Texture> texture_;
};

} // namespace platform
