/*
 * Chooses a page for each picture, and decides when to make a page, clear an old one or refuse. A
 * PageTag pairs a page's index with the number of its filling, so a tag from before a clearing can
 * be told by Holds. Pack, for what shows, and PackInFreeRoom, for what is read ahead, both ask
 * PageFor and end in Put; only Pack may go on to FreshPage, which clears pages or grows past the
 * budget. BeginFrame has to run once a frame, since the ages of pages and the counts behind
 * MainPage rest on it.
 */
#include "Platform/Graphics/AtlasPages.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/FrameCosts.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

std::size_t PageBytes(int side) {
    return std::size_t(side) * std::size_t(side) * sizeof(Pixel);
}

/// What a picture takes of a page, padding and all.
double AreaOf(int width, int height) {
    return double(width + 2) * double(height + 2);
}

/// A window of 540 x 960, which shows art at three quarters of a pixel to the unit.
constexpr std::size_t smallestScreenBytes = std::size_t(540) * 960 * sizeof(Pixel);

} // namespace

void AtlasPages::BeginFrame(float heldScale) {
    // The two counts trade places, so that a frame takes no memory of its own.
    std::swap(shownBefore_, shownNow_);
    shownNow_.assign(pages_.size(), 0);
    if (heldScale != heldScale_) {
        // What the screens in use needed beyond the budget scales with their pixels, so it falls with the window.
        const double times = double(heldScale) / double(heldScale_);
        // Squared, as bytes go with area: at half the scale a quarter is left.
        needed_ = std::size_t(double(needed_) * times * times);
        heldScale_ = heldScale;
    }
    ++frame_;
}

std::size_t AtlasPages::Bytes() const {
    // The page made ahead counts already, which is why Growth takes it as free.
    std::size_t bytes = nextPage_ ? PageBytes(laterSide) : 0;
    for (const Entry& entry : pages_) bytes += entry.page.Bytes();
    return bytes;
}

std::size_t AtlasPages::ScaledBudget() const {
    const double times = std::max(heldScale_ / smallestBudgetScale, 1.0f);
    const double screens = double(screensHeld) * double(smallestScreenBytes) * times * times;
    return std::size_t(std::min(std::max(screens, double(smallestBudget)), double(largestBudget)));
}

std::size_t AtlasPages::Budget() const {
    return std::max(needed_, ScaledBudget());
}

std::size_t AtlasPages::Ceiling() const {
    return std::min(2 * ScaledBudget(), largestBudget);
}

// A tag with a negative page belongs to no page, so no clearing can lose it.
bool AtlasPages::Holds(PageTag tag) const {
    return tag.page < 0 || (std::size_t(tag.page) < pages_.size() && pages_[tag.page].filling == tag.filling);
}

// Keeps a page from being cleared without counting towards MainPage, unlike Shown.
void AtlasPages::Used(PageTag tag) {
    if (tag.page >= 0) pages_[tag.page].lastShown = frame_;
}

void AtlasPages::Shown(PageTag tag) {
    if (tag.page < 0) return;
    pages_[tag.page].lastShown = frame_;
    // Pages made since BeginFrame have no count yet.
    if (std::size_t(tag.page) >= shownNow_.size()) shownNow_.resize(pages_.size());
    ++shownNow_[tag.page];
}

// Adds up this frame and the last, so that early in a frame, when little has been counted, the
// answer does not jump about. None when neither showed anything.
std::optional<std::size_t> AtlasPages::MainPage() const {
    std::optional<std::size_t> main;
    int most = 0;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const int shown = (i < shownNow_.size() ? shownNow_[i] : 0) + (i < shownBefore_.size() ? shownBefore_[i] : 0);
        if (shown > most) {
            main = i;
            most = shown;
        }
    }
    return main;
}

void AtlasPages::Missed(PageTag tag) {
    // Past this line the tag has a page, since a negative one always holds.
    if (Holds(tag)) return;
    // Cleared a moment ago and wanted again: the screens in use need more than the budget.
    if (frame_ - pages_[tag.page].cleared < recentFrames)
        needed_ = std::max(needed_, std::min(Bytes() + PageBytes(laterSide), Ceiling()));
}

