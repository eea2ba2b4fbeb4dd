/*
 * Exercises a tab bar and a set of swipeable pages from the gallery's "Tabs" scene. SetUp finds
 * both and records their events as prefixed names in one list, so a test can check which events
 * fired and in what order. For pages, "to" marks the start of a slide and "at" its arrival, while
 * the bar reports only "selected". Tests change pages by press, by call or by touch, then let
 * ExpectAtRestOn wait for the slide to end.
 */
#include "Platform/Navigation/ActionButton.h"
#include "Platform/Scene/Scene.h"
#include "Tests/Support/Fixtures.h"
#include "_Core/Scripts/UI/Switcher/UISwitcher.h"
#include "_Core/Scripts/UI/Tab/UIPages.h"

namespace kessor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tabs : public EngineTest {
protected:
    void SetUp() override {
        UseGallery();
        setup.firstScene = "Tabs";
        Start();
        RunFrames(2);
        bar = platform::Scene::Find("Bar")->Get<UITab>();
        pages = platform::Scene::FindFirst<UIPages>();
        // Recording starts after the two frames in which the default tabs are selected, so the
        // lists hold only what a test causes.
        Record(bar->onTabSelected, "selected ");
        Record(pages->onPageWillChange, "to ");
        Record(pages->onPageChanged, "at ");
    }

    void Record(Event<UITabItem&>& event, std::string prefix) {
        // The prefix is copied because the parameter is gone by the time the event fires.
        event.Add(NoOwner, [this, prefix](UITabItem& item) { events.push_back(prefix + item.Name()); });
    }

    static std::vector<std::string> Shown(const Ref<UITab>& tabs) {
        std::vector<std::string> names;
        for (const auto& item : tabs->TabItems()) {
            if (item->tabContent->Object().IsActive()) names.push_back(item->Name());
        }
        return names;
    }

    float PageX(int page) { return pages->TabItem(page)->tabContent->Rectangle().AnchoredPosition().x; }
    // A negative distance drags to the left and asks for the next page.
    void Swipe(float distance) { Drag({0, -200}, {distance, -200}, 0.1); }

    void ExpectAtRestOn(int page) {
        // Outlasts a slide. After it only the current page's content may be active, and it must be
        // centred.
        RunSeconds(0.6);
        EXPECT_EQ(pages->CurrTabIndex(), page);
        EXPECT_THAT(Shown(pages), ElementsAre(pages->TabItem(page)->Name()));
        EXPECT_NEAR(PageX(page), 0, 0.01);
    }

    Ref<UITab> bar;
    Ref<UIPages> pages;
    std::vector<std::string> events;
};

TEST_F(Tabs, APressSwapsTheContentOnceAndTheCursorGlidesThenFollows) {
    EXPECT_THAT(Shown(bar), ElementsAre("Dragons"));
    RunSeconds(0.3);
    Press("QuestsTab");
    // Neither focusing the current tab again nor the index 3 in the next line adds an event.
    bar->FocusTab("Quests");
    bar->FocusTab(3);
    EXPECT_THAT(events, ElementsAre("selected Quests"));
    EXPECT_THAT(Shown(bar), ElementsAre("Quests"));
    // The current tab's button, index 1, is the one that cannot be pressed.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bar->TabItem(i)->button->IsInteractable(), i != 1);

    RunFrames(3);
    RectTransform& item = bar->TabItem(1)->Rectangle();
    // Three frames in, the cursor is still on its way from the left. Once it has arrived it
    // follows its item, so widening the item to 120 widens the cursor as well.
    EXPECT_LT(bar->cursor->Object().Position().x, item.Object().Position().x);
    RunSeconds(0.3);
    item.SetSize(0, 120);
    RunFrames(2);
    EXPECT_EQ(bar->cursor->Size(), Vec2(120, 80));
    EXPECT_NEAR(bar->cursor->Object().Position().x, item.Object().Position().x, 0.001);

    // On the bar an unknown name is an error, unlike an unknown index.
    EXPECT_EQ(ErrorOf<platform::NullReferenceError>([&] { bar->FocusTab("Nothing"); }), "TabItem is null");
}

// The switcher turns on inside FocusTab(1) and asks for tab 2 before the outer call has finished.
// The outer call must then give up: its content stays hidden and it reports nothing.
TEST_F(Tabs, ASelectionThatLeadsToAnotherEndsOnTheLaterOne) {
    const auto quests = bar->TabItem(1);
    quests->switcher = Build(R"({"components": {"kessor.UISwitcher": {}}})")->Get<UISwitcher>();
    quests->switcher->OnSwitched.Add(NoOwner, [this](bool on) {
        if (on) bar->FocusTab(2);
    });
    bar->FocusTab(1);
    EXPECT_EQ(bar->CurrTabIndex(), 2);
    EXPECT_THAT(Shown(bar), ElementsAre(bar->TabItem(2)->Name()));
    EXPECT_THAT(events, ElementsAre("selected " + bar->TabItem(2)->Name()));
}

TEST_F(Tabs, ItemsCanBeAddedAndReadAgain) {
    const auto item = Build(R"({"base": "prefabs/PageDot"})", pages->labelContainer->Object())->Get<UITabItem>();
    const auto page = Build(R"({"name": "New", "base": "prefabs/TabPage"})", pages->Object().FindChild("Contents"));
    pages->AddTab(item, page->Get<UITabContent>());
    // The scene has three pages, and adding one raises the visible count to 4 without changing the
    // selection.
    EXPECT_EQ(pages->VisiblePage(), 4);
    ExpectAtRestOn(0);

    // The order of the labels decides the indexes. Once "New" is first, the selected page moves
    // from index 0 to 1 without an event, as it is still the same page.
    item->Object().MoveToFirst();
    pages->UpdateListTab();
    ExpectAtRestOn(1);
    item->InvokeClick();
    ExpectAtRestOn(0);
    EXPECT_THAT(events, ElementsAre("to New", "at New"));
}

