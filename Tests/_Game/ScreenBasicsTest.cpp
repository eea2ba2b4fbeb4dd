/*
 * Drives the game's popups, banner, title, loader and safe area through simulated frames and
 * presses, and checks what is shown, what is destroyed and which callbacks ran. Objects are built
 * from JSON or templates, mostly under a fresh canvas, and the tests then let game time pass, as
 * the opening and closing animations advance only while frames run. A Ref that tests false
 * afterwards means that its object is gone, which is how the tests tell a closed message from a
 * hidden one.
 */
#include "Platform/Canvas/CanvasGroup.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Core/Notices.h"
#include "Platform/Scene/Scene.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/Scenario.h"
#include "_Core/Scripts/Foundation/Scene/SafeArea.h"
#include "_Game/Scripts/CommonPopup/BasePopup.h"
#include "_Game/Scripts/CommonPopup/CommonPopup.h"
#include "_Game/Scripts/CommonPopup/LoadingLayer.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Menu/AchievementUnlocked.h"
#include "_Game/Scripts/Helper/SpecializedInvertSafeArea.h"
#include "_Game/Scripts/Helper/UIHelper.h"
#include "_Game/Scripts/Main.h"

namespace {

class ScreenBasics : public EngineTest {
protected:
    Ref<SceneObject> NewCanvas() { return Build(R"({"base": "ui/Canvas"})"); }
};

TEST_F(ScreenBasics, MessagesStackAndEachRunsOnlyItsLatestCallback) {
    const auto canvas = NewCanvas();
    std::string calls;
    const auto note = [&](char mark) { return Handler<>(NoOwner, [&calls, mark] { calls += mark; }); };
    const auto lower = UIHelper::Instance()->New<CommonPopup>(canvas);
    // The second call on the same popup replaces the first entirely: neither x nor y may run, and
    // the Cancel button must be gone as well.
    lower->ShowOkCancelPopup("Old", "replaced", note('x'), note('y'));
    lower->ShowOkPopup("Notice!", "first", note('a'));
    const auto upper = UIHelper::Instance()->New<CommonPopup>(canvas);
    upper->ShowOkCancelPopup("Question", "second", note('z'), note('b'));
    RunSeconds(0.3);

    // The upper message takes the press first and runs b; only then is the lower one reached,
    // which runs a. Hence "ba".
    Press("Cancel");
    EXPECT_FALSE(upper);
    EXPECT_FALSE(Sees("Cancel"));
    Press(MessageOk());
    EXPECT_FALSE(lower);
    EXPECT_EQ(calls, "ba");
    // The prefab is looked up by the type's name, and the error for a missing one gives the path
    // that was tried.
    EXPECT_THAT(ErrorOf([] { UIHelper::Instance()->New<BasePopup>(); }), testing::HasSubstr("prefabs/BasePopup"));
}

TEST_F(ScreenBasics, ANoticePostedUnlessShownIsPostedAgainOnlyOnceItsMessageCloses) {
    const auto canvas = NewCanvas();
    const platform::Notices::Notice knock{"Already running", "Go on playing here."};
    // Three posts leave one notice waiting. A second copy would come out of Take() below ahead of
    // "Another text.".
    for (int knocks = 0; knocks < 3; ++knocks) platform::Notices::PostUnlessShown(knock);
    const auto shown = CommonPopup::ShowNextNotice(*canvas);
    ASSERT_TRUE(shown);
    platform::Notices::PostUnlessShown(knock);
    // The title is the same but the text is not, so this counts as a different notice and is
    // queued while the first one shows.
    platform::Notices::PostUnlessShown({"Already running", "Another text."});
    EXPECT_EQ(platform::Notices::Take()->text, "Another text.");
    EXPECT_FALSE(platform::Notices::Take()) << "the same notice while it shows";
    RunSeconds(0.3);
    Press(MessageOk());
    EXPECT_FALSE(shown);
    platform::Notices::PostUnlessShown(knock);
    EXPECT_TRUE(CommonPopup::ShowNextNotice(*canvas));
}

TEST_F(ScreenBasics, AnAnimatedPopupTakesTouchesOnlyWhileItStands) {
    const auto object = Build(R"({"active": false, "rect": {}, "components": {"BasePopup": {}}})");
    // Hiding a popup that was never shown must do nothing, not even add the group that the
    // animation fades.
    object->Get<BasePopup>()->Hide();
    EXPECT_FALSE(object->Get<platform::CanvasGroup>());

    object->Get<BasePopup>()->Show();
    const auto group = object->Get<platform::CanvasGroup>();
    RunFrames(3);
    // Three frames in, the popup is about half faded in and lets touches pass; a tenth of a second
    // later it stands and takes them.
    EXPECT_FALSE(group->BlocksPointer());
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.2f);
    RunSeconds(0.1);
    EXPECT_TRUE(group->BlocksPointer());
    object->Get<BasePopup>()->Hide();
    RunSeconds(0.25);
    EXPECT_FALSE(object->IsActive());
}

