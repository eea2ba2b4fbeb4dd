/*
 * Plays guided tutorials in the running program and judges them by what is on screen, by which
 * step the TutorialManager reports and by what UserTutorial records as played. A test opens the
 * Tutorial scene with the gallery's own asset, or first writes a replacement whose steps it gives
 * as JSON fragments. It then moves the program on with presses, taps and simulated time. The
 * replacement is written before the program starts, so one helper does both in that order.
 */
#include "Platform/Canvas/Canvas.h"
#include "Platform/Scene/Scene.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/GalleryIds.h"
#include "_Core/Scripts/PlayerData/CoreHandler.h"
#include "_Core/Scripts/PlayerData/UserTutorial.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialAsset.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialManager.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialPanels.h"

namespace {

using kessor::TutorialManager;
using platform::Scene::Find;

class GuidedTutorial : public ProgramTest {
protected:
    static constexpr int welcome = gallery::WelcomeTutorial;
    static constexpr int shop = gallery::ShopTutorial;

    GuidedTutorial() { UseGallery(); }

    void Open() {
        Start();
        ASSERT_TRUE(RunUntil([] { return platform::Scene::Name() == "Title"; }));
        Log::SetEnabled(true);
        platform::Scene::Load("Tutorial");
        RunSeconds(0.5);
    }

    /// Replaces the first tutorial. Its steps are numbered from 1411, so the second has the Quests button as target.
    void OpenWith(const std::vector<std::string>& steps, const std::string& settings = "") {
        std::string list;
        // Ids follow the order of the list, and At() relies on this: the third fragment becomes
        // GreetingStep + 2. A fragment holds just the fields after the id, without braces.
        int id = gallery::GreetingStep;
        for (const auto& step : steps) {
            if (!list.empty()) list += ',';
            list += R"({"tutorialId": 1401, "id": )" + std::to_string(id++) + ',' + step + '}';
        }
        // The settings land in the middle of the tutorial's object, so a text that is not empty
        // has to end with a comma.
        WriteResource("GameAssets/TutorialAsset.json",
                      R"({"$type": "kessor.TutorialAsset", "tutorials": [{"id": 1401, "allowSkip": true, )" + settings +
                          R"("defaultDialog": "@prefabs/tutorial/Dialog",
                          "defaultInstruction": "@prefabs/tutorial/Instruction"}, {"id": 1402}], "steps": [)" +
                          list + "]}");
        Open();
    }

    // The wait lets one step close and the next one appear. Tests that count clicks, or look at
    // the very moment of a click, use Press alone.
    void PressAndWait(std::string_view name) {
        Press(name);
        RunSeconds(2.5);
    }

    static TutorialManager& Manager() { return *TutorialManager::Ins(); }
    static bool At(int index) { return Manager().IsPlayingStep(welcome, gallery::GreetingStep + index); }
    static bool Played(int id) { return kessor::UserTutorial::Ins()->IsTutorialPlayed(id); }
};

TEST_F(GuidedTutorial, RunsOverAScreenResumesAfterARestartAndPlaysOnce) {
    Open();
    EXPECT_TRUE(Sees("Welcome, keeper!"));
    // Both calls are refused with one error each and leave the welcome tutorial running.
    Manager().StartTutorial(shop);
    EXPECT_EQ(TakeErrors("Tutorial Welcome is running. Can not start tutorial Shop"), 1);
    Manager().DropTutorial(welcome);
    EXPECT_EQ(TakeErrors("Can not drop Tutorial"), 1);
    PressAndWait("OK");
    // Quitting after one step means that At(1) below can hold only if the finished step was saved.
    Quit();

    Open();
    RunSeconds(2);
    ASSERT_TRUE(At(1));
    EXPECT_FALSE(Sees("Tap to continue"));
    EXPECT_TRUE(Find("Hand"));
    EXPECT_EQ(Find("Focus")->Position(), Find("Quests")->Position());
    EXPECT_THAT(ErrorOf([&] { Press("Market"); }), testing::HasSubstr("covered"));
    // One press does two things: it ends the last step, and it reaches the button itself, which
    // the quest text proves.
    PressAndWait("Quests");
    EXPECT_TRUE(Sees("Hatch three dragons"));
    EXPECT_TRUE(Played(welcome));
    Quit();

    Open();
    EXPECT_FALSE(Manager().IsTutorialPlaying());
}

TEST_F(GuidedTutorial, ANonForcedOneFollowsItsTargetsAndEndsOnAnyOtherButton) {
    Open();
    PressAndWait("Skip");
    EXPECT_TRUE(Played(welcome));
    EXPECT_FALSE(Sees("Welcome, keeper!"));

    PressAndWait("Tour");
    EXPECT_FALSE(Find("Focus"));
    PressAndWait("Market");
    ASSERT_TRUE(Manager().IsPlayingStep(shop, gallery::BuyStep));
    PressAndWait("Buy");
    EXPECT_TRUE(Played(shop));

    // Clears the record of the first run, so that the last check can be met only by the second
    // one.
    kessor::UserTutorial::Ins()->ResetTutorial(shop);
    PressAndWait("Tour");
    ASSERT_TRUE(Manager().IsPlaying(shop));
    // No time passes here: a button that is not the target ends this tutorial at once, and it
    // still counts as played.
    Press("Quests");
    EXPECT_TRUE(Played(shop));
}

