/*
 * Drives the base classes for popups, toasts, tooltips, drawers, views and lists through small
 * subclasses that widen access to the calls under test. The fixture's constructor registers those
 * subclasses by name and writes JSON prefabs whose component keys are the same names, so both
 * sides have to change together. Tests show a screen by its prefab's name, move the clock with
 * RunSeconds or RunFrames, then look at the surviving references or at the shared trace, to which
 * the hooks append in the order they run. List tests use no prefab file: they build a parent with
 * one Row child that serves as the template.
 */
#include "Platform/Canvas/Button.h"
#include "Tests/Support/Fixtures.h"
#include "_Core/Scripts/UI/Base/BaseDrawer.h"
#include "_Core/Scripts/UI/Base/BasePopup.h"
#include "_Core/Scripts/UI/Base/BaseToast.h"
#include "_Core/Scripts/UI/Base/BaseTooltip.h"
#include "_Core/Scripts/UI/Helper/UIListContainer.h"

namespace kessor {
namespace {

using testing::ElementsAre;

AppStatic<std::vector<std::string>> trace;

struct Note : BasePopup {
    using BasePopup::Show;
    using BasePopup::ShowWithParamsAndMethod;
    // The cast accepts exactly const char*, which is what a string literal becomes inside
    // std::any. Passing a std::string would throw bad_any_cast, and an empty parameter list would
    // throw from at(0).
    void SetParams(const ScreenParams& params) override { label = std::any_cast<const char*>(params.at(0)); }
    void OnShow() override { trace->push_back(label + " shows"); }
    // Kept by a popup shown without parameters, which is why the trace can contain "plain shows".
    std::string label = "plain";
};

struct Toast : BaseToast {
    using BaseToast::Show;
};

struct Tip : BaseTooltip {
    using BaseTooltip::Show;
};

struct Tray : BaseDrawer {
    using BaseDrawer::Open;
    // A pinned tray vetoes its own closing when the drawer asks.
    bool CheckWillClose() override { return !pinned; }
    bool pinned = false;
};

struct Page : BaseView {
    void OnHide() override { trace->emplace_back("page hidden"); }
};

struct Row : BaseUIData<int> {
    void SetData(const int& element) override { value = element; }
    // The handler is swapped out before it runs, so it fires for one row only. A handler that
    // fills the list again enables further rows, and those find an empty handler instead of
    // recursing.
    void WhenEnabled() override { std::exchange(*whenEnabled, {})(); }
    int value = 0;
    static inline AppStatic<Handler<>> whenEnabled;
};

struct Rows : UIBaseListContainer<int, Row> {};

class ScreenBases : public EngineTest {
protected:
    ScreenBases() {
        // These keys must equal the component names in the JSON below. "Tip" and "Toast" each
        // serve two prefabs, so a prefab's name need not be that of its class.
        setup.preparations.emplace_back([] {
            namespace Types = platform::Types;
            Types::Register<Note>("Note");
            Types::Register<Toast>("Toast");
            Types::Register<Tip>("Tip");
            Types::Register<Tray>("Tray");
            Types::Register<Page>("Page");
            Types::Register<Row>("Row");
            Types::Register<Rows>("Rows");
        });
        WriteResource("popups/Note.json", R"({"base": "ui/Popup", "components": {"Popup": {}, "Note": {}}})");
        WriteResource("popups/Tip.json", R"({"rect": {"anchor": "stretch"},
            "components": {"Popup": {}, "Tip": {"offset": [10, 20]}}, "children": [{"name": "Container", "rect": {}}]})");
        WriteResource("popups/Hint.json", R"({"rect": {"anchor": "stretch"}, "components": {"Popup": {}, "Tip": {}},
            "children": [{"name": "Container", "rect": {"size": [200, 100]}, "components": {"Image": {}}}]})");
        WriteResource("popups/Toast.json",
                      R"({"rect": {}, "components": {"Popup": {}, "Toast": {"toastContent": "Line"}},
            "children": [{"name": "Container", "rect": {}}, {"name": "Line", "rect": {}, "components": {
                "UIToastContent": {"completeAnimation": "."},
                "TweenAnimation": {"to": 2, "duration": 1, "autoPlay": true}}}]})");
        // Unlike the Toast prefab, this row has neither a tween nor a completeAnimation, so no
        // animation's end can tell the toast when to leave.
        WriteResource("popups/Notice.json",
                      R"({"rect": {}, "components": {"Popup": {}, "Toast": {"toastContent": "Line"}},
            "children": [{"name": "Container", "rect": {}}, {"name": "Line", "rect": {}, "components": {
                "UIToastContent": {}}}]})");
    }

    /// "name=value" of the active rows.
    static std::vector<std::string> Shown(const SceneObject& parent) {
        std::vector<std::string> rows;
        for (const auto& row : parent.FindAllInChildren<Row>())
            rows.push_back(fmt::format("{}={}", row->Object().Name(), row->value));
        return rows;
    }
};

