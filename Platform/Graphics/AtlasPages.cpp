#include "Platform/Graphics/AtlasPages.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/FrameCosts.h"

#include <algorithm>

namespace platform {
namespace {

std::size_t PageBytes(int side) {
    return std::size_t(side) * std::size_t(side) * sizeof(Pixel);
}

} // namespace

void AtlasPages::BeginFrame(float pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
    ++frame_;
}

std::size_t AtlasPages::Bytes() const {
    std::size_t bytes = 0;
    for (const Entry& entry : pages_) bytes += entry.page.Bytes();
    return bytes;
}

std::size_t AtlasPages::ScaledBudget() const {
    const float scale = std::max(pixelsPerUnit_ / smallestBudgetScale, 1.0f);
    const double scaled = double(smallestBudget) * double(scale) * double(scale);
    return std::size_t(std::min(scaled, double(largestBudget)));
}

std::size_t AtlasPages::Budget() const {
    return std::max(needed_, ScaledBudget());
}

bool AtlasPages::Holds(PageTag tag) const {
    return tag.page < 0 || (std::size_t(tag.page) < pages_.size() && pages_[tag.page].filling == tag.filling);
}

void AtlasPages::Shown(PageTag tag) {
    if (tag.page >= 0) pages_[tag.page].lastShown = frame_;
}

void AtlasPages::Missed(PageTag tag) {
    if (Holds(tag)) return;
    // Cleared a moment ago and wanted again: the screens in use need more than the budget.
    if (frame_ - pages_[tag.page].cleared < recentFrames)
        needed_ =
            std::max(needed_, std::min(Bytes() + PageBytes(laterSide), std::min(2 * ScaledBudget(), largestBudget)));
}

bool AtlasPages::HasRoomFor(int width, int height) const {
    if (!pages_.empty() && pages_[current_].page.Fits(width, height)) return true;
    const int side = pages_.empty() || std::max(width, height) + 2 > laterSide ? firstSide : laterSide;
    return Bytes() + PageBytes(side) <= Budget();
}

AtlasPages::Entry* AtlasPages::LeastRecentlyShown(int side) {
    Entry* oldest = nullptr;
    for (Entry& entry : pages_) {
        if (entry.page.Side() >= side && entry.lastShown < frame_ - 1 &&
            (!oldest || entry.lastShown < oldest->lastShown))
            oldest = &entry;
    }
    return oldest;
}

PackedRegion AtlasPages::Pack(const Bitmap& pixels, const Rect& solid) {
    const int longest = std::max(pixels.width, pixels.height) + 2;
    if (longest > firstSide) throw ArgumentError("The picture is too large for an atlas");
    if (!pages_.empty()) {
        Entry& entry = pages_[current_];
        if (const std::optional<AtlasRegion> region = entry.page.Add(pixels, solid)) {
            entry.lastShown = frame_;
            return {*region, {int(current_), entry.filling}};
        }
    }
    const int side = pages_.empty() || longest > laterSide ? firstSide : laterSide;
    Entry* entry = nullptr;
    if (Bytes() + PageBytes(side) > Budget()) entry = LeastRecentlyShown(side);
    if (entry) {
        entry->page.Clear();
        ++entry->filling;
        entry->cleared = frame_;
        ++retirements_;
    } else {
        const CostSpan span(FrameCost::Uploads);
        std::unique_ptr<BackendTexture> texture =
            side == laterSide && nextPage_ ? std::move(nextPage_) : backend_.CreateTexture(side, side);
        entry = &pages_.emplace_back(Entry{AtlasPage(std::move(texture), side)});
        needed_ = std::max(needed_, Bytes() > Budget() ? Bytes() : 0);
    }
    current_ = std::size_t(entry - pages_.data());
    entry->lastShown = frame_;
    return {entry->page.Add(pixels, solid).value(), {int(current_), entry->filling}};
}

void AtlasPages::MakeNextPageAhead() {
    constexpr float nearlyFull = 0.75f;
    if (nextPage_ || pages_.empty() || pages_[current_].page.Filled() < nearlyFull) return;
    if (Bytes() + PageBytes(laterSide) > Budget()) return;
    const CostSpan span(FrameCost::Uploads);
    nextPage_ = backend_.CreateTexture(laterSide, laterSide);
}

} // namespace platform
