#include "Platform/Graphics/Bitmap.h"

#include "Platform/Core/Numbers.h"

#include <algorithm>
#include <vector>

namespace platform {

Pixel Pixel::From(const Color& color) {
    const auto channel = [](float value) { return Saturate<std::uint8_t>(value * 255 + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Rect Bitmap::SolidPart() const {
    if (width <= 0 || height <= 0) return {};
    if (IsOpaque()) return {0, 0, float(width), float(height)};
    // Row by row, the largest rectangle under a histogram of how many opaque pixels stand above each column.
    std::vector<int> heights(static_cast<std::size_t>(width) + 1, 0);
    std::vector<int> rising;
    int bestArea = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = Row(y);
        for (int x = 0; x < width; ++x) heights[x] = row[x].a == 255 ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int tall = heights[rising.back()];
                rising.pop_back();
                const int from = rising.empty() ? 0 : rising.back() + 1;
                if (tall * (x - from) > bestArea) {
                    bestArea = tall * (x - from);
                    left = from, right = x, top = y + 1 - tall, bottom = y + 1;
                }
            }
            rising.push_back(x);
        }
    }
    // A filtered sample mixes the pixels less than one away, so the rectangle loses its outermost ones, except along
    // the picture's edge, which is repeated beyond it.
    left += left > 0, top += top > 0;
    right -= right < width, bottom -= bottom < height;
    if (right <= left || bottom <= top) return {};
    return Rect::FromCorners(Vec2(left, top), Vec2(right, bottom));
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = Row(2 * y);
        const Pixel* lower = Row(std::min(2 * y + 1, height - 1));
        Pixel* row = half.Row(y);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = left + 1 < width ? left + 1 : left;
            const Pixel p = upper[left], q = upper[right], r = lower[left], s = lower[right];
            const int opacity = p.a + q.a + r.a + s.a;
            if (opacity == 0) continue;
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                const int sum = p.*channel * p.a + q.*channel * q.a + r.*channel * r.a + s.*channel * s.a;
                return static_cast<std::uint8_t>((sum + opacity / 2) / opacity);
            };
            row[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), static_cast<std::uint8_t>((opacity + 2) / 4)};
        }
    }
    return half;
}

namespace {

/// For each pixel of a row of `to`, the pixels of a row of `from` that it covers, and by how much.
struct Cover {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Cover> CoversOf(int from, int to) {
    std::vector<Cover> covers(std::size_t(std::max(to, 0)));
    const float step = float(from) / float(to);
    for (int i = 0; i < to; ++i) {
        const float start = float(i) * step;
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

} // namespace

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
    newWidth = std::clamp(newWidth, 1, std::max(width, 1));
    newHeight = std::clamp(newHeight, 1, std::max(height, 1));
    if (newWidth == width && newHeight == height) return *this;
    const std::vector<Cover> columns = CoversOf(width, newWidth);
    const std::vector<Cover> rows = CoversOf(height, newHeight);
    // A row at a time, premultiplied so that clear pixels lend no colour: a large picture needs no copy in floats.
    std::vector<glm::vec4> sum(static_cast<std::size_t>(newWidth));
    Bitmap shrunk(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        std::ranges::fill(sum, glm::vec4(0));
        for (std::size_t j = 0; j < rows[y].weights.size(); ++j) {
            const Pixel* row = Row(rows[y].first + int(j));
            for (int x = 0; x < newWidth; ++x) {
                glm::vec4 part(0);
                for (std::size_t i = 0; i < columns[x].weights.size(); ++i) {
                    const Pixel p = row[columns[x].first + int(i)];
                    part += columns[x].weights[i] * float(p.a) * glm::vec4(float(p.r), float(p.g), float(p.b), 1);
                }
                sum[x] += rows[y].weights[j] * part;
            }
        }
        Pixel* row = shrunk.Row(y);
        for (int x = 0; x < newWidth; ++x) {
            // The last channel sums the opacity that each colour was weighted by.
            const glm::vec4 total = sum[x];
            if (total.w <= 0) continue;
            const auto channel = [](float value) { return std::uint8_t(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
            row[x] = {channel(total.r / total.w), channel(total.g / total.w), channel(total.b / total.w),
                      channel(total.w)};
        }
    }
    return shrunk;
}

Bitmap Bitmap::Padded() const {
    Bitmap padded(width + 2, height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const Pixel* source = Row(Clamp(y - 1, 0, height - 1));
        Pixel* row = padded.Row(y);
        row[0] = source[0];
        std::copy_n(source, width, row + 1);
        row[width + 1] = source[width - 1];
    }
    return padded;
}

void Bitmap::BleedColors() {
    for (int y = 0; y < height; ++y) {
        Pixel* row = Row(y);
        const Pixel* rows[] = {Row(std::max(y - 1, 0)), row, Row(std::min(y + 1, height - 1))};
        for (int x = 0; x < width; ++x) {
            if (row[x].a != 0) continue;
            Pixel strongest;
            for (const Pixel* near : rows) {
                for (int i = x > 0 ? x - 1 : 0; i <= x + 1 && i < width; ++i) {
                    if (near[i].a > strongest.a) strongest = near[i];
                }
            }
            row[x] = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) std::copy_n(source.Row(row), source.width, Row(y + row) + x);
}

} // namespace platform