// The patient popup is asked for before the queued one yet shows after it, because QUEUE_EMPTY
// gives way to later QUEUE requests. The urgent one shows at once over the first and is never
// hidden, so it must not hold up the queue. The popup destroyed while waiting must be skipped:
// "gone shows" would break the expected trace.
TEST_F(ScreenBases, APopupThatWaitsForAnEmptyQueueGoesLastAndOnlyIfItStillExists) {
    const auto first = Note::Show<Note>("Note");
    const auto patient = Note::ShowWithParamsAndMethod<Note>("Note", PopupShowMethod::QUEUE_EMPTY, {"patient"});
    Note::ShowWithParamsAndMethod("Note", PopupShowMethod::QUEUE_EMPTY, {"gone"})->Object().Destroy();
    const auto queued = Note::ShowWithParamsAndMethod<Note>("Note", PopupShowMethod::QUEUE, {"queued"});
    Note::ShowWithParamsAndMethod("Note", PopupShowMethod::NO_QUEUE, {"urgent"});
    // Its entry must come before "queued shows", which proves that the next popup waits until the
    // current one has hidden.
    first->onHide = {NoOwner, [] { trace->emplace_back("plain hid"); }};
    for (const auto& note : {first, queued, patient}) {
        // Hiding after 0.1 s interrupts the show animation; the 0.5 s that follow leave time for
        // the hide and for the next popup to appear.
        RunSeconds(0.1); // still in mid-animation
        note->Hide();
        RunSeconds(0.5);
    }
    EXPECT_THAT(*trace, ElementsAre("plain shows", "urgent shows", "plain hid", "queued shows", "patient shows"));
}

TEST_F(ScreenBases, UnknownNamesGiveTheirErrors) {
    EXPECT_EQ(ErrorOf([] { Note::Show("X"); }), "Popup X does not exist!");
    EXPECT_EQ(ErrorOf([] { Toast::Show("X"); }), "Toast X does not exist!");
    EXPECT_EQ(ErrorOf([] { Tip::Show("X", SceneObject::Create("Target")); }), "Tooltip X does not exist!");
    // An unknown drawer does not raise its error to the caller as the other three do: Open returns
    // an empty reference and the message has to be collected with TakeErrors.
    EXPECT_FALSE(Tray::Open("X"));
    EXPECT_EQ(TakeErrors("Drawer X does not exist!"), 1);
}

TEST_F(ScreenBases, AToastGathersRowsUpToItsLimitAndLeavesWithTheLast) {
    Toast::Show("Toast");
    RunSeconds(0.5);
    // "ignored" names no prefab, yet gives no error, since the name is not looked up while a toast
    // is up. With the first call that makes 12 requests, of which 10 rows are found.
    for (int i = 0; i < 11; ++i) Toast::Show("ignored");
    EXPECT_EQ(Toast::Ins()->Object().FindAllInChildren<UIToastContent>().size(), 10u);
    // This is 1.3 s after the first row, whose 1 s tween has ended, but the rows added at 0.5 s
    // run until 1.5 s and keep the toast up. The next wait reaches 1.9 s, past the last of them.
    RunSeconds(0.8);
    EXPECT_FALSE(Toast::Ins()->Hiding);
    RunSeconds(0.6);
    EXPECT_FALSE(Toast::Ins());
}

TEST_F(ScreenBases, AToastWithoutRowAnimationsLeavesThreeSecondsAfterItsShowHoweverOftenAskedFor) {
    Toast::Show("Notice");
    RunSeconds(2);
    // Asking again at 2 s must not restart the clock. The toast is hiding at 3.3 s and gone at 3.6
    // s; a restart would have kept it until about 5 s.
    Toast::Show("Notice");
    RunSeconds(1.3);
    EXPECT_TRUE(Toast::Ins()->Hiding);
    RunSeconds(0.3);
    EXPECT_FALSE(Toast::Ins());
}

