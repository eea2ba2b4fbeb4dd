/*
 * Drives scene components the way a running game would: objects are built from JSON or by hand,
 * touches, display changes and time are fed in through the platform layer, and the effects are
 * read from the components after some frames. Components react while frames run, so most checks
 * come after a call that advances them. Expected positions follow from the sizes and offsets in
 * the scene data, so the two must be changed together.
 */
#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/ScrollView.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Device/AddressOpener.h"
#include "Platform/Device/Device.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Input/Input.h"
#include "Platform/Navigation/GameEvents.h"
#include "Platform/Services/Local/LocalDevice.h"
#include "Tests/Support/Fixtures.h"
#include "_Core/Scripts/Foundation/Input/GameEventTrigger.h"
#include "_Core/Scripts/Foundation/Input/TouchHandler.h"
#include "_Core/Scripts/Foundation/Input/Vibration.h"
#include "_Core/Scripts/Foundation/Scene/CatmullRomSpline.h"
#include "_Core/Scripts/Foundation/Scene/OpenHyperLink.h"
#include "_Core/Scripts/Foundation/Scene/RectTransormExt.h"
#include "_Core/Scripts/Foundation/Scene/SafeArea.h"
#include "_Core/Scripts/Foundation/Scene/SceneUtilities.h"
#include "_Core/Scripts/Foundation/Scene/TweenExt.h"
#include "_Core/Scripts/Foundation/Scene/VectorExt.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {
namespace {

using FoundationComponents = EngineTest;

// The box spans -100 to 100, so x = 50 is on it and x = 300 is off it. A drag within the box
// reports begin, move and end without a click, while a tap adds the click after the end.
TEST_F(FoundationComponents, ATouchDragsOrClicksAndALostOneLetsGo) {
    Build(R"({"name": "Camera", "position": [0, 0, -100], "components": {"Camera": {}}})");
    const auto handler = Build(R"({"name": "Box", "layer": 1, "components":
        {"BoxCollider": {"size": [200, 200, 2]}, "kessor.TouchHandler": {}}})")
                             ->Get<TouchHandler>();
    std::string events;
    handler->onTouchBegan.Add(NoOwner, [&] { events += 'b'; });
    // A drag to the right is logged as 'm'; a move with any other horizontal sign would show up as
    // '?'.
    handler->onTouchMoved.Add(NoOwner,
                              [&](const TouchData& data) { events += data.deltaTranslation.x > 0 ? 'm' : '?'; });
    handler->onTouchEnded.Add(NoOwner, [&] { events += 'e'; });
    handler->onClick.Add(NoOwner, [&] { events += 'c'; });
    const auto swipe = [&](Vec2 from, Vec2 to) {
        TouchDown(from);
        TouchMove(to);
        TouchUp();
    };
    swipe({0, 0}, {50, 0});
    Tap({0, 0});
    // Takes the log and empties it, so the next stage starts from nothing.
    EXPECT_EQ(std::exchange(events, ""), "bmebec");

    // Leaving the box drops the touch with no move, end or click, and a touch that starts outside
    // is ignored even when it slides onto the box. The cancelled touch also ends silently, and the
    // last swipe shows that it is not resumed. The two presses on the box leave just "bb".
    swipe({0, 0}, {300, 0});
    swipe({300, 0}, {50, 0});
    TouchDown({0, 0});
    platform::Input::PostTouch(platform::TouchPhase::Canceled, platform::Input::PointerPosition());
    RunFrames(2);
    swipe({300, 0}, {50, 0});
    EXPECT_EQ(events, "bb");
}

TEST_F(FoundationComponents, HapticsAreSpacedAndSuitTheSystem) {
    setup.platform = platform::PlatformKind::Android;
    // Amplitudes came to Android's vibrator with API level 26, so level 30 gets them and level 24
    // gets an empty list. Timings alternate between pause and buzz, starting with a pause: 0 off,
    // 80 on, 20 off, 40 on, which lines up with the amplitudes 0, 255, 0, 120.
    for (const auto& [level, amplitudes] : {std::pair("30", "[0,255,0,120]"), std::pair("24", "[]")}) {
        Restart();
        platform::Device::SetSystemDescription(std::string("Android OS / API-") + level + " (build)");
        UserData::SetHapticOn(true);
        const auto source = SceneObject::Create("Haptic")->Add<HapticSource>();
        source->type = HapticType::Warning;
        source->Play();
        RunSeconds(0.5);
        // Half a second after the first, this second request is still too early and must not reach
        // the vibrator, so one call is expected.
        source->Play();
        const auto calls = platform::Service<platform::LocalVibrator>().Calls("PlayPattern");
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_EQ(calls[0]["timings"].ToString(), "[0,80,20,40]");
        EXPECT_EQ(calls[0]["amplitudes"].ToString(), amplitudes);
    }
}

