/*
 * Builds small trees from JSON, runs frames so that the layouts settle, and compares the resulting
 * world rectangles with sums done by hand. Rectangles start at their lower left corner and y grows
 * upwards. A root without a position sits around the origin, and an empty rect is 100 by 100,
 * which the expected numbers rely on.
 */
#include "Platform/Canvas/Layout.h"

#include "Platform/Canvas/Text.h"
#include "Tests/Support/Fixtures.h"

namespace platform {
namespace {

class CanvasLayout : public EngineTest {};

// Counts calls per axis, so one full rebuild adds two.
struct CountingLayout : VerticalLayout {
    int passes = 0;

    void ApplyLayout(int axis) override {
        ++passes;
        VerticalLayout::ApplyLayout(axis);
    }
};

Rect PlaceOf(const Ref<SceneObject>& root, std::string_view child) {
    return root->FindChild(child)->Rectangle()->WorldRect();
}

TEST_F(CanvasLayout, ALineSharesItsSpareRoomAndClosesGaps) {
    const auto row = Build(R"({"rect": {"size": [400, 100]}, "components": {"HorizontalLayout":
        {"padding": [10, 0, 30, 0], "spacing": 20, "controlWidth": true, "alignment": "Center"}}, "children": [
        {"name": "A", "rect": {"size": [1, 40]}, "components": {"LayoutElement": {"preferredWidth": 100}}},
        {"name": "Free", "rect": {}, "components": {"LayoutElement": {"ignoreLayout": true}}},
        {"name": "B", "rect": {}, "components": {"LayoutElement": {"flexibleWidth": 1}}}]})");
    RunFrames();
    // The row spans -200 to 200. Padding of 10 puts A at -190, and A's 100 plus the spacing of 20
    // puts B at -70. B takes what is left of the 360 inside: 360 - 100 - 20 = 240.
    EXPECT_EQ(PlaceOf(row, "A"), (Rect{-190, -20, 100, 40}));
    EXPECT_EQ(PlaceOf(row, "B"), (Rect{-70, -50, 240, 100}));
    EXPECT_EQ(PlaceOf(row, "Free"), (Rect{-50, -50, 100, 100}));
    row->FindChild("B")->SetActive(false);
    RunFrames();
    // A alone leaves 260 spare, half of it on each side: -190 + 130 = -60. A spacing still counted
    // for the hidden B would give -70.
    EXPECT_EQ(PlaceOf(row, "A").x, -60);
}

TEST_F(CanvasLayout, AStretchPresetOverridesTheSizeOfABase) {
    const auto card = Build(R"({"base": "ui/Card", "children": [
        {"name": "Label", "base": "ui/Label", "rect": {"anchor": "stretch-top"}}]})");
    EXPECT_EQ(PlaceOf(card, "Label").Size(), Vec2(520, 48));
}

TEST_F(CanvasLayout, AGridWrapsAndItsFitterFollows) {
    const auto grid = Build(R"({"rect": {"size": [250, 0], "pivot": [0, 1]},
        "components": {"GridLayout": {"spacing": [10, 20]}, "SizeFitter": {"verticalFit": "PreferredSize"}},
        "children": [{"name": "A", "rect": {}}, {"name": "B", "rect": {}}, {"name": "C", "rect": {}}]})");
    RunFrames();
    // Three cells need 320 of the 250 units, so two fit in a row and C wraps: 100 + 20 + 100 =
    // 220. The pivot at the top left makes the grid grow downwards from 0.
    EXPECT_EQ(grid->Rectangle()->Size().y, 220);
    EXPECT_EQ(PlaceOf(grid, "B"), (Rect{110, -100, 100, 100}));
    EXPECT_EQ(PlaceOf(grid, "C"), (Rect{0, -220, 100, 100}));
}

TEST_F(CanvasLayout, GrowingTextPushesItsNeighbourInOneRebuildAndThenRests) {
    const auto column = Build(R"({"rect": {"size": [200, 900]}, "children": [
        {"name": "Words", "rect": {"size": [200, 1]},
         "components": {"Text": {"text": "a"}, "SizeFitter": {"verticalFit": "PreferredSize"}}},
        {"name": "Below", "rect": {}}]})");
    const auto layout = column->Add<CountingLayout>();
    RunFrames();
    const float oneLine = PlaceOf(column, "Words").height;
    // Forgets the passes of the first build, so that the next count belongs to the new text alone.
    layout->passes = 0;
    column->FindInChildren<Text>()->SetText("several words that cannot share one line");
    RunFrames(5);
    // One pass for each axis over five frames: the first rebuild already has the new height, and
    // the later frames ask for none.
    EXPECT_EQ(layout->passes, 2);
    EXPECT_GT(PlaceOf(column, "Words").height, 2 * oneLine);
    EXPECT_NEAR(PlaceOf(column, "Below").Max().y, PlaceOf(column, "Words").y, 0.01f);
}

} // namespace
} // namespace platform