// The pivot moves with the target so that the tooltip extends towards the middle of the screen,
// and the offset of (10, 20) changes sign with it. A central target gives (10, 20) itself, while
// one at (270, 480) gives 270 - 10 = 260 and 480 - 20 = 460.
TEST_F(ScreenBases, ATooltipLeansTowardsTheMiddleAndReplacesOneOnAnotherTarget) {
    Tip::Show("Tip", Build("{}"));
    const auto central = Tip::Ins();
    RunSeconds(1);
    EXPECT_EQ(central->UIPopup()->Container()->Pivot(), Vec2(0.5f, 0));
    EXPECT_EQ(central->UIPopup()->Container()->AnchoredPosition(), Vec2(10, 20));

    Tip::Show("Tip", Build(R"({"position": [270, 480]})"));
    RunSeconds(1);
    // The old reference turns false because the tooltip for the first target was destroyed, not
    // moved to the second.
    EXPECT_FALSE(central);
    const auto corner = Tip::Ins()->UIPopup()->Container();
    EXPECT_EQ(corner->Pivot(), Vec2(0.875f, 1));
    EXPECT_NEAR(corner->AnchoredPosition().x, 260, 0.01);
    EXPECT_NEAR(corner->AnchoredPosition().y, 460, 0.01);
}

// The tap points depend on the layout. The opener covers y from -340 to -260 and the tooltip, 100
// high and centred on -250, covers -300 to -200. So -320 hits only the opener, -230 only the
// tooltip, and 300 neither.
TEST_F(ScreenBases, ATooltipClosesOnAPressBesideItAndThatPressStillCounts) {
    int clicks = 0;
    const auto canvas = Build(R"({"base": "ui/Canvas", "children": [
        {"name": "Opener", "base": "ui/Button", "rect": {"position": [0, -300], "size": [200, 80]}}]})");
    const auto opener = canvas->FindChild("Opener")->Get<platform::Button>();
    opener->onClick.Add(NoOwner, [&] {
        ++clicks;
        Tip::Show("Hint", opener->Object());
    });

    Tap({0, -320});
    RunSeconds(1);
    const auto tip = Tip::Ins();
    ASSERT_TRUE(tip) << "the press that opened it leaves it open";
    EXPECT_EQ(tip->UIPopup()->Container()->WorldRect().Center(), Vec2(0, -250));
    Tap({0, -230});
    RunSeconds(1);
    EXPECT_TRUE(tip) << "a press on the tooltip itself";
    EXPECT_FALSE(tip->Hiding);

    Tap({0, 300});
    EXPECT_TRUE(tip->Hiding);
    RunSeconds(1);
    EXPECT_FALSE(tip);
    EXPECT_FALSE(Tip::Ins());

    Tap({0, -320});
    RunSeconds(1);
    const auto second = Tip::Ins();
    // The same press does two things: it closes the open tooltip and still reaches the button,
    // whose click shows a new one. Clicks therefore end at 3: the opening press and these last two
    // on the opener.
    Tap({0, -320});
    RunSeconds(1);
    EXPECT_FALSE(second) << "a press on its opener closes it, and the opener opens another";
    EXPECT_TRUE(Tip::Ins());
    EXPECT_EQ(clicks, 3);
}

TEST_F(ScreenBases, ADrawerClosesInRealTimeUnlessItObjectsOrIsGone) {
    Build(
        R"({"base": "ui/Canvas", "children": [{"name": "Side", "rect": {}, "components": {"Drawer": {}, "Tray": {}}}]})");
    RunFrames();
    // With game time stopped, only a wait counted in real time can close the drawer, which happens
    // between 2 and 3 s after opening.
    Time::SetScale(0);
    const auto tray = Tray::Open<Tray>("Side");
    RunSeconds(2);
    EXPECT_FALSE(tray->UIDrawer()->IsClosed());
    RunSeconds(1);
    EXPECT_TRUE(tray->UIDrawer()->IsClosed());

    Tray::Open<Tray>("Side")->pinned = true;
    RunSeconds(3);
    EXPECT_FALSE(tray->UIDrawer()->IsClosed());
    // The pinned tray has outlasted its time, so it is closed by hand before the next opening
    // starts a new wait.
    tray->UIDrawer()->Close(true);
    Tray::Open("Side");
    RunSeconds(1);
    // Destroyed 1 s into the wait; the 2 s that follow run past the moment of closing, which must
    // cope with a tray that is gone.
    tray->Object().Destroy();
    RunSeconds(2);
}

TEST_F(ScreenBases, AViewRunsItsHooks) {
    const auto view = Build(R"({"rect": {}, "components": {"View": {}, "Page": {}}})")->Get<platform::View>();
    view->Show();
    RunSeconds(1);
    view->Hide();
    RunSeconds(1);
    EXPECT_THAT(*trace, ElementsAre("page hidden"));
}

