/*
 * Drives the canvas with simulated touches, keys and rays, and checks who receives them. Show
 * wraps a piece of JSON in a canvas, runs a frame and counts the clicks of the buttons it finds,
 * while GestureLog writes down the order of pointer events. Touch positions are measured from the
 * middle of the screen, where unplaced objects also lie. State carries over between the steps of a
 * test, so their order matters.
 */
#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/CanvasGroup.h"
#include "Platform/Canvas/Collider.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Pager.h"
#include "Platform/Canvas/TextField.h"
#include "Platform/Graphics/Sprite.h"
#include "Tests/Support/Fixtures.h"

namespace platform {
namespace {

// Each event appends a word and a space, so one string comparison checks both which events came
// and in what order.
struct GestureLog : Component, PointerDownHandler, PointerExitHandler, DragHandler {
    std::string seen;

    void OnPointerDown(const PointerEvent&) override { seen += "down "; }
    void OnPointerExit(const PointerEvent&) override { seen += "exit "; }
    void OnBeginDrag(const PointerEvent&) override { seen += "begin "; }
    void OnDrag(const PointerEvent&) override { seen += "drag "; }
    void OnEndDrag(const PointerEvent&) override { seen += "end "; }
};

class CanvasPointer : public EngineTest {
protected:
    // The children are pasted into a JSON list, so several are parted by commas. All buttons found
    // share one counter, and a button added afterwards is not counted.
    Ref<SceneObject> Show(const std::string& children) {
        const auto canvas = Build(R"({"name": "Canvas", "base": "ui/Canvas", "children": [)" + children + "]}");
        RunFrames();
        for (const auto& button : canvas->FindAllInChildren<Button>())
            button->onClick.Add(NoOwner, [this] { ++clicks; });
        return canvas;
    }

    int clicks = 0;
};

TEST_F(CanvasPointer, AButtonClicksOnlyWhenReleasedOnAndAllowedTo) {
    const auto canvas = Show(R"({"name": "Ok", "base": "ui/Button"})");
    const auto button = canvas->FindInChildren<Button>();
    const auto group = canvas->Add<CanvasGroup>();
    int refused = 0;
    button->onRefusedClick.Add(NoOwner, [&] { ++refused; });
    // Pressed on the button but released 300 above it, which must not click.
    Drag({0, 0}, {0, 300});
    button->SetInteractable(false);
    Press("Ok");
    // A grey button tells of its tap, unless a group above it takes no input either.
    EXPECT_EQ(refused, 1);
    group->SetInteractable(false);
    Press("Ok");
    EXPECT_EQ(refused, 1);
    group->SetInteractable(true);
    button->SetInteractable(true);
    // A disabled component neither clicks nor tells of a refusal, so refused stays at 1.
    button->SetEnabled(false);
    Press("Ok");
    button->SetEnabled(true);
    group->SetInteractable(false);
    Press("Ok");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(refused, 1);

    group->SetInteractable(true);
    // Runs after the counting handler from Show and destroys the canvas, with the button whose
    // event is being raised. The release must get through that.
    button->onClick.Add(NoOwner, [&] { canvas->DestroyNow(); });
    TouchDown({0, 0});
    TouchUp();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Pointer::IsOverUI()) << "in the frame of the release";
}

TEST_F(CanvasPointer, PicturesInATreeIncludeHiddenOnesAndStateSpritesEachOnce) {
    const auto canvas = Show(R"(
        {"name": "Panel", "rect": {}, "components": {"Image": {"sprite": "sprites/ui/panel"}}},
        {"name": "Asleep", "active": false, "rect": {}, "children": [
            {"name": "Buy", "rect": {}, "components": {"Image": {"sprite": "sprites/ui/panel"},
                "Button": {"pressedSprite": "sprites/ui/button_blue_pressed"}}}]})");
    std::vector<std::string> paths;
    for (const auto& sprite : PicturesIn(*canvas)) paths.push_back(sprite->Path());
    // The panel sprite is used twice, once under a hidden parent, but listed once, at its first
    // place in the tree.
    EXPECT_THAT(paths, testing::ElementsAre("sprites/ui/panel", "sprites/ui/button_blue_pressed"));
}

TEST_F(CanvasPointer, TheFrontmostTargetBlocksExceptThroughItsHole) {
    const auto canvas = Show(R"(
        {"name": "Cover", "rect": {"anchor": "stretch"},
         "components": {"Canvas": {"overrideSorting": true, "sortingOrder": 1}, "Image": {"hole": "Hole"}},
         "children": [{"name": "Hole", "rect": {"size": [40, 40], "position": [80, 0]}}]},
        {"name": "Ok", "base": "ui/Button"})");
    // Sorting order 1 puts the cover in front although Ok comes later in the tree. Press reports
    // what is in the way instead of tapping it.
    EXPECT_THAT(ErrorOf([&] { Press("Ok"); }), testing::HasSubstr("covered by Canvas/Cover"));
    // The hole is 40 wide around x = 80, so it spans 60 to 100. A touch there falls through to the
    // button.
    Tap({80, 0});
    EXPECT_EQ(clicks, 1);
    // Without its own sorting the cover goes back to tree order, where the later sibling Ok lies
    // in front.
    canvas->FindChild("Cover")->Get<Canvas>()->SetOverrideSorting(false);
    Press("Ok");
    EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasPointer, AColliderIsDraggedAndSelectsTheSurfaceUnderIt) {
    const auto canvas =
        Show(R"({"name": "worlds", "rect": {"anchor": "stretch"}, "components": {"Image": {}, "Selectable": {}}})");
    const auto pet = Build(R"({"components": {"SpriteRenderer": {"sortingOrder": 5}, "BoxCollider2D": {}}})");
    const auto log = pet->Add<GestureLog>();
    TouchDown({0, 0});
    // The pet gets the press, yet the selection goes to the selectable surface behind it.
    EXPECT_EQ(Pointer::Selected(), canvas->FindChild("worlds"));
    TouchMove({5, 0});
    TouchMove({90, 0});
    TouchUp();
    // The move to 5 is too short to start a drag and leaves no trace. The move to 90 leaves the
    // box, hence the exit, and starts the drag.
    EXPECT_EQ(std::exchange(log->seen, ""), "down exit begin drag end ");

    TouchDown({0, 0});
    TouchMove({20, 0});
    // Hiding the target for a frame drops the gesture: after it is shown again, the release brings
    // no end event.
    pet->SetActive(false);
    RunFrames();
    pet->SetActive(true);
    TouchUp();
    EXPECT_EQ(std::exchange(log->seen, ""), "down begin drag ");

    // Order 6 lifts the canvas above the sprite's 5, so the image now takes the touch.
    canvas->Get<Canvas>()->SetSortingOrder(6);
    Tap({0, 0});
    EXPECT_THAT(log->seen, testing::Not(testing::HasSubstr("down")));
}

TEST_F(CanvasPointer, DraggingAListCancelsTheClickThenGlidesAndSpringsBack) {
    const auto list = Show(R"({"name": "List", "base": "ui/ScrollList", "children": [{"name": "Viewport", "children": [
        {"name": "Content", "children": [{"name": "Tall", "base": "ui/Button", "rect": {"size": [100, 3000]}}]}]}]})")
                          ->FindInChildren<ScrollView>();
    // The button is 3000 high and reaches this point, but the viewport clips it there.
    Tap({0, -400});
    Drag({0, 0}, {0, 200});
    EXPECT_EQ(clicks, 0) << "neither in the clipped part nor after a drag";
    RunSeconds(4);
    // The finger moved 200, so more than 400 shows that the list glided on after the release.
    EXPECT_GT(list->Content()->AnchoredPosition().y, 400);
    EXPECT_EQ(list->Velocity(), Vec2(0));

    // A normalized y of 1 is the top, so dragging down pulls the content past its end. The spring
    // then brings it back to 0.
    list->SetNormalizedPosition(1, 1);
    Drag({0, 200}, {0, -200});
    EXPECT_GT(list->NormalizedPosition().y, 1.02f);
    RunSeconds(2);
    EXPECT_NEAR(list->Content()->AnchoredPosition().y, 0, 0.2f);
}

