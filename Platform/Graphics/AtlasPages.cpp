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

std::size_t AtlasPages::Ceiling() const {
    return std::min(2 * ScaledBudget(), largestBudget);
}

void AtlasPages::Missed(PageTag tag) {
    if (Holds(tag)) return;
    // Cleared a moment ago and wanted again: the screens in use need more than the budget.
    if (frame_ - pages_[tag.page].cleared < recentFrames)
        needed_ = std::max(needed_, std::min(Bytes() + PageBytes(laterSide), Ceiling()));
}

std::optional<std::size_t> AtlasPages::BestFit(int width, int height) const {
    std::optional<std::size_t> best;
    float bestRoom = 0;
    const float area = float(width + 2) * float(height + 2);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const Entry& entry = pages_[i];
        const auto side = float(entry.page.Side());
        const float room = (1 - entry.filled) * side * side;
        if (room >= area && (!best || room < bestRoom) && entry.page.Fits(width, height)) {
            best = i;
            bestRoom = room;
        }
    }
    return best;
}

bool AtlasPages::HasRoomFor(int width, int height) const {
    if (BestFit(width, height)) return true;
    const int side = pages_.empty() || std::max(width, height) + 2 > laterSide ? firstSide : laterSide;
    return Bytes() + PageBytes(side) <= Budget();
}

AtlasPages::Entry* AtlasPages::LeastRecentlyShown(int side, std::int64_t unshownFrames) {
    Entry* oldest = nullptr;
    for (Entry& entry : pages_) {
        if (entry.page.Side() >= side && frame_ - entry.lastShown >= unshownFrames &&
            (!oldest || entry.lastShown < oldest->lastShown))
            oldest = &entry;
    }
    return oldest;
}

AtlasPages::Entry& AtlasPages::FreshPage(int side) {
    const std::size_t grown = Bytes() + PageBytes(side);
    Entry* entry = nullptr;
    if (grown > Budget()) entry = LeastRecentlyShown(side, recentFrames);
    // Every page is in use. Past the ceiling, one that the current frame and the last did not show from goes all the
    // same.
    if (!entry && grown > Ceiling()) entry = LeastRecentlyShown(side, 2);
    if (entry) {
        entry->page.Clear();
        entry->filled = 0;
        ++entry->filling;
        entry->cleared = frame_;
        ++retirements_;
        return *entry;
    }
    const CostSpan span(FrameCost::Uploads);
    std::unique_ptr<BackendTexture> texture =
        side == laterSide && nextPage_ ? std::move(nextPage_) : backend_.CreateTexture(side, side);
    Entry& made = pages_.emplace_back(Entry{AtlasPage(std::move(texture), side)});
    needed_ = std::max(needed_, Bytes() > Budget() ? Bytes() : 0);
    return made;
}

PackedRegion AtlasPages::Pack(const Bitmap& pixels, const Rect& solid) {
    const int longest = std::max(pixels.width, pixels.height) + 2;
    if (longest > firstSide) throw ArgumentError("The picture is too large for an atlas");
    const std::optional<std::size_t> fit = BestFit(pixels.width, pixels.height);
    Entry& entry = fit ? pages_[*fit] : FreshPage(pages_.empty() || longest > laterSide ? firstSide : laterSide);
    entry.lastShown = frame_;
    const AtlasRegion region = entry.page.Add(pixels, solid).value();
    entry.filled = entry.page.Filled();
    return {region, {int(&entry - pages_.data()), entry.filling}};
}

void AtlasPages::MakeNextPageAhead() {
    constexpr float nearlyFull = 0.75f;
    if (nextPage_ || pages_.empty()) return;
    if (std::ranges::any_of(pages_, [](const Entry& entry) { return entry.filled < nearlyFull; })) return;
    if (Bytes() + PageBytes(laterSide) > Budget()) return;
    const CostSpan span(FrameCost::Uploads);
    nextPage_ = backend_.CreateTexture(laterSide, laterSide);
}

} // namespace platform
