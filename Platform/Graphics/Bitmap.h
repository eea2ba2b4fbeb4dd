#pragma once

#include "Platform/Core/Math.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

/// A colour in eight bits a channel. The colour is not multiplied by the opacity.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1.0f / 255); }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    Pixel* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }

    bool IsOpaque() const;
    /// The part that filtering can never make translucent: the largest upright rectangle of opaque pixels, less the
    /// pixel along each of its sides that a neighbour could bleed into. In pixels from the top left; empty for none.
    Rect SolidPart() const;
    /// Half the size, rounded up. Colours are weighted by their opacity.
    Bitmap Halved() const;
    /// Shrunk to that size, no larger than its own, each pixel the mean of what it covers. Colours are weighted by
    /// their opacity.
    Bitmap Shrunk(int newWidth, int newHeight) const;
    /// With its outermost pixels repeated once all round, so that filtering never reaches a neighbour in an atlas.
    Bitmap Padded() const;
    /// Gives each clear pixel the colour of a visible neighbour, so that filtering leaves no dark fringe.
    void BleedColors();
    /// Copies all of another bitmap, which must fit, with its top left corner at that place.
    void Paste(const Bitmap& source, int x, int y);
};

/// Takes the rows of a picture one after another from the top, as a decoder gives them, so that a large picture can
/// be shrunk, readied and written out without ever being held whole.
class RowSink {
public:
    virtual ~RowSink() = default;
    /// Before the first row.
    virtual void Begin(int width, int height) = 0;
    /// A row of `width` pixels, which holds only during the call.
    virtual void Take(const Pixel* row) = 0;
    /// After the last row.
    virtual void End() {}
};

/// Gives each row of the bitmap to the sink, between Begin and End.
void Feed(const Bitmap& bitmap, RowSink& sink);

/// Gathers the rows into one bitmap.
class BitmapRows final : public RowSink {
public:
    void Begin(int width, int height) override;
    void Take(const Pixel* row) override;
    Bitmap bitmap;

private:
    int rows_ = 0;
};

/// Halves the picture as Bitmap::Halved does, a pair of rows at a time.
class HalvingRows final : public RowSink {
public:
    explicit HalvingRows(RowSink& next) : next_(next) {}
    void Begin(int width, int height) override;
    void Take(const Pixel* row) override;
    void End() override;

private:
    void Pass(const Pixel* upper, const Pixel* lower);

    RowSink& next_;
    int width_ = 0;
    std::vector<Pixel> upper_;
    bool holdsUpper_ = false;
    std::vector<Pixel> half_;
};

/// Shrinks the picture as Bitmap::Shrunk does: each row that it makes goes on once the last row that it covers has
/// come.
class ShrinkingRows final : public RowSink {
public:
    ShrinkingRows(int width, int height, RowSink& next) : next_(next), newWidth_(width), newHeight_(height) {}
    void Begin(int width, int height) override;
    void Take(const Pixel* row) override;
    void End() override { next_.End(); }

private:
    /// For each pixel of a row, the pixels of the larger row that it covers, and by how much.
    struct Cover {
        int first = 0;
        std::vector<float> weights;
    };
    static std::vector<Cover> CoversOf(int from, int to);

    RowSink& next_;
    int newWidth_;
    int newHeight_;
    bool passes_ = false;
    std::vector<Cover> columns_;
    std::vector<Cover> rows_;
    int source_ = 0;
    /// The row being made and the one after it, which a row on their border also covers; premultiplied.
    int made_ = 0;
    std::vector<glm::vec4> sums_[2];
    std::vector<glm::vec4> part_;
    std::vector<Pixel> shrunk_;
};

/// The largest upright rectangle of opaque pixels, found a row at a time, as Bitmap::SolidPart tells it.
class SolidPartFinder {
public:
    explicit SolidPartFinder(int width, int height);
    void Add(const Pixel* row);
    bool IsOpaque() const { return opaque_; }
    Rect Result() const;

private:
    int width_;
    int height_;
    int y_ = 0;
    bool opaque_ = true;
    /// How many opaque pixels stand above each column, and one more that is always 0.
    std::vector<int> heights_;
    std::vector<int> rising_;
    int bestArea_ = 0;
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

/// Readies a picture to be drawn filtered: each clear pixel takes the colour of a visible neighbour, as in
/// Bitmap::BleedColors, and whether it is opaque and its solid part are noted. A row goes on once the next has come.
class ReadyingRows final : public RowSink {
public:
    explicit ReadyingRows(RowSink& next) : next_(next) {}
    void Begin(int width, int height) override;
    void Take(const Pixel* row) override;
    void End() override;
    /// Once all of it has come.
    bool IsOpaque() const { return solid_ && solid_->IsOpaque(); }
    Rect SolidPart() const { return solid_ ? solid_->Result() : Rect(); }

private:
    void Pass(const Pixel* below);

    RowSink& next_;
    int width_ = 0;
    std::optional<SolidPartFinder> solid_;
    /// The row above the one held, and the one held, as they came.
    std::vector<Pixel> above_;
    std::vector<Pixel> held_;
    int heldRows_ = 0;
    std::vector<Pixel> bled_;
};

} // namespace platform