TEST_F(CanvasPointer, APagerSnapsToWholePages) {
    const auto pager = Show(R"({"name": "Pages", "rect": {"size": [600, 600]},
        "components": {"Image": {}, "Pager": {"content": "Content"}}, "children": [{"name": "Content", "rect": {}}]})")
                           ->FindInChildren<Pager>();
    for (int i = 0; i < 3; ++i) pager->AddPage(SceneObject::Create("Page"));
    std::vector<int> pages;
    pager->onPageChanged.Add(NoOwner, [&](int page) { pages.push_back(page); });
    // A page is 600 wide. Sixty units are too few to turn it, 250 are enough. The third -250 meets
    // the last page and the way back leads to page 1, so the events are 1, 2, 1.
    for (const float distance : {-60.0f, -250.0f, -250.0f, -250.0f, 250.0f}) {
        Drag({0, 0}, {distance, 0}, 1);
        // Lets the snap finish before the next drag starts.
        RunSeconds(1);
    }
    EXPECT_THAT(pages, testing::ElementsAre(1, 2, 1));
    EXPECT_EQ(pager->Content()->Object().Child(1).Position().x, 0);
}

TEST_F(CanvasPointer, ATextFieldEditsWholeCharactersAndMasksAPassword) {
    const auto field = Show(R"({"name": "Secret", "base": "ui/TextField",
        "components": {"TextField": {"password": true, "characterLimit": 4}}})")
                           ->FindInChildren<TextField>();
    Type("ignored");
    Press("Secret");
    // The limit of 4 counts characters, not bytes, so "añbc" stays. Two steps left put the cursor
    // behind the ñ, and one backspace removes both of its bytes.
    Type("añbcdef");
    PressKey(Key::Left);
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    PressKey(Key::Enter);
    // Enter has ended the input, so this text is dropped like the one typed before the press.
    Type("late");
    EXPECT_EQ(field->GetText(), "abc");
    EXPECT_THAT(VisibleTexts(), testing::ElementsAre("***"));
    EXPECT_FALSE(Input::IsTextInputActive());
}

TEST_F(CanvasPointer, RaysFindTheNearestBoxOfTheirLayers) {
    const auto far =
        Build(R"({"layer": 3, "position": [0, 0, 20], "scale": [4, 4, 4], "components": {"BoxCollider": {}}})");
    const auto near = Build(R"({"position": [0, 0, 5], "components": {"BoxCollider": {}}})");
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(Rays::Cast(ray).value().object, near);
    // The mask has only bit 3 set, which skips the near box. The far one is scaled to 4, so its
    // front lies at 20 - 2 = 18.
    EXPECT_FLOAT_EQ(Rays::Cast(ray, Rays::Unlimited, 1U << 3).value().distance, 18);
    EXPECT_EQ(Rays::CastAll(ray, 10).size(), 1U);
    // At x = 1 the ray passes the near box, which ends at 0.5, and meets the far one, which
    // reaches to 2.
    EXPECT_EQ(Rays::Cast({{1, 0, 0}, {0, 0, 1}}).value().object, far);
    EXPECT_FALSE(Rays::Cast({{0, 0, 0}, {0, 0, -1}}));
}

} // namespace
} // namespace platform