// Builds a zigzag: point i sits at (i, i % 2), so x tells how far along the spline a follower has
// come.
Ref<CatmullRomSpline> SplineOf(int points) {
    const auto object = SceneObject::Create("Spline");
    for (int i = 0; i < points; ++i) {
        SceneObject::Create("Point", object)->Add<Point>()->Object().SetPosition(Vec2(i, i % 2));
    }
    return object->Add<CatmullRomSpline>();
}

TEST_F(FoundationComponents, AFollowerTravelsItsSplineAndStartsOverOnAShorterOne) {
    const auto follower = SceneObject::Create("Follower")->Add<CatmullRomSplineController>();
    // Short smoothing keeps the follower close behind its target, so its x can stand for its
    // progress.
    follower->smoothTime = 0.01f;
    follower->SetCatmullRomSpline(SplineOf(8));
    // Past x = 6.1 the follower is near the end of eight points, on a segment that the four-point
    // spline below does not have. Progress carried over from here would point outside the new
    // spline.
    EXPECT_TRUE(RunUntil([&] { return follower->Object().Position().x > 6.1f; }));

    const auto shorter = SplineOf(4);
    // Segment 3 starts at the last of four points; as the spline loops, its end is point 0, at the
    // origin.
    EXPECT_EQ(shorter->GetPosition(3, 1), Vec3(0));
    follower->SetCatmullRomSpline(shorter);
    EXPECT_EQ(follower->Target(), shorter->GetPosition(0, 0.2f));
    // A Catmull-Rom segment needs a neighbour on both sides, and the first segment has one before
    // it only while the spline loops. With looping off the target becomes noPosition.
    shorter->isLooping = false;
    follower->UpdateTarget();
    EXPECT_EQ(follower->Target(), CatmullRomSpline::noPosition);
}

TEST_F(FoundationComponents, APointShakesOnlyAlongItsNoisyAxes) {
    const auto point = Build(R"({"name": "Point", "position": [4, 5, 6], "components": {
        "kessor.Point": {"useNoise": true, "noiseRadius": 2, "noiseY": true}}})")
                           ->Get<Point>();
    // The bounds alone would also hold for a point that never moves, so at least one of the 20
    // reads must differ.
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        const Vec3 at = point->GetPosition();
        EXPECT_EQ(Vec2(at.x, at.z), Vec2(4, 6));
        EXPECT_LE(std::abs(at.y - 5), 2);
        moved = moved || at.y != 5;
    }
    EXPECT_TRUE(moved);
    // The exact starting position comes back, so the noisy reads have not shifted the point
    // itself.
    point->useNoise = false;
    EXPECT_EQ(point->GetPosition(), Vec3(4, 5, 6));
}

TEST_F(FoundationComponents, AJumpStaysBetweenItsEndsFarFromTheOrigin) {
    const auto ball = Build(R"({"name": "Ball", "position": [900, 900]})");
    const auto jump = TweenExt::Jump3D(ball, {930, 900, 0}, 1, {0, 5, 0}, {0, 5, 0});
    // Both ends lie 15 from the midpoint (915, 900), so 16 leaves little room beyond the arc.
    // Taking the {0, 5, 0} offsets as absolute points would pull the ball towards the origin and
    // break the bound.
    for (; jump.IsActive(); RunFrames()) ASSERT_LT(Vector3Ext::Distance(ball->Position(), {915, 900, 0}), 16);
    EXPECT_EQ(ball->Position(), Vec3(930, 900, 0));
}

