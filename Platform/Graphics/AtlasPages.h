#pragma once

#include "Platform/Graphics/AtlasPage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

/// Names the page that a picture went into, and which filling of it: once the page is cleared for others, what was in
/// it is gone. A picture without pixels is on no page, and never goes.
struct PageTag {
    int page = -1;
    std::uint32_t filling = 0;
};

struct PackedRegion {
    AtlasRegion region;
    PageTag tag;
};

/// The pages of one atlas, within a budget of bytes. A window of four times the pixels shows the same art at four
/// times the pixels, so the budget grows with the square of the picture's scale, up to a ceiling that memory sets.
///
/// Pages only fill up. A picture goes into the page that has the least room left among those that it fits, so that
/// the room left in earlier pages is used before a page is made or cleared. Once the budget is spent, the next picture
/// that fits no page takes the one that has gone longest without showing anything, cleared, if it has shown nothing
/// for recentFrames. While every page has shown since, the screens in use need more than the budget, and a page is
/// made instead, up to twice what the window's scale allows. Past that, the page shown longest ago is cleared after
/// all, unless the current frame or the last showed from it: a frame that needs more than that gets it. When what went
/// with a page is shown again soon after it was cleared, it was still in use, and the budget grows by a page.
class AtlasPages {
public:
    static constexpr int firstSide = 2048;
    /// Pages after the first are smaller, since they are seldom full: most of the art of a screen is in the first.
    static constexpr int laterSide = 1024;
    /// At three quarters of a pixel to the unit, as in a window of 540 x 960: a page of each size and one more.
    static constexpr std::size_t smallestBudget = (firstSide * firstSide + 2 * laterSide * laterSide) * sizeof(Pixel);
    static constexpr float smallestBudgetScale = 0.75f;
    /// What the window's scale allows at most.
    static constexpr std::size_t largestBudget = std::size_t(160) << 20;
    /// A page that has shown within that many frames is in use, and so is what is shown again within that many frames
    /// of being cleared. Counted in frames, not seconds: a long frame, as while the game only waits, shows no more than
    /// a short one, and ages a page no more.
    static constexpr std::int64_t recentFrames = 3600;

    explicit AtlasPages(Backend& backend) : backend_(backend) {}

    /// `pixelsPerUnit` is the scale of the picture about to be drawn, which sets the budget.
    void BeginFrame(float pixelsPerUnit);
    /// Packs a picture, clearing a page to make room if it must. `solid` is in its pixels. Raises ArgumentError for
    /// one larger than a page.
    PackedRegion Pack(const Bitmap& pixels, const Rect& solid = {});
    /// Whether a picture of that size could be packed without clearing a page or passing the budget.
    bool HasRoomFor(int width, int height) const;
    /// Whether what went into a page is still there.
    bool Holds(PageTag tag) const;
    /// Notes that the current frame shows from that page.
    void Shown(PageTag tag);
    /// Notes that the current frame shows again what went with a page that was cleared.
    void Missed(PageTag tag);
    /// Makes the next page ahead, once the last is nearly full and the budget allows one more: making a page takes a
    /// millisecond or two, which the frame that first needs it, often one that opens a screen, would otherwise spend.
    void MakeNextPageAhead();

    std::size_t Bytes() const;
    std::size_t Budget() const;
    /// What the window's scale alone allows.
    std::size_t ScaledBudget() const;
    /// What the pages may grow to for the screens in use.
    std::size_t Ceiling() const;
    /// How often a page has been cleared for others.
    std::size_t Retirements() const { return retirements_; }

private:
    struct Entry {
        AtlasPage page;
        std::uint32_t filling = 0;
        std::int64_t lastShown = 0;
        /// When it was last cleared for others.
        std::int64_t cleared = -recentFrames;
        /// The page's Filled() since the last picture went in: every picture looks through all the pages.
        float filled = 0;
    };

    /// Of the pages that a picture of that size fits, padding and all, the one with the least room left.
    std::optional<std::size_t> BestFit(int width, int height) const;
    /// The page shown longest ago that a picture needing that side would fit once cleared, if it has shown nothing
    /// for at least that many frames.
    Entry* LeastRecentlyShown(int side, std::int64_t unshownFrames);
    /// An empty page for a picture that fits none: made, or cleared for it.
    Entry& FreshPage(int side);

    Backend& backend_;
    std::vector<Entry> pages_;
    /// Made ahead for the next page that is not the first.
    std::unique_ptr<BackendTexture> nextPage_;
    std::int64_t frame_ = 0;
    float pixelsPerUnit_ = smallestBudgetScale;
    /// The most that the pages have had to hold for what was in use.
    std::size_t needed_ = 0;
    std::size_t retirements_ = 0;
};

} // namespace platform