TEST_F(Tabs, WithoutADefaultItemNothingIsSelectedUntilAsked) {
    // Pages without a single item must start up without failing.
    Build(R"({"rect": {}, "components": {"kessor.UIPages": {"labelContainer": ".", "cursor": "."}}})");
    // Index 7 matches no item. The copy takes the value over and starts with it, whereas the
    // original had already made its selection.
    pages->defaultIndex = 7;
    const auto copy = Instantiate(Ref(pages->Object()), pages->Object().Parent());
    pages->Object().Destroy();
    pages = copy->Get<UIPages>();
    RunFrames(2);
    Swipe(-200);
    EXPECT_FALSE(pages->CurrTabItem());
    EXPECT_THAT(Shown(pages), IsEmpty());
    pages->FocusTab(0);
    Swipe(-200);
    ExpectAtRestOn(1);
}

TEST_F(Tabs, ALongSwipeTurnsThePageAndAShortOneSlidesBack) {
    Swipe(-100);
    ExpectAtRestOn(0);
    EXPECT_THAT(events, IsEmpty());

    TouchDown({100, -200});
    TouchMove({-100, -200});
    // The neighbour moves along one page width, 600, to the right: -100 + 600 = 500.
    EXPECT_NEAR(PageX(0), -100, 0.01);
    EXPECT_NEAR(PageX(1), 500, 0.01);
    TouchUp();
    // Letting go reports the target at once; "at Chest" follows only when the slide ends.
    EXPECT_THAT(events, ElementsAre("to Chest"));
    ExpectAtRestOn(1);
    Swipe(200);
    ExpectAtRestOn(0);
    EXPECT_THAT(events, ElementsAre("to Chest", "at Chest", "to Gift", "at Gift"));
}

TEST_F(Tabs, AFarPageSlidesInFromNextDoorUndisturbed) {
    Press("CrownDot");
    EXPECT_THAT(Shown(pages), ElementsAre("Gift", "Crown"));
    // Crown is two pages away but is placed directly beside Gift, 600 off and not 1200, so Chest
    // is not seen in passing.
    EXPECT_NEAR(PageX(2) - PageX(0), 600, 0.01);
    // This call and the swipe after it come during the slide and are ignored, so neither leaves an
    // event.
    pages->FocusTab(1);
    Swipe(200);
    ExpectAtRestOn(2);
    EXPECT_THAT(events, ElementsAre("to Crown", "at Crown"));

    pages->FocusTab(0);
    RunFrames(5);
    // Destroyed in mid-slide, the pages must not report an arrival: the last event stays "to
    // Gift".
    pages->Object().Destroy();
    RunSeconds(1);
    EXPECT_EQ(events.back(), "to Gift");
}

TEST_F(Tabs, APageChosenInTheMiddleOfASwipeEndsCentred) {
    TouchDown({100, -200});
    TouchMove({0, -200});
    pages->FocusTab(2);
    // The finger is still down, but after the call its movement no longer counts; otherwise the
    // page would come to rest off centre.
    TouchMove({-200, -200});
    TouchUp();
    ExpectAtRestOn(2);
}

TEST_F(Tabs, UprightDragsAndSwipesPastTheEdgeGoToTheScrollerAround) {
    struct Scroller : Component, platform::DragHandler {
        void OnBeginDrag(const platform::PointerEvent&) override { ++begun; }
        void OnDrag(const platform::PointerEvent&) override {}
        void OnEndDrag(const platform::PointerEvent&) override { ++ended; }
        int begun = 0;
        int ended = 0;
    };
    const auto scroller = pages->Object().Parent()->Add<Scroller>();
    Swipe(200);
    Drag({0, -200}, {-20, -350});
    TouchDown({0, -200});
    // Begins as a proper swipe to the next page, then turns back past the first page's edge, so
    // the drag is handed over midway. As with the other two gestures, the scroller must get both a
    // begin and an end.
    for (const float x : {-60.0f, 60.0f, 200.0f}) TouchMove({x, -200});
    TouchUp();
    EXPECT_EQ(scroller->begun, 3);
    EXPECT_EQ(scroller->ended, 3);
    ExpectAtRestOn(0);
}

// With one visible page, neither a swipe nor an animated FocusTab leaves page 0. Without animation
// the limit does not apply, and the jump to Crown reports only "at", with no "to".
TEST_F(Tabs, VisiblePageLimitsSlidesButNotJumps) {
    pages->SetVisiblePage(1);
    Swipe(-200);
    pages->FocusTab(1);
    ExpectAtRestOn(0);

    pages->playAnimation = false;
    pages->FocusTab("Nothing");
    pages->FocusTab("Crown");
    EXPECT_THAT(events, ElementsAre("at Crown"));

    pages->SetVisiblePage(9);
    // Asking for 9 is cut down to the three pages that exist.
    EXPECT_EQ(pages->VisiblePage(), 3);
    Swipe(200);
    ExpectAtRestOn(1);
    pages->FocusTab(2);
    ExpectAtRestOn(2);
}

} // namespace
} // namespace kessor