TEST_F(FoundationComponents, ScrollingToAChildStopsAtTheContentsEnd) {
    const auto view = Build(R"({"name": "View", "rect": {"size": [100, 100], "pivot": [0, 1]},
        "components": {"ScrollView": {"content": "Content"}}, "children": [
        {"name": "Content", "rect": {"anchor": "top-left", "size": [100, 500]}, "children": [
            {"name": "Near", "rect": {"anchor": "top-left", "position": [0, -150]}},
            {"name": "Last", "rect": {"anchor": "top-left", "position": [0, -480]}}]}]})")
                          ->Get<platform::ScrollView>();
    // With a duration of 0 the content is in place at once, with no frame run. A child at -150
    // needs the content moved up by 150.
    ScrollViewExtensions::SmoothScrollTo(*view, "Near", 0);
    EXPECT_EQ(view->Content()->AnchoredPosition(), Vec2(0, 150));
    // The child at -480 would ask for 480, but content 500 tall in a view 100 tall can travel no
    // more than 400.
    ScrollViewExtensions::SmoothScrollTo(*view, "Last");
    RunSeconds(0.6);
    EXPECT_EQ(view->Content()->AnchoredPosition(), Vec2(0, 400));
}

TEST_F(FoundationComponents, ALinkLightsUpAndOpens) {
    const auto label = Build(R"({"base": "ui/Canvas", "children": [{"name": "Label", "rect": {"size": [600, 100]},
        "components": {"Text": {"text": "<link=https://a.invalid>terms</link>"}, "kessor.OpenHyperLink": {}}}]})")
                           ->FindInChildren<platform::Text>();
    const auto link = label->Object().Get<OpenHyperLink>();
    const auto colourAfterHovering = [&](float y) {
        platform::Input::PostTouch(platform::TouchPhase::Moved, platform::Canvas::WorldToScreen({0, y, 0}));
        RunFrames(2);
        // A character without a colour of its own tests false, which is how the checks below see
        // that the link is back to normal.
        return label->GetLayout().Characters()[0].color;
    };
    EXPECT_EQ(colourAfterHovering(0), link->hoverColor);
    EXPECT_FALSE(colourAfterHovering(300));
    // Turning the colour off must not turn off hover tracking: the link stays plain yet still
    // reports itself as highlighted.
    link->doesColorChangeOnHover = false;
    EXPECT_FALSE(colourAfterHovering(0));
    EXPECT_TRUE(link->isLinkHighlighted());
    EXPECT_FALSE(colourAfterHovering(300));
    Tap({0, 0});
    EXPECT_THAT(platform::AddressOpener::Current().Opened(), testing::ElementsAre("https://a.invalid"));
}

// Shop sends the event named in its data. Home has none, so its Trigger call sends nothing and the
// name comes from the DoTrigger argument. An empty name passed from code sends nothing either and
// does not fall back to OpenShop, which is why just two events arrive.
TEST_F(FoundationComponents, ButtonsWiredInDataSendTheirGameEvents) {
    std::vector<std::string> sent;
    platform::GameEvents::All().Add(
        NoOwner, [&](const platform::GameEventMessage& message) { sent.push_back(message.eventName); });
    const auto root = Build(R"({"base": "ui/Canvas", "children": [
        {"name": "Shop", "rect": {"position": [-200, 0], "size": [100, 100]}, "components": {
            "Image": {}, "kessor.GameEventTrigger": {"gameEvent": "OpenShop"},
            "Button": {"onClick": [{"call": "Trigger"}]}}},
        {"name": "Home", "rect": {"position": [200, 0], "size": [100, 100]}, "components": {
            "Image": {}, "kessor.GameEventTrigger": {},
            "Button": {"onClick": [{"call": "Trigger"}, {"call": "DoTrigger", "argument": "GoHome"}]}}}]})");
    Tap({-200, 0});
    Tap({200, 0});
    root->FindChild("Shop")->Get<GameEventTrigger>()->Trigger("");
    EXPECT_THAT(sent, testing::ElementsAre("OpenShop", "GoHome"));
}

