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

/// Pictures that show together, as those of one screen. They go into one page as far as it holds them, so that a
/// frame that shows them draws from few pages. The caller adds the area of each member, padding and all, before the
/// first is packed; packing takes it off.
struct PageGroup {
    PageTag page;
    double areaLeft = 0;
};

/// The pages of one atlas, within a budget of bytes. The budget holds a few windows' worth of pixels, at the scale
/// that art is held at, so it grows with the square of that scale, and falls with it when the window shrinks.
///
/// Pages only fill up. A picture of a group goes into its group's page while that has room. The first of a group, and
/// one alone, goes into the page that the frames show most from, if it is shown and fits there; else into the page
/// with the least room left among those that hold it (the whole group, if a page does, or failing that the picture),
/// so that the room left in earlier pages is used before a page is made or cleared. What is read ahead keeps out of
/// the page that the frames show most from while another will do, since what shows beside them needs its room. Once
/// the budget is spent, the next picture that fits no page takes the one that has gone longest without showing
/// anything, cleared, if it has shown nothing for recentFrames. While every page has shown since, the screens in use
/// need more than the budget, and a page is made instead, up to twice the budget. Past that, the page shown longest
/// ago is cleared after all, unless the current frame or the last showed from it: a frame that needs more than that
/// gets it. When what went with a page is shown again soon after it was cleared, it was still in use, and the budget
/// grows by a page. What is read ahead takes only free room within the budget: it never clears a page nor raises the
/// budget.
class AtlasPages {
public:
    static constexpr int firstSide = 2048;
    /// Pages after the first are smaller, since they are seldom full: most of the art of a screen is in the first.
    static constexpr int laterSide = 1024;
    /// The least budget, which is also that of a window of 540 x 960 at three quarters of a pixel to the unit: a page
    /// of each size and one more.
    static constexpr std::size_t smallestBudget = (firstSide * firstSide + 2 * laterSide * laterSide) * sizeof(Pixel);
    static constexpr float smallestBudgetScale = 0.75f;
    /// The windows' worth of pixels that the budget holds: the screen that shows, those that one tap opens over it, and
    /// room for what fills a page only in part.
    static constexpr int screensHeld = 6;
    /// What the budget may grow to at most, however large the window.
    static constexpr std::size_t largestBudget = std::size_t(160) << 20;
    /// A page that has shown within that many frames is in use, and so is what is shown again within that many frames
    /// of being cleared. Counted in frames, not seconds: a long frame, as while the game only waits, shows no more than
    /// a short one, and ages a page no more.
    static constexpr std::int64_t recentFrames = 3600;

    explicit AtlasPages(Backend& backend) : backend_(backend) {}

    /// `heldScale` is the scale, in pixels to the unit, that the art of the picture about to be drawn is held at: the
    /// window's, or the art's own where that is coarser. It sets the budget.
    void BeginFrame(float heldScale);
    /// Packs a picture that is shown, clearing a page to make room if it must. `solid` is in its pixels. Raises
    /// ArgumentError for one larger than a page.
    PackedRegion Pack(const Bitmap& pixels, const Rect& solid = {}, PageGroup* group = nullptr);
    /// Packs a picture read ahead, if the pages have room for it without clearing one or passing the budget.
    std::optional<PackedRegion> PackInFreeRoom(const Bitmap& pixels, const Rect& solid = {},
                                               PageGroup* group = nullptr);
    /// Whether a picture of that size could be packed without clearing a page or passing the budget.
    bool HasRoomFor(int width, int height) const;
    /// Whether what went into a page is still there.
    bool Holds(PageTag tag) const;
    /// Notes that the current frame shows from that page.
    void Shown(PageTag tag);
    /// Notes that what is in that page is still wanted, as when it is read ahead again, though nothing shows from it.
    void Used(PageTag tag);
    /// Notes that the current frame shows again what went with a page that was cleared.
    void Missed(PageTag tag);
    /// Makes the next page ahead, once the last is nearly full and the budget allows one more: making a page takes a
    /// millisecond or two, which the frame that first needs it, often one that opens a screen, would otherwise spend.
    void MakeNextPageAhead();

    /// The bytes of every page, the one made ahead among them.
    std::size_t Bytes() const;
    std::size_t Budget() const;
    /// What the window's scale alone allows.
    std::size_t ScaledBudget() const;
    /// What the pages may grow to for the screens in use.
    std::size_t Ceiling() const;
    /// How often a page has been cleared for others.
    std::size_t PagesCleared() const { return pagesCleared_; }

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

    /// Of the pages that a picture of that size fits, padding and all, and that have room for `area`, the one with the
    /// least room left, passing over one.
    std::optional<std::size_t> BestFit(int width, int height, double area,
                                       std::optional<std::size_t> passOver = std::nullopt) const;
    /// The page that this frame and the last showed most from, if any.
    std::optional<std::size_t> MainPage() const;
    /// Where a picture goes without making or clearing a page, if it can: its group's page, or for one `shown`, the
    /// main page; else the best fit, which for one read ahead is not the main page while another would do.
    std::optional<std::size_t> PageFor(int width, int height, const PageGroup* group, bool shown) const;
    /// The side of the page made for a picture that fits none.
    int SideFor(int width, int height) const;
    /// What making a page of that side adds to the bytes: nothing for the one made ahead.
    std::size_t Growth(int side) const;
    /// The page shown longest ago that a picture needing that side would fit once cleared, if it has shown nothing
    /// for at least that many frames.
    Entry* LeastRecentlyShown(int side, std::int64_t unshownFrames);
    /// An empty page for a picture that fits none: made, or cleared for it.
    Entry& FreshPage(int side);
    Entry& Made(int side);
    PackedRegion Put(Entry& entry, const Bitmap& pixels, const Rect& solid, PageGroup* group);

    Backend& backend_;
    std::vector<Entry> pages_;
    /// Made ahead for the next page that is not the first.
    std::unique_ptr<BackendTexture> nextPage_;
    std::int64_t frame_ = 0;
    /// How often this frame and the last showed from each page.
    std::vector<int> shownNow_;
    std::vector<int> shownBefore_;
    float heldScale_ = smallestBudgetScale;
    /// What the pages have had to hold for what was in use, beyond the scaled budget.
    std::size_t needed_ = 0;
    std::size_t pagesCleared_ = 0;
};

} // namespace platform
