/*
 * Checks where layout helpers place and size their rectangles, and which of two nested scroll
 * views a drag moves. Most tests look up objects below the canvas of the "Layouts" scene, change
 * something, run the frames that the layout needs and compare exact positions; a few build a small
 * object of their own.
 */
#include "_Core/Scripts/UI/Helper/LayoutHelpers.h"

#include "Platform/Scene/Scene.h"
#include "Tests/Support/Fixtures.h"
#include "_Core/Scripts/UI/Helper/ForwardParentDrag.h"

namespace kessor {
namespace {

class LayoutHelpers : public EngineTest {
protected:
    LayoutHelpers() { UseGallery(); }

    // The first scene has to be chosen before Start. The canvas is then found as the parent of the
    // first grid, so that grid must remain its direct child in the scene.
    void SetUp() override {
        setup.firstScene = "Layouts";
        Start();
        RunFrames(3);
        canvas = platform::Scene::FindFirst<GridLayoutGroupExt>()->Object().Parent();
    }

    RectTransform& RectOf(std::string_view path) { return *canvas->FindChild(path)->Rectangle(); }

    Ref<SceneObject> canvas;
};

// The first move decides the owner. Here it is 30 across and 5 up, so the strip takes the drag;
// the next 100 across move it by 100, and the 195 up leave the list at 0.
TEST_F(LayoutHelpers, ADragStaysWithTheViewWhoseDirectionItBeganIn) {
    const auto strip = canvas->FindChild("Strip")->Get<platform::ScrollView>();
    const auto list = canvas->FindChild("Strip/Lists/Dragons")->Get<ScrollRectExt>();

    TouchDown({0, -300});
    TouchMove({-30, -295});
    TouchMove({-130, -100});
    EXPECT_NEAR(strip->Content()->AnchoredPosition().x, -100, 1);
    EXPECT_EQ(list->Content()->AnchoredPosition().y, 0);
    // Holds the finger still before letting go. The second half expects the strip to rest near
    // -100, so it must not glide on after the release.
    RunSeconds(1);
    TouchUp();
    EXPECT_FALSE(strip->IsDragging());

    // Now 5 across and 30 up give the drag to the list. It follows the next 100 up, while the 145
    // across leave the strip where it was.
    TouchDown({-100, -300});
    TouchMove({-105, -270});
    TouchMove({-250, -170});
    EXPECT_NEAR(list->Content()->AnchoredPosition().y, 100, 1);
    EXPECT_NEAR(strip->Content()->AnchoredPosition().x, -100, 1);
    TouchUp();
    EXPECT_FALSE(list->IsDragging());
}

TEST_F(LayoutHelpers, ACrossDragIsGivenUpEvenWithNobodyToTakeIt) {
    ForwardParentDrag forward(canvas);
    platform::PointerEvent event;
    forward.OnInitializePotentialDrag(event);
    // A mostly vertical step is routed to the parent and a mostly horizontal one is kept; a tie of
    // 20 and 20 is kept as well. One object serves all three rounds, so a route that outlived
    // OnEndDrag would spoil the next round.
    for (const auto& [delta, routed] : {std::pair{Vec2(5, -30), true}, {Vec2(-30, 5), false}, {Vec2(20, 20), false}}) {
        event.delta = delta;
        forward.OnBeginDrag(event);
        forward.OnDrag(event);
        EXPECT_EQ(forward.RouteToParent(), routed);
        forward.OnEndDrag(event);
        EXPECT_FALSE(forward.RouteToParent());
    }
}

// The rows are 100 apart in a grid only 100 high. Centring both would put them at 50 and -50, each
// partly outside; instead the first fills the grid and the second hangs below.
TEST_F(LayoutHelpers, AFlexibleGridThatOverflowsKeepsItsFirstRowsInside) {
    const auto grid =
        Build(R"({"rect": {"size": 100}, "components": {"kessor.GridLayoutGroupExt": {"alignment": "Center"}},
        "children": [{"name": "A", "rect": {}}, {"name": "B", "rect": {}}]})");
    RunFrames();
    EXPECT_EQ(grid->Child(0).LocalPosition(), Vec3(0));
    EXPECT_EQ(grid->Child(1).LocalPosition(), Vec3(0, -100, 0));
}

// Cells are 130 apart. The full row of four runs from -195 to 195, and the two left over sit in
// the middle at -65 and 65.
TEST_F(LayoutHelpers, TheGridCentresItsLastRowAndBearsOddSettings) {
    const auto centreOf = [&](const char* cell) { return canvas->FindChild("Grid")->FindChild(cell)->LocalPosition(); };
    EXPECT_EQ(centreOf("Cell1"), Vec3(-195, 65, 0));
    EXPECT_EQ(centreOf("Cell5"), Vec3(-65, -65, 0));
    EXPECT_EQ(centreOf("Cell6"), Vec3(65, -65, 0));

    const auto grid = canvas->FindInChildren<GridLayoutGroupExt>();
    // Zero columns behave as one: six rows, 130 apart, span 5 * 130 = 650 and so run from 325 down
    // to -325.
    grid->SetConstraint(platform::GridConstraint::FixedColumnCount, 0);
    RunFrames();
    EXPECT_EQ(centreOf("Cell1"), Vec3(0, 325, 0));
    EXPECT_EQ(centreOf("Cell6"), Vec3(0, -325, 0));

    // A grid without cells must get through its layout as well.
    for (const auto& cell : grid->Object().Children()) cell->Destroy();
    RunFrames(2);
    EXPECT_EQ(grid->Object().ChildCount(), 0);
}

TEST_F(LayoutHelpers, AFitterResizedDuringARebuildAsksForOneMoreInTheNextFrame) {
    struct Probe : platform::LayoutController {
        // Adding the axis counts rebuilds instead of calls: axis 0 adds nothing and axis 1 adds
        // one.
        void ApplyLayout(int axis) override { passes += axis; }
        void WhenRectChanged() override {}
        int passes = 0;
    };
    const auto content = canvas->FindChild("Strip/Lists/Dragons/Viewport/Content");
    const auto probe = content->Add<Probe>();
    RunFrames(2);
    const float height = content->Rectangle()->Size().y;

    // Hiding a child shrinks the content by 140 during the first rebuild, and that change of size
    // asks for a second rebuild one frame later. The three further frames make sure that it ends
    // there and the fitter does not keep asking.
    probe->passes = 0;
    content->Child(0).SetActive(false);
    RunFrames();
    EXPECT_EQ(content->Rectangle()->Size().y, height - 140);
    EXPECT_EQ(probe->passes, 1);
    RunFrames();
    EXPECT_EQ(probe->passes, 2);
    RunFrames(3);
    EXPECT_EQ(probe->passes, 2);
}

TEST_F(LayoutHelpers, TheSquareTakesOneSideFromTheCanvas) {
    RectTransform& backdrop = RectOf("Backdrop");
    EXPECT_EQ(backdrop.Size(), Vec2(1280));
    EXPECT_EQ(backdrop.AnchoredPosition(), Vec2(0));

    // With the flag set, the height is the side that is taken over: 60 becomes 720 without a frame
    // running, and the width of 50 is left as given.
    backdrop.Object().Get<KeepSquareRatio>()->isHorizontalScreen = true;
    backdrop.SetSizeDelta({50, 60});
    EXPECT_EQ(backdrop.SizeDelta(), Vec2(50, 720));
}

} // namespace
} // namespace kessor
