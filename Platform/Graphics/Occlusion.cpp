#include "Platform/Graphics/Occlusion.h"

#include <glm/common.hpp>

#include <algorithm>

namespace platform {
namespace {

/// In square pixels: smaller opaque rectangles hide too little to be worth the test, smaller overlaps too little to
/// be worth cutting a rectangle into up to four.
constexpr float smallestCover = 1024;
constexpr float smallestCut = 1024;
constexpr std::size_t mostCovers = 128;
constexpr std::size_t mostParts = 16;

Rect Intersection(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

} // namespace

void Occlusion::Clear() {
    covers_.clear();
    kept_.clear();
}

void Occlusion::AddCover(const Rect& cover) {
    const float area = cover.width * cover.height;
    if (!(area >= smallestCover) || covers_.size() == mostCovers) return;
    // Largest first, so that a piece is cut by the few that hide most of it before it falls into many parts.
    const auto place =
        std::ranges::find_if(covers_, [&](const Rect& other) { return other.width * other.height < area; });
    if (std::any_of(covers_.begin(), place, [&](const Rect& other) { return Intersection(other, cover) == cover; }))
        return;
    covers_.insert(place, cover);
}

void Occlusion::Add(int piece, const Rect& bounds, bool isRectangle, const Rect& solid) {
    parts_.assign(1, bounds);
    bool isCut = false;
    for (const Rect& cover : covers_) {
        for (std::size_t i = 0; i < parts_.size();) {
            const Rect part = parts_[i];
            if (!cover.Overlaps(part)) {
                ++i;
                continue;
            }
            const Rect overlap = Intersection(cover, part);
            if (overlap == part) {
                parts_[i] = parts_.back();
                parts_.pop_back();
                isCut = true;
                continue;
            }
            if (!isRectangle || overlap.width * overlap.height < smallestCut || parts_.size() > mostParts) {
                ++i;
                continue;
            }
            // What is left: the full width above and below the overlap, and beside it between them.
            const Vec2 low = part.Min();
            const Vec2 high = part.Max();
            const Rect around[] = {
                Rect::FromCorners(low, {high.x, overlap.y}),
                Rect::FromCorners({low.x, overlap.Max().y}, high),
                Rect::FromCorners({low.x, overlap.y}, {overlap.x, overlap.Max().y}),
                Rect::FromCorners({overlap.Max().x, overlap.y}, {high.x, overlap.Max().y}),
            };
            parts_[i] = parts_.back();
            parts_.pop_back();
            for (const Rect& rest : around) {
                if (rest.width > 0 && rest.height > 0) parts_.push_back(rest);
            }
            isCut = true;
        }
        if (parts_.empty()) break;
    }
    if (!isCut) {
        kept_.push_back({piece, std::nullopt});
    } else {
        for (const Rect& part : parts_) kept_.push_back({piece, part});
    }
    AddCover(solid);
}

} // namespace platform