TEST_F(FoundationComponents, ASafeAreaFitsOnChangeAndItsInverseFillsTheMargins) {
    const auto root = Build(R"({"rect": {"size": [1125, 2436]}, "children": [
        {"name": "Panel", "rect": {"anchor": "stretch"}, "components": {"kessor.SafeArea": {}}, "children": [
            {"name": "Back", "rect": {}, "components": {"kessor.InvertSafeArea": {}}}]}]})");
    const auto area = root->FindInChildren<SafeArea>();
    int fits = 0;
    area->onApplied.Add(NoOwner, [&] { ++fits; });
    RunFrames();
    // The safe rectangle starts at 102 and is 2202 tall, which leaves 2436 - 102 - 2202 = 132 at
    // the top. Three frames follow, yet the area is applied once, as it changed once.
    platform::Screen::SetDisplay({{1125, 2436}, 400, platform::Rect{0, 102, 1125, 2202}});
    RunFrames(3);
    EXPECT_EQ(fits, 1);
    EXPECT_TRUE(area->ApplyingSafeArea());
    // The inverse reaches out of the panel by exactly the margins: 102 below its bottom edge and
    // 132 above its top edge.
    const auto back = root->FindChild("Panel/Back")->Rectangle();
    EXPECT_NEAR(back->OffsetMin().y, -102, 0.01);
    EXPECT_NEAR(back->OffsetMax().y, 132, 0.01);
    // Without the top margin the upper anchor goes from (102 + 2202) / 2436, about 0.946, back to
    // 1.
    area->SetApplyTop(false);
    EXPECT_EQ(area->Panel()->AnchorMax(), Vec2(1));
}

TEST_F(FoundationComponents, TheMouseVariantDragsOnThePlane) {
    Build(R"({"name": "Camera", "position": [0, 0, -100], "components": {"Camera": {}}})");
    const auto handler = Build(R"({"name": "Box", "layer": 1, "components": {"BoxCollider": {"size": [200, 200, 2]},
        "kessor.TouchHandler": {"usePlane": true, "sensitive": 2}}})")
                             ->Get<TouchHandler>();
    // The component is disabled and HandleMouse is called by hand, so movement is reported through
    // this path alone.
    handler->SetEnabled(false);
    TouchPlane::Ins()->Object().SetAngles({90, 0, 0});
    Vec3 moved(0);
    handler->onTouchMoved.Add(NoOwner, [&](const TouchData& data) { moved += data.deltaTranslation; });
    for (const auto& [phase, x] :
         {std::pair(platform::TouchPhase::Began, 0), std::pair(platform::TouchPhase::Moved, 10)}) {
        platform::Input::PostTouch(phase, platform::Canvas::WorldToScreen({x, 0, 0}));
        // The frame runs first so that the posted touch has become current input when HandleMouse
        // looks at it.
        RunFrames();
        handler->HandleMouse();
    }
    // A drag of 10 units times the sensitivity of 2.
    EXPECT_NEAR(moved.x, 20, 0.01);
}

TEST_F(FoundationComponents, PresetsPlaceARectangleInItsParent) {
    const auto parent = Build(R"({"rect": {"size": [200, 100]}, "children": [{"name": "Child", "rect": {}}]})");
    RectTransform& child = *parent->FindChild("Child")->Rectangle();
    // The parent's top right corner is at (100, 50); the offset of -5 on both axes puts the child
    // at (95, 45).
    RectTransormExt::TopRight(child, {20, 10}, {-5, -5});
    EXPECT_EQ(Vec2(child.Object().Position()), Vec2(95, 45));
    RectTransormExt::RightStretch(child);
    EXPECT_EQ(Vec2(child.Object().Position()), Vec2(-100, 0));
    EXPECT_EQ(child.Size(), Vec2(30, 100));

    Build(R"({"name": "Camera", "position": [0, 0, -100], "components": {"Camera": {}}})");
    const auto other = Build(R"({"rect": {"position": [40, 30]}})");
    // The child is at (-100, 0) and the other rectangle at (40, 30), so seen from the other it is
    // at (-140, -30).
    const Vec2 there = RectTransormExt::ConvertToPositionOfTarget(child, {}, *other->Rectangle(), {});
    EXPECT_LT(Vector2Ext::Distance(there, {-140, -30}), 0.01f);
}

TEST_F(FoundationComponents, AWideScreenIsDrawnSmaller) {
    for (const auto& [width, scale] : {std::pair(600, 1.0), std::pair(1080, 0.9083), std::pair(2160, 0.88)}) {
        platform::Screen::SetDisplay({{width, 2 * width}, 160, {}});
        SceneObject::Create("Scaler")->Add<RenderScaler>();
        RunFrames();
        // The expected scales are given to four decimal places, hence the tolerance.
        EXPECT_NEAR(platform::Screen::RenderScale(), scale, 1e-4);
    }
}

} // namespace
} // namespace kessor