TEST_F(ScreenBasics, TheAchievementBannerLeavesAfterFourSecondsOrOnATap) {
    const auto object = Instantiate(platform::LoadTemplate("prefabs/AchievementUnlocked"), NewCanvas());
    object->Get<AchievementUnlocked>()->Show(AchievementType::Fusion);
    RunSeconds(3.9);
    // At 3.9 seconds the banner is still at its resting place, and at 4.6 it has gone, which
    // leaves the time past four seconds for its way out.
    EXPECT_EQ(object->Rectangle()->AnchoredPosition().y, -160);
    RunSeconds(0.7);
    EXPECT_FALSE(object->IsActive());

    object->Get<AchievementUnlocked>()->Show(AchievementType::Fusion);
    RunSeconds(0.6);
    Press(DataConfigMrg::Instance()->achievementConfig().at(AchievementType::Fusion).m_name);
    RunSeconds(0.6);
    EXPECT_FALSE(object->IsActive());

    // One that arrives while the banner leaves is hidden with it, and the next one still leaves in time.
    object->Get<AchievementUnlocked>()->Show(AchievementType::Fusion);
    // After 4.2 seconds the banner is already leaving. The call that follows does not bring it
    // back, and the last one shows that the interrupted round leaves nothing behind that would
    // hold up the next.
    RunSeconds(4.2);
    object->Get<AchievementUnlocked>()->Show(AchievementType::Tap_tap_tap_tap);
    RunSeconds(0.6);
    EXPECT_FALSE(object->IsActive());
    object->Get<AchievementUnlocked>()->Show(AchievementType::Fusion);
    RunSeconds(4.7);
    EXPECT_FALSE(object->IsActive());
}

TEST_F(ScreenBasics, ImpatientPressesOnTheTitleLoadTheGameOnce) {
    WriteResource("scenes/Gameplay.json", R"({"children": []})");
    platform::Scene::Load("Title");
    RunFrames(2);
    int loads = 0;
    // The handler is added once the title has loaded, so that only loads of the game are counted.
    platform::Scene::Loaded().Add(NoOwner, [&] { ++loads; });
    // Each finger goes down in a frame of its own, so the later presses meet a load that has
    // already been asked for.
    for (int finger = 0; finger < 3; ++finger) {
        platform::Input::PostTouch(platform::TouchPhase::Began, Vec2(100), finger);
        RunFrames();
    }
    RunFrames(3);
    EXPECT_EQ(platform::Scene::Name(), "Gameplay");
    EXPECT_EQ(loads, 1);
}

TEST_F(ScreenBasics, TheLoaderOutlivesTheSceneAndThenRemovesItsLoadingLayer) {
    const auto layer =
        Build(R"({"rect": {}, "components": {"Image": {}, "LoadingLayer": {"m_loadingFillImage": "."}}})");
    // Without this the layer would go with the old scene, and its removal would say nothing about
    // the loader.
    layer->KeepAcrossScenes();
    std::string sceneAtTheEnd;
    // The name is taken at the moment of the call, so "Title" proves that the callback waits for
    // the new scene.
    const Handler<> done(NoOwner, [&] { sceneAtTheEnd = platform::Scene::Name(); });
    Main::Instance()->StartRoutine(Main::Instance()->LoadAsyncScene("Title", layer->Get<LoadingLayer>(), done));
    RunFrames(3);
    EXPECT_EQ(sceneAtTheEnd, "Title");
    EXPECT_FALSE(layer);
}

TEST_F(ScreenBasics, ABackgroundReachesOverTheSafeAreasMarginsUntilItIsDestroyed) {
    const auto panel = Build(R"({"rect": {"anchor": "stretch"}, "components": {"kessor.SafeArea": {}}, "children": [
        {"name": "Back", "rect": {}, "components": {"SpecializedInvertSafeArea": {}}}]})",
                             NewCanvas());
    RunFrames();
    const auto safeArea = panel->Get<kessor::SafeArea>();
    const platform::Rect screen = kessor::SafeArea::GetSafeArea();
    // The area starts a tenth up and is 0.7 high: of the canvas's 1280 units the panel keeps 896,
    // with margins of 128 and 256. The background has to grow by both to span -640 to 640 again.
    safeArea->ApplySafeArea({0, screen.Size().y * 0.1f, screen.Size().x, screen.Size().y * 0.7f});
    // The background listens to this event, so raising it makes it fit itself to the new margins.
    safeArea->onApplied.Raise();
    EXPECT_NEAR(panel->Rectangle()->Size().y, 896, 0.1);
    const platform::Rect back = panel->Child(0).Rectangle()->WorldRect();
    EXPECT_NEAR(back.Min().y, -640, 0.1);
    EXPECT_NEAR(back.Size().y, 1280, 0.1);

    // The safe area outlives its child, so a handler left behind would be called for a destroyed
    // object.
    panel->Child(0).DestroyNow();
    EXPECT_FALSE(safeArea->onApplied.HasHandlers());
}

} // namespace