// Takes the page with the least room that still has `area` left, to keep the emptier ones for
// larger groups. Room is only what lies below the skyline, and its shape may still be wrong for
// the picture, so Fits has the last word. An empty `passOver` equals no index and skips nothing.
std::optional<std::size_t> AtlasPages::BestFit(int width, int height, double area,
                                               std::optional<std::size_t> passOver) const {
    std::optional<std::size_t> best;
    float bestRoom = 0;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (i == passOver) continue;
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

int AtlasPages::SideFor(int width, int height) const {
    return pages_.empty() || std::max(width, height) + 2 > laterSide ? firstSide : laterSide;
}

std::size_t AtlasPages::Growth(int side) const {
    return side == laterSide && nextPage_ ? 0 : PageBytes(side);
}

std::optional<std::size_t> AtlasPages::PageFor(int width, int height, const PageGroup* group, bool shown) const {
    if (group && group->page.page >= 0 && Holds(group->page) && pages_[group->page.page].page.Fits(width, height))
        return std::size_t(group->page.page);
    // What shows goes with what it shows beside; what is read ahead keeps out of the way of that.
    const std::optional<std::size_t> main = MainPage();
    if (shown && main && pages_[*main].page.Fits(width, height)) return main;
    const std::optional<std::size_t> passOver = shown ? std::nullopt : main;
    const double area = AreaOf(width, height);
    // Only while more than this picture is still to come from the group; its last picture goes
    // wherever it fits.
    if (group && group->areaLeft > area) {
        if (const auto whole = BestFit(width, height, group->areaLeft, passOver)) return whole;
        // No page holds the whole group: it starts one of its own, if the budget allows, rather than spread over the
        // gaps of others.
        if (Bytes() + Growth(SideFor(width, height)) <= Budget()) return std::nullopt;
    }
    if (const auto fit = BestFit(width, height, area, passOver)) return fit;
    // For a shown picture nothing was passed over, so the search is done. One read ahead prefers a
    // new page within the budget, and takes the main page only when there can be none.
    if (!passOver || Bytes() + Growth(SideFor(width, height)) <= Budget()) return std::nullopt;
    return BestFit(width, height, area);
}

bool AtlasPages::HasRoomFor(int width, int height) const {
    return PageFor(width, height, nullptr, false) || Bytes() + Growth(SideFor(width, height)) <= Budget();
}

// With `unshownFrames` of 2, a page shown from in this frame or the one before is spared.
AtlasPages::Entry* AtlasPages::LeastRecentlyShown(int side, std::int64_t unshownFrames) {
    Entry* oldest = nullptr;
    for (Entry& entry : pages_) {
        if (entry.page.Side() >= side && frame_ - entry.lastShown >= unshownFrames &&
            (!oldest || entry.lastShown < oldest->lastShown))
            oldest = &entry;
    }
    return oldest;
}

AtlasPages::Entry& AtlasPages::Made(int side) {
    const CostSpan span(FrameCost::Uploads);
    // Moving from `nextPage_` empties it, so the next page costs its bytes again.
    std::unique_ptr<BackendTexture> texture =
        side == laterSide && nextPage_ ? std::move(nextPage_) : backend_.CreateTexture(side, side);
    return pages_.emplace_back(Entry{AtlasPage(std::move(texture), side)});
}

// If the budget is 4 pages and the ceiling 8, a fifth page is made only when none has gone unshown
// for `recentFrames`, and a ninth only when each large enough was shown from in this frame or the
// last. A picture that shows thus gets its page in any case.
AtlasPages::Entry& AtlasPages::FreshPage(int side) {
    const std::size_t grown = Bytes() + Growth(side);
    Entry* entry = nullptr;
    if (grown > Budget()) entry = LeastRecentlyShown(side, recentFrames);
    // Every page is in use. Past the ceiling, one that the current frame and the last did not show from goes all the
    // same.
    if (!entry && grown > Ceiling()) entry = LeastRecentlyShown(side, 2);
    if (!entry) {
        Entry& made = Made(side);
        // Measured with the new page in it: the budget rises to what is now held, so that the next
        // picture does not set off a clearing for the same bytes.
        needed_ = std::max(needed_, Bytes() > Budget() ? Bytes() : 0);
        return made;
    }
    entry->page.Clear();
    entry->filled = 0;
    // Makes the tags of all that was in the page fail Holds, which is how their owners learn of
    // the loss.
    ++entry->filling;
    entry->cleared = frame_;
    ++pagesCleared_;
    return *entry;
}

PackedRegion AtlasPages::Put(Entry& entry, const Bitmap& pixels, const Rect& solid, PageGroup* group) {
    entry.lastShown = frame_;
    // Throws if the picture does not fit, so callers come with a page that PageFor found or one
    // that is empty.
    const AtlasRegion region = entry.page.Add(pixels, solid).value();
    entry.filled = entry.page.Filled();
    // The index comes from the entry's address, so it must be an element of `pages_`.
    const PageTag tag{int(&entry - pages_.data()), entry.filling};
    if (group) {
        // The rest of the group looks here first.
        group->page = tag;
        group->areaLeft = std::max(group->areaLeft - AreaOf(pixels.width, pixels.height), 0.0);
    }
    return {region, tag};
}

PackedRegion AtlasPages::Pack(const Bitmap& pixels, const Rect& solid, PageGroup* group) {
    if (std::max(pixels.width, pixels.height) + 2 > firstSide)
        throw ArgumentError("The picture is too large for an atlas");
    const std::optional<std::size_t> fit = PageFor(pixels.width, pixels.height, group, true);
    Entry& entry = fit ? pages_[*fit] : FreshPage(SideFor(pixels.width, pixels.height));
    return Put(entry, pixels, solid, group);
}

// Gives none rather than clear a page or raise `needed_`, so reading ahead cannot push out what
// shows.
std::optional<PackedRegion> AtlasPages::PackInFreeRoom(const Bitmap& pixels, const Rect& solid, PageGroup* group) {
    if (std::max(pixels.width, pixels.height) + 2 > firstSide) return std::nullopt;
    if (const std::optional<std::size_t> fit = PageFor(pixels.width, pixels.height, group, false))
        return Put(pages_[*fit], pixels, solid, group);
    const int side = SideFor(pixels.width, pixels.height);
    if (Bytes() + Growth(side) > Budget()) return std::nullopt;
    return Put(Made(side), pixels, solid, group);
}

void AtlasPages::MakeNextPageAhead() {
    constexpr float nearlyFull = 0.75f;
    // One page waits at most, and none before the first, which has another size.
    if (nextPage_ || pages_.empty()) return;
    // A single page with over a quarter of its area left is enough to hold off.
    if (std::ranges::any_of(pages_, [](const Entry& entry) { return entry.filled < nearlyFull; })) return;
    if (Bytes() + PageBytes(laterSide) > Budget()) return;
    const CostSpan span(FrameCost::Uploads);
    nextPage_ = backend_.CreateTexture(laterSide, laterSide);
}

} // namespace platform