// Shrinking with destroyRedundant destroys views, and the following longer list must create new
// ones rather than pick up those still waiting to be removed.
TEST_F(ScreenBases, AListNeverReusesAViewThatItHasDestroyed) {
    const auto parent = Build(R"({"children": [{"name": "R", "components": {"Row": {}}}]})");
    UIListContainer<int, Row> list;
    list.destroyRedundant = true;
    list.SetList(parent, {1, 2, 3});
    list.SetList(parent, std::vector<int>());
    list.SetList(parent, {4, 5, 6});
    list.SetList(parent, std::vector{7});
    // The setter replaces Row::SetData: 8 * 10 + 0 = 80 and 9 * 10 + 1 = 91. This form leaves the
    // remembered list alone, so List() still returns the 7 of the call before.
    list.SetList(parent, {8, 9}, [](const int& value, Row& row, int index) { row.value = value * 10 + index; });
    RunFrames();
    EXPECT_THAT(Shown(*parent), ElementsAre("R=80", "R=91"));
    EXPECT_THAT(list.List(), ElementsAre(7));
    EXPECT_EQ(parent->ChildCount(), 2);
}

TEST_F(ScreenBases, AListSetAgainByANewViewsHookEndsAsTheLaterCallAsks) {
    const auto parent = Build(R"({"children": [{"name": "R", "components": {"Row": {}}}]})");
    UIListContainer<int, Row> list;
    *Row::whenEnabled = {NoOwner, [&] { list.SetList(parent, std::vector{9}); }};
    // Enabling the first new row runs the hook, which sets {9} while this call is still working
    // through {1, 2, 3}. The outer call must notice and stop, or its remaining rows would appear
    // beside R=9.
    list.SetList(parent, {1, 2, 3});
    EXPECT_THAT(Shown(*parent), ElementsAre("R=9"));
}

TEST_F(ScreenBases, ReplacedViewsLeaveAtOnceAndAListOnAClosingScreenIsHarmless) {
    const auto parent = Build(R"({"children": [{"name": "R", "components": {"Row": {}}}]})");
    UIListContainer<int, Row> list;
    list.SetList(parent, {1, 2});
    list.replacePrefab = true;
    list.SetList(parent, {3, 4});
    // No frame runs between the call and this check, so the replaced rows must already be out of
    // the parent, not merely marked for removal.
    EXPECT_THAT(Shown(*parent), ElementsAre("R=3", "R=4"));

    parent->Destroy();
    EXPECT_NO_THROW((UIListContainer<int, Row>().SetList(parent, {5, 6})));
}

// Element -1 makes the custom template the first one ever used. If the list took it as its
// default, 3 would show up as "Custom=3" instead of "R=3".
TEST_F(ScreenBases, ACustomTemplateDoesNotBecomeTheDefault) {
    struct Mixed : UIListContainer<int, Row> {
        Ref<Row> GetPrefab(const int& element, int index) override {
            return element < 0 ? custom : UIListContainer::GetPrefab(element, index);
        }
        Ref<Row> custom;
    } list;
    list.replacePrefab = true;
    list.custom = Build(R"({"name": "Custom", "components": {"Row": {}}})")->Get<Row>();
    const auto parent = Build(R"({"children": [{"name": "R", "components": {"Row": {}}}]})");
    list.SetList(parent, {-1, 2});
    list.SetList(parent, {3, -4, 5});
    RunFrames();
    EXPECT_THAT(Shown(*parent), ElementsAre("R=3", "Custom=-4", "R=5"));
}

// The template sits beside the container and is inactive, so the rows found are its active copies.
// The vector is two sixes; the 7 pushed later reaches List() because the pointer is shared, but no
// row appears until SetList runs again.
TEST_F(ScreenBases, TheComponentFormCopiesItsOwnTemplateAndSharesItsList) {
    const auto root = Build(R"({"components": {"Rows": {"container": "Box", "prefab": "R", "destroyRedundant": true}},
        "children": [{"name": "Box"}, {"name": "R", "active": false, "components": {"Row": {}}}]})");
    const auto rows = root->Get<Rows>();
    const auto shared = std::make_shared<std::vector<int>>(2, 6);
    rows->SetList(shared);
    shared->push_back(7);
    EXPECT_THAT(Shown(*root), ElementsAre("R=6", "R=6"));
    EXPECT_EQ(rows->List().size(), 3u);
    rows->SetList(std::vector<int>());
    RunFrames();
    // The template is not a child of the container, so an empty list with destroyRedundant leaves
    // nothing there.
    EXPECT_EQ(rows->container->ChildCount(), 0);
}

} // namespace
} // namespace kessor
