/*
 * Checks two lists that keep views only for what is in sight and use them again while scrolling.
 * Make builds a root of 400 by 500 with a content object and two hidden templates, and both lists
 * are set up on it. Row heights are plain numbers, so the expected counts follow from how many fit
 * into the 500 units. Several checks come right after a call with no frame between, as the lists
 * must be up to date by then.
 */
#include "Platform/Canvas/CellScroller.h"
#include "Platform/Canvas/ItemList.h"
#include "Tests/Support/Fixtures.h"

namespace platform {
namespace {

// Counts how often a view is filled and lets a test act in the middle of that through whenUpdated,
// which may be unset.
struct NumberList : ItemList<ItemListParams, ItemView> {
    int updates = 0;
    std::function<void(ItemView&)> whenUpdated;

    void UpdateView(ItemView& view) override {
        ++updates;
        if (whenUpdated) whenUpdated(view);
    }
};

// Acts as its own source. Even cells are 50 high and odd ones 150, each kind taken from its own
// template, so a mix-up in the pool would show.
struct StripedScroller : CellScroller, CellSource {
    Ref<CellView> templates[2];

    int CellCount() override { return 1000; }
    float CellSize(int index) override { return index % 2 == 0 ? 50 : 150; }
    Ref<CellView> CellAt(int index) override { return TakeCell(templates[index % 2]); }
};

class RecyclingLists : public EngineTest {
protected:
    template <class List>
    Ref<List> Make() {
        const auto root = Build(R"({"rect": {"size": [400, 500]}, "components": {"Image": {}}, "children": [
            {"name": "Content", "rect": {}},
            {"name": "Even", "active": false, "rect": {}, "components": {"CellView": {}}},
            {"name": "Odd", "active": false, "rect": {}, "components": {"CellView": {}}}]})");
        const Ref<List> list = root->Add<List>();
        list->SetContent(root->FindChild("Content")->Rectangle());
        return list;
    }

    Ref<NumberList> MakeList() {
        const auto list = Make<NumberList>();
        // The template must be set before items are asked for, since views are made from it.
        list->params.itemTemplate = list->Object().FindChild("Even");
        RunFrames();
        return list;
    }
};

TEST_F(RecyclingLists, OnlyRowsInSightHaveViewsHoweverManyThereAre) {
    const auto list = MakeList();
    list->ResetItems(100'000);
    list->JumpTo(50'000, 0.5f, 0.5f);
    // Rows are 100 high. With the chosen one centred from -50 to 50, exactly five fill the view
    // from -250 to 250.
    EXPECT_EQ(list->VisibleCount(), 5);
    EXPECT_EQ(list->ViewOf(50'000)->Rectangle().WorldRect(), (Rect{-200, -50, 400, 100}));

    list->updates = 0;
    TurnWheel({0, 0}, -1);
    // Only the row that comes into sight is filled; the others keep their views. A view 500 high
    // touches at most six such rows.
    EXPECT_EQ(list->updates, 1);
    EXPECT_EQ(list->Content()->Object().ChildCount(), 6);

    // Two rows are shorter than the view, so the far offset must fall back to 0.
    list->ResetItems(2);
    EXPECT_EQ(list->VisibleCount(), 2);
    EXPECT_EQ(list->ScrollOffset(), 0);
}

TEST_F(RecyclingLists, ASmoothScrollReachesOneAndYieldsOnlyWhenTold) {
    const auto list = MakeList();
    list->ResetItems(100);
    float progress = 0;
    EXPECT_TRUE(list->SmoothScrollTo(40, 0.5f, 0, 0, [&](float t) { return (progress = t) >= 0; }));
    // The callback returns true to go on, so the first scroll still runs and a second one is
    // refused.
    EXPECT_FALSE(list->SmoothScrollTo(10, 0.5f));
    RunSeconds(0.6);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(list->VisibleView(0).ItemIndex(), 40);

    // Returning false stops the scroll halfway between 4000 and 0. The 150 allows for the frame
    // that passes the half.
    list->SmoothScrollTo(0, 1, 0, 0, [](float t) { return t < 0.5f; });
    RunSeconds(2);
    EXPECT_NEAR(list->ScrollOffset(), 2000, 150);
    list->params.dragEnabled = false;
    Drag({0, -200}, {0, 200});
    EXPECT_NEAR(list->ScrollOffset(), 2000, 150);
}

TEST_F(RecyclingLists, FillingAViewMayResizeItOrAppendItems) {
    const auto list = MakeList();
    ItemStore<int> store(*list);
    // Runs while the list is filling its views. Filling the last item appends two more, and the
    // new height is announced by a size pass.
    list->whenUpdated = [&](ItemView& view) {
        if (view.ItemIndex() == store.Count() - 1) store.Append({100, 100});
        view.Rectangle().SetSize(1, static_cast<float>(store[view.ItemIndex()]));
        list->RequestSizePass();
    };
    store.ReplaceAll({100, 250});
    // Item 1 is last of two and brings the count to 4, item 3 brings it to 6. The first four cover
    // 100 + 250 + 100 + 100 = 550 units, so item 4 is out of sight and nothing more is appended.
    EXPECT_EQ(list->ItemCount(), 6);
    EXPECT_EQ(list->VisibleCount(), 4);
    // Items 0 and 1 take 350 units, so the top of item 2 is 250 - 350 = -100.
    EXPECT_EQ(list->ViewOf(2)->Rectangle().WorldRect().Max().y, -100);
}

TEST_F(RecyclingLists, AScrollerPoolsCellsByTemplateAndReportsThem) {
    const auto scroller = Make<StripedScroller>();
    scroller->templates[0] = scroller->Object().FindChild("Even")->Get<CellView>();
    scroller->templates[1] = scroller->Object().FindChild("Odd")->Get<CellView>();
    int shown = 0;
    // Added before the source is set, so that the first cells shown are counted too.
    scroller->cellVisibilityChanged.Add(NoOwner, [&](const Ref<CellView>& cell) { shown += cell->IsShown() ? 1 : -1; });
    scroller->SetSource(scroller);
    bool arrived = false;
    scroller->JumpToDataIndex(501, 0.5f, 0.5f, true, Ease::OutSine, 0.5f, [&] { arrived = true; });
    RunSeconds(0.6);

    EXPECT_TRUE(arrived);
    // Cell 501 spans -75 to 75, its neighbours of 50 reach to 125, and the next ones of 150 cross
    // the edges at 250: five cells, 499 to 503.
    EXPECT_EQ(shown, 5);
    // Cells passed on the way went back to the pool; without it many more would be left in the
    // content.
    EXPECT_LE(scroller->Content()->Object().ChildCount(), 8);
    const auto middle = scroller->ActiveCells().at(2);
    EXPECT_EQ(middle->DataIndex(), 501);
    EXPECT_EQ(middle->Object().Name(), "Odd");
    EXPECT_EQ(middle->Rectangle().WorldRect().Center(), Vec2(0));
}

} // namespace
} // namespace platform
