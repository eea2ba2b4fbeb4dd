/*
 * Keeps the outline of the taken part of a square texture as runs of columns, and sets each
 * picture against it. The runs lie in order from left to right, touch without gaps and span the
 * whole side; Place keeps them so, and Find counts on it. Add pads a picture, has Place take a
 * spot, writes the pixels there and gives the region as fractions of the side.
 */
#include "Platform/Graphics/AtlasPage.h"

#include "Platform/Core/FrameCosts.h"

#include <algorithm>
#include <cstdint>

namespace platform {

AtlasPage::AtlasPage(std::unique_ptr<BackendTexture> texture, int side)
    : texture_(std::move(texture)), side_(side), skyline_{{0, 0, side}} {}

void AtlasPage::Clear() {
    skyline_.assign(1, {0, 0, side_});
}

float AtlasPage::Filled() const {
    std::int64_t taken = 0;
    for (const Skyline& run : skyline_) taken += std::int64_t(run.y) * run.width;
    return float(taken) / (float(side_) * float(side_));
}

// Tries only the left ends of runs as corners, and on a tie keeps the leftmost. On a page of side
// 100 with runs 0 to 40 at row 30 and 40 to 100 at row 10, a 50 x 20 picture would rest at row 30
// from x 0 but at row 10 from x 40, so it gets (40, 10).
std::optional<AtlasPage::Spot> AtlasPage::Find(int width, int height) const {
    std::optional<Spot> best;
    for (std::size_t first = 0; first < skyline_.size() && skyline_[first].x + width <= side_; ++first) {
        // The picture rests on the highest of the runs that it spans.
        int top = 0;
        for (std::size_t i = first; i < skyline_.size() && skyline_[i].x < skyline_[first].x + width; ++i) {
            top = std::max(top, skyline_[i].y);
        }
        if (top + height <= side_ && (!best || top < best->corner.y)) best = Spot{{skyline_[first].x, top}, first};
    }
    return best;
}

bool AtlasPage::Fits(int width, int height) const {
    return Find(width + 2, height + 2).has_value();
}

std::optional<glm::ivec2> AtlasPage::Place(int width, int height) {
    const std::optional<Spot> spot = Find(width, height);
    if (!spot) return std::nullopt;
    const glm::ivec2 best = spot->corner;
    const std::size_t bestFirst = spot->firstRun;

    const int right = best.x + width;
    std::size_t end = bestFirst;
    while (end < skyline_.size() && skyline_[end].x + skyline_[end].width <= right) ++end;
    // The last run may stick out to the right: it keeps that part. Its width is cut first, as the
    // cut is measured from its old x.
    if (end < skyline_.size() && skyline_[end].x < right) {
        skyline_[end].width -= right - skyline_[end].x;
        skyline_[end].x = right;
    }
    skyline_.erase(skyline_.begin() + std::ptrdiff_t(bestFirst), skyline_.begin() + std::ptrdiff_t(end));
    skyline_.insert(skyline_.begin() + std::ptrdiff_t(bestFirst), {best.x, best.y + height, width});
    // Joins neighbours of equal height, so that later searches have fewer runs to walk. The index
    // stays put after a join, since the next run may be level too.
    for (std::size_t i = 1; i < skyline_.size();) {
        if (skyline_[i - 1].y == skyline_[i].y) {
            skyline_[i - 1].width += skyline_[i].width;
            skyline_.erase(skyline_.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    return best;
}

std::optional<AtlasRegion> AtlasPage::Add(const Bitmap& pixels, const Rect& solid) {
    const Bitmap padded = pixels.Padded();
    const std::optional<glm::ivec2> place = Place(padded.width, padded.height);
    if (!place) return std::nullopt;
    const CostSpan span(FrameCost::Uploads);
    texture_->Write(padded, place->x, place->y);
    // The region starts inside the padding: a picture placed at (40, 10) begins at (41, 11).
    const Vec2 corner = Vec2(*place) + 1.0f;
    const auto side = float(side_);
    const Rect solidPoints = Rect::FromCorners((corner + solid.Min()) / side, (corner + solid.Max()) / side);
    return AtlasRegion{texture_.get(), corner / side, (corner + Vec2(pixels.width, pixels.height)) / side, false,
                       solid.width > 0 && solid.height > 0 ? solidPoints : Rect{}};
}

} // namespace platform
