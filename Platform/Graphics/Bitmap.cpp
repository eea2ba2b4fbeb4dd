/*
 * Measures, shrinks, pads and bleeds pictures, much of it in stages that work a row at a time.
 * Feed drives a stage with Begin, one Take for each row from the top, then End, and a stage hands
 * its finished rows to the next one in the same order. Begin sizes the buffers that Take fills, so
 * it must come first, and End sends on a row that is still held back. A row handed on may lie in a
 * buffer that is soon reused, so a receiver copies what it keeps. Means of colours are weighted by
 * opacity, so clear pixels never tint a result.
 */
#include "Platform/Graphics/Bitmap.h"

#include "Platform/Core/Numbers.h"

#include <algorithm>
#include <vector>

namespace platform {

Pixel Pixel::From(const Color& color) {
    // Adding 0.5 rounds to the nearest step: a channel of 0.5 becomes 127.5 + 0.5 = 128.
    const auto channel = [](float value) { return Saturate<std::uint8_t>(value * 255 + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Rect Bitmap::SolidPart() const {
    // Checked first, because IsOpaque also holds for a bitmap without pixels.
    if (width <= 0 || height <= 0) return {};
    if (IsOpaque()) return {0, 0, float(width), float(height)};
    SolidPartFinder finder(width, height);
    for (int y = 0; y < height; ++y) finder.Add(Row(y));
    return finder.Result();
}

namespace {

/// Collects the rows that a stage gives into one bitmap.
template <class Stage, class... Arguments>
Bitmap Through(const Bitmap& bitmap, Arguments... arguments) {
    BitmapRows out;
    Stage stage(arguments..., out);
    Feed(bitmap, stage);
    // A member of a local is not moved on return by itself, so without the move all the pixels
    // would be copied.
    return std::move(out.bitmap);
}

/// One row of a picture in which each clear pixel has the colour of its most opaque neighbour, from the rows above,
/// at and below it. Only clear pixels change, and they never lend a colour, so `out` may be `row`.
void BleedRow(const Pixel* above, const Pixel* row, const Pixel* below, int width, Pixel* out) {
    const Pixel* rows[] = {above, row, below};
    for (int x = 0; x < width; ++x) {
        if (row[x].a != 0) {
            out[x] = row[x];
            continue;
        }
        // Starts clear and gives way only to a higher opacity: a tie keeps the first one found,
        // and without a visible neighbour the pixel ends as clear black.
        Pixel strongest;
        for (const Pixel* near : rows) {
            for (int i = x > 0 ? x - 1 : 0; i <= x + 1 && i < width; ++i) {
                if (near[i].a > strongest.a) strongest = near[i];
            }
        }
        // The opacity stays 0, so when a picture is bled in place, a pixel already filled cannot
        // pass its borrowed colour on to the next.
        out[x] = {strongest.r, strongest.g, strongest.b, 0};
    }
}

} // namespace

Bitmap Bitmap::Halved() const {
    return Through<HalvingRows>(*this);
}

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
    // The inner max keeps the bounds of the clamp in order for an empty bitmap: one of 0 x 0 comes
    // out as a single clear pixel, whatever size is asked for.
    newWidth = std::clamp(newWidth, 1, std::max(width, 1));
    newHeight = std::clamp(newHeight, 1, std::max(height, 1));
    if (newWidth == width && newHeight == height) return *this;
    return Through<ShrinkingRows>(*this, newWidth, newHeight);
}

void Feed(const Bitmap& bitmap, RowSink& sink) {
    sink.Begin(bitmap.width, bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) sink.Take(bitmap.Row(y));
    sink.End();
}

void BitmapRows::Begin(int width, int height) {
    bitmap = Bitmap(width, height);
    rows_ = 0;
}

void BitmapRows::Take(const Pixel* row) {
    // Rows beyond the announced height are dropped, not written past the end.
    if (rows_ < bitmap.height) std::copy_n(row, bitmap.width, bitmap.Row(rows_++));
}

void HalvingRows::Begin(int width, int height) {
    width_ = width;
    upper_.assign(std::size_t(std::max(width, 0)), Pixel{});
    half_.assign(std::size_t((width + 1) / 2), Pixel{});
    holdsUpper_ = false;
    next_.Begin((width + 1) / 2, (height + 1) / 2);
}

void HalvingRows::Take(const Pixel* row) {
    if (!holdsUpper_) {
        // The row holds only during this call, so the upper one of a pair is copied until its
        // partner comes.
        std::copy_n(row, width_, upper_.data());
        holdsUpper_ = true;
        return;
    }
    Pass(upper_.data(), row);
    holdsUpper_ = false;
}

void HalvingRows::End() {
    // An odd last row pairs with itself.
    if (holdsUpper_) Pass(upper_.data(), upper_.data());
    holdsUpper_ = false;
    next_.End();
}

void HalvingRows::Pass(const Pixel* upper, const Pixel* lower) {
    for (int x = 0; x < int(half_.size()); ++x) {
        const int left = 2 * x;
        // The last column of an odd width pairs with itself: with 5 across, x = 2 reads column 4
        // twice.
        const int right = left + 1 < width_ ? left + 1 : left;
        const Pixel p = upper[left], q = upper[right], r = lower[left], s = lower[right];
        const int opacity = p.a + q.a + r.a + s.a;
        if (opacity == 0) {
            half_[x] = {};
            continue;
        }
        // Adding half the divisor rounds to nearest. One opaque pixel of red 200 among three clear
        // ones gives (51000 + 127) / 255 = 200, and its opacity becomes (255 + 2) / 4 = 64.
        const auto mean = [&](std::uint8_t Pixel::* channel) {
            const int sum = p.*channel * p.a + q.*channel * q.a + r.*channel * r.a + s.*channel * s.a;
            return static_cast<std::uint8_t>((sum + opacity / 2) / opacity);
        };
        half_[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), static_cast<std::uint8_t>((opacity + 2) / 4)};
    }
    next_.Take(half_.data());
}

// The weights of one made pixel add up to about 1. From 5 to 2 the step is 2.5: the first pixel
// covers sources 0, 1 and 2 with weights 0.4, 0.4 and 0.2, and the second covers 2, 3 and 4 with
// 0.2, 0.4 and 0.4.
std::vector<ShrinkingRows::Cover> ShrinkingRows::CoversOf(int from, int to) {
    std::vector<Cover> covers(std::size_t(std::max(to, 0)));
    const float step = float(from) / float(to);
    for (int i = 0; i < to; ++i) {
        const float start = float(i) * step;
        // Capped so that rounding cannot carry the last pixel past the end of the source.
        const float end = std::min(start + step, float(from));
        Cover& cover = covers[std::size_t(i)];
        cover.first = int(start);
        for (int source = cover.first; float(source) < end; ++source) {
            const float overlap = std::min(end, float(source + 1)) - std::max(start, float(source));
            cover.weights.push_back(overlap / step);
        }
    }
    return covers;
}

void ShrinkingRows::Begin(int width, int height) {
    newWidth_ = std::clamp(newWidth_, 1, std::max(width, 1));
    newHeight_ = std::clamp(newHeight_, 1, std::max(height, 1));
    passes_ = newWidth_ == width && newHeight_ == height;
    if (!passes_) {
        columns_ = CoversOf(width, newWidth_);
        rows_ = CoversOf(height, newHeight_);
        for (auto& sums : sums_) sums.assign(std::size_t(newWidth_), glm::vec4(0));
        part_.assign(std::size_t(newWidth_), glm::vec4(0));
        shrunk_.assign(std::size_t(newWidth_), Pixel{});
    }
    source_ = 0;
    made_ = 0;
    next_.Begin(passes_ ? width : newWidth_, passes_ ? height : newHeight_);
}

void ShrinkingRows::Take(const Pixel* row) {
    if (passes_) {
        next_.Take(row);
        return;
    }
    const int source = source_++;
    // Once the last row is made, further ones are ignored; made_ would index past the end of
    // rows_.
    if (made_ >= newHeight_) return;
    // Premultiplied so that clear pixels lend no colour; the last channel sums the opacity that weighted each colour.
    for (int x = 0; x < newWidth_; ++x) {
        glm::vec4 part(0);
        for (std::size_t i = 0; i < columns_[x].weights.size(); ++i) {
            const Pixel p = row[columns_[x].first + int(i)];
            part += columns_[x].weights[i] * float(p.a) * glm::vec4(float(p.r), float(p.g), float(p.b), 1);
        }
        part_[x] = part;
    }
    // A made row is at least as tall as a source row, so one source row meets at most two of them.
    // From 5 rows to 2, source row 2 adds a fifth of the weight to both.
    for (int which = 0; which < 2 && made_ + which < newHeight_; ++which) {
        const Cover& cover = rows_[made_ + which];
        const int j = source - cover.first;
        if (j < 0 || j >= int(cover.weights.size())) continue;
        for (int x = 0; x < newWidth_; ++x) sums_[which][x] += cover.weights[j] * part_[x];
    }
    const Cover& making = rows_[made_];
    if (source < making.first + int(making.weights.size()) - 1) return;
    for (int x = 0; x < newWidth_; ++x) {
        const glm::vec4 total = sums_[0][x];
        const auto channel = [](float value) { return std::uint8_t(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
        // The last channel holds the mean opacity. Dividing by it takes the weighting off the
        // colour again, and a wholly clear pixel is kept out of that division.
        shrunk_[x] = total.w <= 0 ? Pixel{}
                                  : Pixel{channel(total.r / total.w), channel(total.g / total.w),
                                          channel(total.b / total.w), channel(total.w)};
    }
    next_.Take(shrunk_.data());
    // The row below may already have its first share, so its sums move up, and the other buffer is
    // emptied for the row after it.
    std::swap(sums_[0], sums_[1]);
    std::ranges::fill(sums_[1], glm::vec4(0));
    ++made_;
}

SolidPartFinder::SolidPartFinder(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), heights_(std::size_t(width_) + 1, 0) {}

void SolidPartFinder::Add(const Pixel* row) {
    const bool opaqueRow = std::all_of(row, row + width_, [](Pixel pixel) { return pixel.a == 255; });
    if (opaque_ && opaqueRow) {
        ++y_;
        return;
    }
    if (opaque_) {
        // Every row so far was opaque: the histogram stands as high as they are, and so does the largest rectangle.
        opaque_ = false;
        std::fill_n(heights_.begin(), width_, y_);
        bestArea_ = width_ * y_;
        left_ = 0, top_ = 0, right_ = width_, bottom_ = y_;
    }
    // Row by row, the largest rectangle under a histogram of how many opaque pixels stand above each column.
    for (int x = 0; x < width_; ++x) heights_[x] = row[x].a == 255 ? heights_[x] + 1 : 0;
    rising_.clear();
    // The stack holds columns of rising height. A column no taller ends those before it, each of
    // which reaches left to just after the one beneath it on the stack. With heights 2, 3, 1, the
    // step x = 2 closes 3 x 1 = 3, then 2 x 2 = 4. The extra column of height 0 closes whatever
    // remains.
    for (int x = 0; x <= width_; ++x) {
        while (!rising_.empty() && heights_[rising_.back()] >= heights_[x]) {
            const int tall = heights_[rising_.back()];
            rising_.pop_back();
            const int from = rising_.empty() ? 0 : rising_.back() + 1;
            if (tall * (x - from) > bestArea_) {
                bestArea_ = tall * (x - from);
                left_ = from, right_ = x, top_ = y_ + 1 - tall, bottom_ = y_ + 1;
            }
        }
        rising_.push_back(x);
    }
    ++y_;
}

Rect SolidPartFinder::Result() const {
    // Until the last row has come, the answer is empty.
    if (width_ == 0 || height_ == 0 || y_ < height_) return {};
    if (opaque_) return {0, 0, float(width_), float(height_)};
    // A filtered sample mixes the pixels less than one away, so the rectangle loses its outermost ones, except along
    // the picture's edge, which is repeated beyond it.
    int left = left_, top = top_, right = right_, bottom = bottom_;
    // Each comparison counts as 1 only for a side inside the picture: in one 10 wide, columns 0 up
    // to 6 become 0 up to 5.
    left += left > 0, top += top > 0;
    right -= right < width_, bottom -= bottom < height_;
    if (right <= left || bottom <= top) return {};
    return Rect::FromCorners(Vec2(left, top), Vec2(right, bottom));
}

void ReadyingRows::Begin(int width, int height) {
    width_ = std::max(width, 0);
    solid_.emplace(width, height);
    above_.assign(std::size_t(width_), Pixel{});
    held_.assign(std::size_t(width_), Pixel{});
    bled_.assign(std::size_t(width_), Pixel{});
    heldRows_ = 0;
    next_.Begin(width, height);
}

void ReadyingRows::Take(const Pixel* row) {
    solid_->Add(row);
    // The held row goes on before the swap, while above_ still holds the row over it.
    if (heldRows_ > 0) Pass(row);
    // The first row is its own neighbour above, as the picture's edge repeats.
    std::swap(above_, held_);
    std::copy_n(row, width_, held_.data());
    if (heldRows_++ == 0) above_ = held_;
}

void ReadyingRows::End() {
    // The last row serves as its own neighbour below.
    if (heldRows_ > 0) Pass(held_.data());
    heldRows_ = 0;
    next_.End();
}

void ReadyingRows::Pass(const Pixel* below) {
    BleedRow(above_.data(), held_.data(), below, width_, bled_.data());
    next_.Take(bled_.data());
}

Bitmap Bitmap::Padded() const {
    Bitmap padded(width + 2, height + 2);
    for (int y = 0; y < padded.height; ++y) {
        // The clamp repeats the outer rows: 2 rows become 4, taken from source rows 0, 0, 1 and 1.
        // The bitmap needs at least one pixel, since both ends of a source row are read.
        const Pixel* source = Row(Clamp(y - 1, 0, height - 1));
        Pixel* row = padded.Row(y);
        row[0] = source[0];
        std::copy_n(source, width, row + 1);
        row[width + 1] = source[width - 1];
    }
    return padded;
}

void Bitmap::BleedColors() {
    for (int y = 0; y < height; ++y)
        BleedRow(Row(std::max(y - 1, 0)), Row(y), Row(std::min(y + 1, height - 1)), width, Row(y));
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) std::copy_n(source.Row(row), source.width, Row(y + row) + x);
}

} // namespace platform
