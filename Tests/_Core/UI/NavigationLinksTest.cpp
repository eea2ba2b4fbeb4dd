/*
 * Follows navigation from a path id to the game events it sends, and from those events to the
 * buttons, tabs and scroll items that answer them. The test class records the name of each event
 * sent after start-up, so tests can compare the exact order. Path 455 answers to "GoHome" and 456
 * to "OpenShop", while 9 serves as an id that is not defined.
 */
#include "Platform/Navigation/ActionButton.h"
#include "Platform/Navigation/GameEvents.h"
#include "Platform/Navigation/Popup.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/GalleryIds.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/UI/Navigation/NavigationHandler.h"
#include "_Core/Scripts/UI/Navigation/NavigationListeners.h"

namespace kessor {
namespace {

using platform::GameEventMessage;
using testing::ElementsAre;
using testing::IsEmpty;

class NavigationLinks : public EngineTest {
protected:
    NavigationLinks() { UseGallery(); }

    // Recording begins after Start, so events sent while starting never reach the list.
    void SetUp() override {
        Start();
        platform::GameEvents::All().Add(NoOwner,
                                        [this](const GameEventMessage& message) { sent.push_back(message.eventName); });
    }

    std::vector<std::string> sent;
};

// The open popup is told to hide within DoNavigate itself, but the first event goes out only in
// the next frame.
TEST_F(NavigationLinks, PopupsHideFirstAndEachStepWaitsInGameTime) {
    const auto popup = platform::Popups::Get("SampleNotice");
    popup->Show(true);
    NavigationHandler::Ins()->DoNavigate(gallery::WayToShop);
    EXPECT_EQ(popup->State(), platform::PanelState::Hiding);
    EXPECT_THAT(sent, IsEmpty());
    RunFrames();
    EXPECT_THAT(sent, ElementsAre("GoHome"));

    // A whole second at time scale 0 must not bring the first way to its "OpenShop" step. The
    // second way then starts beside it, and neither cancels the other: after 0.2 seconds both are
    // still waiting, and after 0.3 both have sent their last event.
    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    NavigationHandler::Ins()->DoNavigate(gallery::WayToShop);
    RunSeconds(0.2);
    EXPECT_THAT(sent, ElementsAre("GoHome", "GoHome"));
    RunSeconds(0.1);
    EXPECT_THAT(sent, ElementsAre("GoHome", "GoHome", "OpenShop", "OpenShop"));
}

TEST_F(NavigationLinks, AuthoringErrorsAreLoggedAndATriggerWithoutAWayIsIdle) {
    // Path id 0 means no way at all, so the click sends nothing; the final check of the list would
    // show it otherwise.
    Build(R"({"components": {"UINavigationTrigger": {"navigationId": 0}}})")->Get<UINavigationTrigger>()->OnClick();
    NavigationHandler::Ins()->DoNavigate(9);
    EXPECT_EQ(TakeErrors("Navigation 9 does not exist"), 1);

    // Points the first step at an event that does not exist. That step is logged and left out, and
    // the way still goes on to "OpenShop".
    NavigationAsset::Ins()->FindNavigationData(gallery::WayToShop)->paths[0]->gameEventId = 8;
    NavigationHandler::Ins()->DoNavigate(gallery::WayToShop);
    RunSeconds(1);
    EXPECT_EQ(TakeErrors("Game event 8 does not exist"), 1);
    EXPECT_THAT(sent, ElementsAre("OpenShop"));
}

// Several components share one object, so one event could click more than once. "GoHome" raises
// onClick a single time and does not send the button's own "Rang", whereas the listener for 456
// makes a full click that does.
TEST_F(NavigationLinks, OnlyAFullClickSendsTheButtonsEventsAndOnlyLiveListenersAnswer) {
    const auto object = Build(R"({"rect": {}, "components": {"ActionButton": {"gameEvents": ["Rang"]},
        "NavigationButton": {"navigationPathId": 455, "button": "."},
        "NavigationButton#2": {"navigationPathId": 9, "button": "."},
        "NavigationTabItem": {"navigationPathId": 455},
        "NavigationButtonListener": {"navigationPathId": 456, "button": "."}}})");
    int clicks = 0;
    object->Get<platform::ActionButton>()->onClick.Add(NoOwner, [&] { ++clicks; });
    GameEventMessage::Send("GoHome");
    EXPECT_EQ(clicks, 1);
    // While the object is inactive, "OpenShop" is still recorded by the test class but adds no
    // click. Once active again, the same event counts.
    object->SetActive(false);
    GameEventMessage::Send("OpenShop");
    EXPECT_THAT(sent, ElementsAre("GoHome", "OpenShop"));

    object->SetActive(true);
    GameEventMessage::Send("OpenShop");
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(sent, testing::Contains("Rang"));
}

// The event comes before the new width is set. Reporting straight away would hand over the old
// rectangle, so the item must stay quiet in the first frame and then report once, with 300.
TEST_F(NavigationLinks, AFittedItemWaitsUntilItsRectangleHasSettled) {
    const auto item = Build(R"({"rect": {}, "components": {"SizeFitter": {},
        "NavigationScrollFocusItem": {"navigationPathId": 455}}})")
                          ->Get<NavigationScrollFocusItem>();
    std::vector<float> widths;
    item->corvenEvent.Add(NoOwner, [&](RectTransform& rectangle) { widths.push_back(rectangle.Size().x); });
    GameEventMessage::Send("GoHome");
    item->Rectangle().SetSize(0, 300);
    RunFrames();
    EXPECT_THAT(widths, IsEmpty());
    RunFrames(3);
    EXPECT_THAT(widths, ElementsAre(300));
}

// Id 9 has no event to take a name from, so the written "Knock" stays in force. Names are compared
// with their case, so "knock" is not heard. Disabling drops the added handler and enabling does
// not restore it, which leaves one call out of three sends.
TEST_F(NavigationLinks, AListenerKeepsItsNameForAnUnknownIdAndForgetsHandlersWhenDisabled) {
    const auto listener = Build(R"({"rect": {}, "components": {
        "NavigationListener": {"GameEvent": "Knock", "navigationPathId": 9}}})")
                              ->Get<NavigationListener>();
    int raised = 0;
    listener->corvenEvent.Add(NoOwner, [&] { ++raised; });
    GameEventMessage::Send("knock");
    GameEventMessage::Send("Knock");
    listener->SetEnabled(false);
    listener->SetEnabled(true);
    GameEventMessage::Send("Knock");
    EXPECT_EQ(raised, 1);
}

TEST_F(NavigationLinks, ResetLinksByNameAndAddsAMissingEventOnce) {
    // The event's name is built from the object's name, so "Shop" leads to "GoToTabShop". Both tab
    // items must end up with the id of the event found under that name; a second event added for
    // the second item would have given it another id.
    const auto object =
        Build(R"({"name": "Shop", "components": {"NavigationTabItem": {}, "NavigationTabItem#2": {}}})");
    for (const auto& listener : object->GetAll<NavigationTabItem>()) {
        listener->Reset();
        const GameEvent* event = FindByName(GameDefinitionAsset::Ins()->events, "GoToTabShop");
        ASSERT_TRUE(event);
        EXPECT_EQ(static_cast<int>(listener->navigationPathId), event->id);
    }
}

} // namespace
} // namespace kessor
