#include "Platform/Graphics/AtlasPages.h"
#include "Tests/Support/DiscardingBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <string>
#include <vector>

namespace platform {
namespace {

/// The scale of a window of 540 x 960, whose budget is a page of each size and one more.
constexpr float atRest = AtlasPages::smallestBudgetScale;
/// Fills a page of either size, padding and all, so that nothing more fits in it.
constexpr int fillsFirst = AtlasPages::firstSide - 2;
constexpr int fillsLater = AtlasPages::laterSide - 2;

struct Size {
    int width = 0;
    int height = 0;
};

PageTag PackIn(AtlasPages& pages, Size size) {
    return pages.Pack(Bitmap(size.width, size.height)).tag;
}

TEST(AtlasPages, APictureGoesIntoThePageWithTheLeastRoomThatItFits) {
    struct Case {
        std::string what;
        Size picture;
        int page;
    };
    // Left after these: the first page, of 2048, a strip of 546 rows; the second, of 1024, hardly any room; the third
    // 422 rows.
    const std::vector<std::pair<Size, int>> before{{{2046, 1500}, 0}, {{1000, 1000}, 1}, {{1000, 600}, 2}};
    const std::vector<Case> cases{
        {"small: the fullest page, neither the first nor the last", {10, 10}, 1},
        {"the fuller of the two that it fits", {500, 400}, 2},
        {"one that only the room left in the first page fits", {500, 500}, 0},
        {"one that fits none, in a page made for it", {1010, 560}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiscardingBackend backend;
        AtlasPages pages(backend);
        pages.BeginFrame(atRest);
        for (const auto& [size, page] : before) ASSERT_EQ(PackIn(pages, size).page, page);
        // Read ahead, it takes the room that any page has, but makes no page past the budget.
        EXPECT_EQ(pages.HasRoomFor(c.picture.width, c.picture.height), c.page < 3);
        EXPECT_EQ(PackIn(pages, c.picture).page, c.page);
        EXPECT_EQ(pages.PagesCleared(), 0u);
    }
}

TEST(AtlasPages, PastTheBudgetOnlyAPageUnshownForLongIsClearedUntilTheCeiling) {
    constexpr std::int64_t recent = AtlasPages::recentFrames;
    struct Case {
        std::string what;
        /// Pages of 1024 after the first: two fill the budget, eight twice the budget.
        int laterPages;
        /// How many frames ago each page last showed, when a picture needs a fresh page.
        std::vector<std::int64_t> unshown;
        /// The page that is cleared for it, or the one made for it.
        int page;
    };
    const std::vector<Case> cases{
        {"every page shown lately: one is made", 2, {recent - 1, 2, 5}, 3},
        {"the one unshown for long, though others are older than a frame", 2, {5, recent, 2}, 1},
        {"of those unshown for long, the one shown longest ago", 2, {recent, recent + 100, 2}, 1},
        {"at the ceiling, the one shown longest ago", 8, {2, 1, 30, 1, 2, 1, 40, 1, 1}, 6},
        {"at the ceiling, none that this frame or the last showed from", 8, {1, 0, 1, 1, 0, 1, 1, 1, 0}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiscardingBackend backend;
        AtlasPages pages(backend);
        pages.BeginFrame(atRest);
        std::vector<PageTag> tags{PackIn(pages, {fillsFirst, fillsFirst})};
        for (int i = 0; i < c.laterPages; ++i) tags.push_back(PackIn(pages, {fillsLater, fillsLater}));
        ASSERT_EQ(tags.size(), c.unshown.size());
        const std::int64_t longest = *std::ranges::max_element(c.unshown);
        for (std::int64_t ago = longest; ago >= 0; --ago) {
            if (ago < longest) pages.BeginFrame(atRest);
            for (std::size_t i = 0; i < tags.size(); ++i)
                if (c.unshown[i] == ago) pages.Shown(tags[i]);
        }
        const std::size_t bytes = pages.Bytes();
        const PageTag fresh = PackIn(pages, {1000, 1000});
        EXPECT_EQ(fresh.page, c.page);
        const bool made = std::size_t(c.page) == tags.size();
        EXPECT_EQ(pages.PagesCleared(), made ? 0u : 1u);
        EXPECT_EQ(pages.Bytes() > bytes, made);
        for (std::size_t i = 0; i < tags.size(); ++i) EXPECT_EQ(pages.Holds(tags[i]), int(i) != c.page) << i;
    }
}

TEST(AtlasPages, PicturesGoWithWhatTheyShowWithRatherThanIntoTheGapsOfOthers) {
    struct Case {
        std::string what;
        bool grouped;
        /// The page that the frame shows from, if any.
        std::optional<int> shown;
        bool readAhead;
        std::vector<int> pages;
    };
    // As above: the first page has a strip of 546 rows left, the third 422 rows; sixteen pictures fit the first, and
    // ten the third.
    const std::vector<Size> before{{2046, 1500}, {1000, 1000}, {1000, 600}};
    constexpr Size picture{200, 200};
    constexpr int count = 16;
    const std::vector<Case> cases{
        {"one by one, each in the fullest page that it fits", false, {}, false, {2, 0}},
        {"a group, in the page that holds it all", true, {}, false, {0}},
        {"shown, beside what the frame shows", false, 0, false, {0}},
        {"read ahead, out of the way of what the frame shows while another page has room", true, 0, true, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiscardingBackend backend;
        AtlasPages pages(backend);
        pages.BeginFrame(atRest);
        std::vector<PageTag> tags;
        for (const Size& size : before) tags.push_back(PackIn(pages, size));
        pages.BeginFrame(atRest);
        if (c.shown) pages.Shown(tags[*c.shown]);
        PageGroup group{.areaLeft = count * double(picture.width + 2) * double(picture.height + 2)};
        PageGroup* const joined = c.grouped ? &group : nullptr;
        std::vector<int> used;
        for (int i = 0; i < count; ++i) {
            const Bitmap pixels(picture.width, picture.height);
            const PageTag tag =
                c.readAhead ? pages.PackInFreeRoom(pixels, {}, joined).value().tag : pages.Pack(pixels, {}, joined).tag;
            if (std::ranges::find(used, tag.page) == used.end()) used.push_back(tag.page);
        }
        EXPECT_EQ(used, c.pages);
    }
}

TEST(AtlasPages, TheBudgetFollowsTheWindowAndWhatIsReadAheadNeitherClearsAPageNorRaisesIt) {
    constexpr float large = 1.5f;
    DiscardingBackend backend;
    AtlasPages pages(backend);
    pages.BeginFrame(large);
    const std::size_t budget = pages.Budget();
    EXPECT_GT(budget, AtlasPages::smallestBudget) << "several windows' worth at twice the scale";
    std::vector<PageTag> tags{PackIn(pages, {fillsFirst, fillsFirst})};
    while (pages.HasRoomFor(fillsLater, fillsLater)) tags.push_back(PackIn(pages, {fillsLater, fillsLater}));
    const std::size_t bytes = pages.Bytes();
    ASSERT_LE(bytes, budget);

    // Read ahead, a picture finds no room, whether the pages have shown lately or not for long.
    for (const std::int64_t unshown : {std::int64_t(0), AtlasPages::recentFrames}) {
        for (std::int64_t frame = 0; frame < unshown; ++frame) pages.BeginFrame(large);
        EXPECT_FALSE(pages.PackInFreeRoom(Bitmap(500, 500)));
        // Nor does a page made ahead pass it.
        pages.MakeNextPageAhead();
        EXPECT_EQ(pages.PagesCleared(), 0u);
        EXPECT_EQ(pages.Bytes(), bytes);
        EXPECT_EQ(pages.Budget(), budget);
        for (const PageTag tag : tags) EXPECT_TRUE(pages.Holds(tag));
        for (const PageTag tag : tags) pages.Shown(tag);
    }

    // Shown, with every page in use, it makes one past the budget, which grows to hold it.
    pages.BeginFrame(large);
    PackIn(pages, {500, 500});
    EXPECT_EQ(pages.PagesCleared(), 0u);
    EXPECT_GT(pages.Budget(), budget);
    // In a window of half the scale, the budget and the ceiling fall to a quarter, or the least budget.
    pages.BeginFrame(large / 2);
    EXPECT_EQ(pages.Budget(), AtlasPages::smallestBudget);
    EXPECT_EQ(pages.Ceiling(), 2 * AtlasPages::smallestBudget);
    pages.BeginFrame(large);
    EXPECT_GE(pages.Budget(), budget);
}

} // namespace
} // namespace platform