TEST_F(GuidedTutorial, TheFirstTapCompletesTheTextAndAFocusedStepCountsItsClicks) {
    OpenWith({R"("instruction": "A rather long text to type")", R"("instruction": "Go", "rewind": 3)"});
    // The text is still being typed, so this tap completes it and the step stays. The next tap
    // closes the step.
    Tap({0, 0});
    EXPECT_TRUE(At(0) && Sees("Tap to continue"));
    Tap({0, 0});
    RunSeconds(1);
    // With a rewind of 3, two clicks leave the step current and rewinding, and the third completes
    // it.
    Press("Quests");
    Press("Quests");
    EXPECT_TRUE(At(1) && Manager().StepRewinding());
    Press("Quests");
    EXPECT_TRUE(Played(welcome));
    Manager().CloseStep();
    Manager().StartTutorial(shop); // it has no steps here
    EXPECT_FALSE(Manager().IsTutorialPlaying());
}

TEST_F(GuidedTutorial, DelaysOfAStepThatIsOverLeaveLaterStepsAlone) {
    OpenWith({R"("dialogTitle": "One", "autoCloseStep": true, "closeAfterSeconds": 2)", R"("dialogTitle": "Two")",
              R"("instruction": "Three", "autoCloseStep": true, "closeAfterSeconds": 4)",
              R"("dialogTitle": "Four", "delayStart": 3)", R"("instruction": "Five")"});
    // The wait of 2.5 seconds outlasts the 2 seconds after which step One closes itself. A delay
    // that outlived its step would close Two as well.
    PressAndWait("OK");
    EXPECT_TRUE(At(1) && Sees("Two"));
    PressAndWait("OK");
    Tap({0, 0});
    EXPECT_TRUE(At(3) && Find("LockTouch"));
    // Step Four is still waiting out its 3 seconds behind LockTouch. Moving on now leaves that
    // delay and the 4 seconds of step Three behind, and the 5 seconds below outlast both: neither
    // may close Five, bring up Four or keep the lock.
    Manager().ProcessNextStep(welcome);
    RunSeconds(5);
    EXPECT_TRUE(At(4));
    EXPECT_FALSE(Sees("Four") || Find("LockTouch"));
}

TEST_F(GuidedTutorial, AGameActionStartsTheNextStepOnlyWhileItIsAwaited) {
    const std::string waits = R"("dialogTitle": "Wait", "autoNextStep": false, "actionTrigger": 77)";
    OpenWith({waits, waits, waits});
    PressAndWait("OK");
    // Moving on by hand ends the first step's wait, so action 77 finds the second step open and
    // must not advance it. Once OK has closed that step it waits in turn, and there 78 is ignored
    // and 77 accepted.
    Manager().ProcessNextStep(welcome);
    RunSeconds(1);
    kessor::CoreHandler::OnGameActionEvent->Raise(kessor::ActionData(77));
    EXPECT_TRUE(At(1));
    PressAndWait("OK");
    kessor::CoreHandler::OnGameActionEvent->Raise(kessor::ActionData(78));
    EXPECT_TRUE(At(1));
    kessor::CoreHandler::OnGameActionEvent->Raise(kessor::ActionData(77));
    EXPECT_TRUE(At(2));
}

TEST_F(GuidedTutorial, ASkipRemovesACustomDialogAndMayLeaveTheTutorialUnplayed) {
    const std::string custom = R"("dialogTitle": "Custom", "customDialog": "@prefabs/tutorial/Dialog")";
    OpenWith({custom, custom}, R"("resetOnSkip": true, "nonForce": true, )");
    PressAndWait("OK");
    EXPECT_TRUE(At(1));
    PressAndWait("Skip");
    // Inactive dialogs are counted too, so a custom one that was merely hidden would push the
    // count above one.
    EXPECT_EQ(platform::Scene::FindAll<kessor::UITutorialDialog>(platform::Inactive::Include).size(), 1U);
    Press("Quests");
    EXPECT_FALSE(Played(welcome) || Manager().IsTutorialPlaying());
}

TEST_F(GuidedTutorial, AReplacedOrDestroyedTargetNoLongerCounts) {
    OpenWith({R"("instruction": "Go", "latelyFocus": true, "latelyDelay": 1)"});
    // The step delays its focus by one second and locks touches meanwhile. Its target is destroyed
    // within that second, so after 1.5 seconds the lock must be gone and nothing focused.
    const auto late = Build(R"({"components": {"kessor.UITutorialStepFocus": {"tutorialStepIds": [1411]}}})");
    EXPECT_TRUE(Find("LockTouch"));
    late->Destroy();
    RunSeconds(1.5);
    EXPECT_FALSE(Find("LockTouch") || Find("Focus"));

    Manager().FocusToTarget(*Find("Quests")->Rectangle());
    Manager().FocusToTarget(*Find("Market")->Rectangle());
    // Clicks are sent straight to the objects, because Press fails on a covered button. The second
    // focus has replaced the first, so the click on Quests must not count.
    platform::Scene::Send(*Find("Quests"), "ExecuteClick");
    EXPECT_TRUE(At(0));
    platform::Scene::Send(*Find("Market"), "ExecuteClick");
    EXPECT_TRUE(Played(welcome));
}

