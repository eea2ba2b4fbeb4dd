/*
 * Builds panels, buttons and bars from JSON, runs frames and checks what the player would see and
 * which events are heard. Listeners append words to one string, story, so a single comparison
 * covers both the events and their order. Panels move over several frames, which is why the tests
 * run time between a call and its check.
 */
#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Navigation/ActionButton.h"
#include "Platform/Navigation/GameEvents.h"
#include "Platform/Navigation/NavigationCanvas.h"
#include "Platform/Navigation/Popup.h"
#include "Platform/Navigation/ProgressBar.h"
#include "Tests/Support/Fixtures.h"

namespace platform {
namespace {

struct UiNavigationTest : EngineTest {
    UiNavigationTest() {
        WriteResource("popups/test/Note.json", R"({"rect": {"anchor": "stretch"}, "components": {"Popup": {}},
            "children": [{"name": "Container", "rect": {}}]})");
    }

    // The listeners capture this and have no owner, so the fixture has to outlive the events of
    // the panel. A word that is absent from story means that its event was not raised.
    void Record(Panel& panel) {
        panel.onShowStarted.Add(NoOwner, [this] { story += "show "; });
        panel.onShowFinished.Add(NoOwner, [this] { story += "shown "; });
        panel.onHideStarted.Add(NoOwner, [this] { story += "hide "; });
        panel.onHideFinished.Add(NoOwner, [this] { story += "hidden "; });
    }

    std::string story;
};

TEST_F(UiNavigationTest, QueuedPopupsTakeTurnsEvenWhileGameTimeStands) {
    Time::SetScale(0);
    EXPECT_FALSE(Popups::Get("Unknown"));
    const auto first = Popups::Get("Note");
    const auto withdrawn = Popups::Get("Note");
    const auto last = Popups::Get("Note");
    std::vector<int> counts;
    Popups::QueueChanged().Add(NoOwner, [&] { counts.push_back(Popups::QueueCount()); });
    Record(*first);
    // The popup closes itself after one second of real time; the game time stands at scale 0 and
    // would not get there.
    first->SetAutoHide(1);
    for (const auto& popup : {first, withdrawn, last}) popup->Enqueue();
    // Hiding a popup that still waits takes it out of the queue without a turn on screen.
    withdrawn->Hide();
    RunSeconds(1);
    EXPECT_FALSE(last->Object().IsActive());

    RunSeconds(1);
    EXPECT_EQ(story, "show shown hide hidden ");
    EXPECT_FALSE(first || withdrawn);
    EXPECT_EQ(last->State(), PanelState::Shown);
    Popups::HideAll(true);
    // Three calls of Enqueue count up to 3, the withdrawal gives 2, the end of the first popup 1
    // and HideAll 0. The popup on screen is therefore counted until it has gone.
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 2, 1, 0));
}

TEST_F(UiNavigationTest, TheQueueSurvivesFailingListenersAndDestroyedPopups) {
    const auto first = Popups::Get("Note");
    const auto second = Popups::Get("Note");
    first->onShowStarted.Add(NoOwner, [] { throw ArgumentError("broken hook"); });
    first->Enqueue();
    second->Enqueue();
    // Destroying the popup whose turn it is must pass the turn on, although it was not hidden
    // first. The exception of its listener is logged once and does not stop the queue either.
    first->Object().Destroy();
    RunFrames(3);
    EXPECT_EQ(TakeErrors("broken hook"), 1);
    EXPECT_TRUE(second->IsVisible());

    // With the master canvas gone the popups on it are gone too, and the queue must end up empty
    // rather than wait for them.
    NavigationCanvas::Master()->Object().Destroy();
    RunFrames(3);
    EXPECT_EQ(Popups::QueueCount(), 0);
}

TEST_F(UiNavigationTest, ADrawerTurnsRoundAndComesToRestInItsPlace) {
    Build(R"({"name": "Quests", "rect": {"position": [0, 40]}, "components": {"Drawer": {}}})");
    RunFrames();
    const auto drawer = Drawer::Find("Quests");
    EXPECT_FALSE(drawer->Object().IsActive());
    Record(*drawer);
    drawer->Open();
    RunFrames(3);
    EXPECT_GT(drawer->Rectangle().AnchoredPosition().y, 60);
    // Closing comes in the middle of the opening, so story has no "shown" between "show" and
    // "hide".
    drawer->Close();
    RunSeconds(0.5);
    EXPECT_TRUE(drawer->IsClosed());
    drawer->Open(true);
    EXPECT_EQ(story, "show hide hidden show shown ");
    // The resting place is still the 40 from the JSON. Had the drawer taken its position at the
    // moment of turning round as its place, it would now rest above 60.
    EXPECT_NEAR(drawer->Rectangle().AnchoredPosition().y, 40, 1e-3);
}

TEST_F(UiNavigationTest, AButtonsGameEventShowsAViewUnlessTheButtonIsOff) {
    const auto view = Build(R"({"rect": {}, "components": {"View": {"showOn": ["GoToShop"]}}})")->Get<View>();
    const auto button =
        Build(R"({"name": "Shop", "rect": {}, "components": {"ActionButton": {"gameEvents": ["GoToShop"]}}})")
            ->Get<ActionButton>();
    GameEvents::All().Add(NoOwner, [this](const GameEventMessage& message) { story += message.eventName + " "; });
    ActionButton::onButtonAction->Add(NoOwner, [this](ActionButton& it, ButtonBehaviour) { story += it.ButtonName(); });
    RunFrames();
    // This turns off the ActionButton alone. The plain button still takes the click, but neither
    // the game event nor the button action follows, so story stays empty until the second click.
    button->SetEnabled(false);
    button->PlainButton()->Click();
    EXPECT_FALSE(view->IsVisible());
    button->SetEnabled(true);
    button->PlainButton()->Click();
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(story, "GoToShop Shop");
}

TEST_F(UiNavigationTest, AProgressBarEasesWithinItsRange) {
    const auto bar = Build(R"({"rect": {}, "components": {"Image": {}, "ProgressBar": {"targets": ["."], "max": 20}}})")
                         ->Get<ProgressBar>();
    // The value lies beyond the maximum of 20. A few frames later the fill is still on its way,
    // between 0 and 1.
    bar->SetValue(50);
    RunFrames(5);
    EXPECT_THAT(bar->TargetImage()->FillAmount(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    bar->SetValue(5, true);
    // An immediate value sets the fill to 5 / 20 = 0.25 and also ends the easing begun before; the
    // extra second would show an old easing that went on.
    RunSeconds(1);
    EXPECT_EQ(bar->TargetImage()->FillAmount(), 0.25f);
}

} // namespace
} // namespace platform