TEST_F(GuidedTutorial, TheHandRepeatsADragUntilATesterEndsTheTutorial) {
    OpenWith({R"("instruction": "Drag")"});
    Manager().PlayHandDrag(platform::Canvas::WorldToScreen({-200, 0, 0}), platform::Canvas::WorldToScreen({200, 0, 0}),
                           1);
    // The hand moves between -200 and 200. Seeing it beyond 150 and then below -150 twice shows
    // that the drag starts over.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(RunUntil([] { return Find("Hand")->Position().x > 150; }));
        EXPECT_TRUE(RunUntil([] { return Find("Hand")->Position().x < -150; }));
    }

    const auto cheat = Build(R"({"name": "Cheat", "base": "ui/Button", "components": {"kessor.CheatSkipButton": {}}})",
                             Find("Canvas"));
    EXPECT_FALSE(cheat->IsActive());
    cheat->SetActive(true);
    RunFrames(2);
    Press("Cheat");
    EXPECT_TRUE(Played(welcome));
    EXPECT_FALSE(Find("Hand"));
}

TEST_F(GuidedTutorial, ADoubleTapOnADialogClosesOnlyItsOwnStep) {
    OpenWith({R"("dialogTitle": "One")", R"("dialogTitle": "Two")", R"("dialogTitle": "Three")"});
    const auto dialog = platform::Scene::FindAll<kessor::UITutorialDialog>().at(0);
    dialog->Hide();
    RunFrames(2);
    // Two frames later the first step is still closing. Were this call taken for step Two, that
    // step would be closed by the time of the check.
    dialog->Hide();
    RunSeconds(3);
    EXPECT_TRUE(At(1) && Sees("Two"));
}

TEST_F(GuidedTutorial, TypingCountsCharactersAndInstantTextLetsATapCloseAFocusedStep) {
    OpenWith({R"("instruction": "One")", R"("instruction": "Two")", R"("instruction": "Three")"});
    const auto panel = platform::Scene::FindAll<kessor::UITutorialInstruction>().at(0);
    // The text has three characters but six bytes in UTF-8. At a speed of 1 it is still being
    // written after 2.5 seconds and done after 3.5, which counting bytes would not give.
    panel->writingSpeed = 1;
    panel->Show("ééé", true);
    RunSeconds(2.5);
    EXPECT_TRUE(panel->Writing());
    RunSeconds(1);
    EXPECT_FALSE(panel->Writing());

    panel->writingSpeed = 0;
    Tap({0, 0});
    RunSeconds(1);
    ASSERT_TRUE(At(1) && Find("Focus"));
    Tap(Vec2(Find("Quests")->Position()));
    EXPECT_TRUE(At(2));
}

TEST_F(GuidedTutorial, ADestroyedManagerHearsNeitherItsDelayNorItsTarget) {
    OpenWith({R"("instruction": "Wait", "autoCloseStep": true, "closeAfterSeconds": 2)"});
    // Two things could now complete the step: its own close after 2 seconds and a click on Quests.
    // Both come after the manager is gone, and neither may mark the tutorial as played.
    Manager().FocusToTarget(*Find("Quests")->Rectangle());
    Manager().Object().Destroy();
    RunSeconds(3);
    Press("Quests");
    EXPECT_FALSE(Played(welcome));
}

TEST_F(GuidedTutorial, AStepsPaddingAndOffsetsPlaceTheHole) {
    OpenWith({R"("instruction": "Look", "skipZoomIn": true, "overridePadding": true, "zoomPadding": [50, 70],
                 "overridePosOffset": true, "zoomPosOffset": [5, 9],
                 "overrideAnchorPosOffset": true, "zoomAnchorPosOffset": [30, 0])"});
    const auto target = Find("Quests");
    Manager().FocusToTarget(*target->Rectangle());
    const auto hole = Find("Focus");
    EXPECT_EQ(hole->Rectangle()->Size(), target->Rectangle()->Size() + Vec2(50, 70));
    EXPECT_NEAR(hole->Position().y, target->Position().y + 9, 0.01);

    // A focus on a position keeps the given size without padding, and takes the anchor offset but
    // not the position offset: x becomes 100 + 30 = 130, while y stays at -200 and does not become
    // -191.
    Manager().FocusToPosition(platform::Canvas::WorldToScreen({100, -200, 0}), {80, 60});
    EXPECT_EQ(hole->Rectangle()->Size(), Vec2(80, 60));
    EXPECT_NEAR(hole->Position().x, 130, 0.01);
    EXPECT_NEAR(hole->Position().y, -200, 0.01);
}

} // namespace
