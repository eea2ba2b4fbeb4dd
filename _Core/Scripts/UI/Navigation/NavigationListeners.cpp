/*
 * Turns game events into UI reactions such as a click, a tab selection or a scroll. A
 * BaseNavigationListener looks up its game event once, on creation, and registers under that
 * event's name for as long as it is enabled; its subclasses decide in InvokeEvent what happens.
 * For scrolling, the event reaches a focus item, whose corvenEvent passes the rectangle on to the
 * NavigationScrollHandler. NavigationListener stands apart: it subscribes to all game events and
 * compares names itself.
 */
#include "_Core/Scripts/UI/Navigation/NavigationListeners.h"

#include "Platform/Canvas/Layout.h"
#include "Platform/Canvas/ScrollView.h"
#include "Platform/Navigation/ActionButton.h"
#include "Platform/Navigation/GameEvents.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/Foundation/Scene/TweenExt.h"
#include "_Core/Scripts/UI/Tab/UITabItem.h"

using platform::GameEventMessage;
using platform::GameEvents;

namespace {

// An id of zero or below counts as unset and gives null without asking the definitions.
const kessor::GameEvent* FindGameEvent(int id) {
    return id > 0 ? kessor::GameDefinitionAsset::Ins()->FindGameEvent(id) : nullptr;
}

// Raises the event once two reads of the rectangle, a frame apart, agree. A width that reads 100,
// 140 and 140 waits two frames, then raises. The Ref is taken by value, so the routine holds its
// own copy after the starting call has returned.
template <class Listener>
Routine WaitForLayout(Ref<Listener> listener) {
    RectTransform& rectangle = listener->Rectangle();
    platform::Rect last;
    while (rectangle.LocalRect() != last) {
        last = rectangle.LocalRect();
        co_await NextFrame();
    }
    listener->corvenEvent.Raise(rectangle);
}

template <class Listener>
void RaiseOnceSettled(Listener& listener) {
    if (listener.Object().template Get<platform::SizeFitter>()) {
        listener.StartRoutine(WaitForLayout<Listener>(listener));
    } else {
        listener.corvenEvent.Raise(listener.Rectangle());
    }
}

} // namespace

void BaseNavigationListener::WhenCreated() {
    gameEvent = FindGameEvent(navigationPathId);
}

void BaseNavigationListener::WhenEnabled() {
    if (gameEvent) RegisterListener();
}

void BaseNavigationListener::WhenDisabled() {
    if (gameEvent) UnregisterListener();
}

void BaseNavigationListener::RegisterListener() {
    GameEvents::Named(gameEvent->name).Add(this, [this](const GameEventMessage& message) {
        if (message.eventName == gameEvent->name) InvokeEvent(message);
    });
}

// The handler is a lambda, so it is removed by its owner rather than by naming a function.
void BaseNavigationListener::UnregisterListener() {
    GameEvents::Named(gameEvent->name).RemoveAllOf(this);
}

void BaseNavigationListener::Reset() {
    // A tab item on an object named Shop gives GoToTabShop.
    const std::string name = PrefixName() + Object().Name();
    auto& events = kessor::GameDefinitionAsset::Ins()->events;
    const kessor::GameEvent* event = kessor::FindByName(events, name);
    // The list owns the new event, so the raw pointer stays good while the id is read. A second
    // object with the same prefix and name finds this entry instead of adding another.
    if (!event) event = events.emplace_back(std::make_shared<kessor::GameEvent>(name)).get();
    navigationPathId = event->id;
}

void BaseNavigationListener::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("navigationPathId", navigationPathId);
}

void NavigationButton::InvokeEvent(const GameEventMessage&) {
    if (button) button->onClick.Raise();
}

void NavigationButton::Reset() {
    BaseNavigationListener::Reset();
    if (!button) button = Object().Get<platform::ActionButton>();
}

void NavigationButton::Describe(Fields& fields) {
    BaseNavigationListener::Describe(fields);
    fields("button", button);
}

void NavigationButtonListener::InvokeEvent(const GameEventMessage&) {
    if (button) button->ExecuteClick();
}

void NavigationTabItem::InvokeEvent(const GameEventMessage&) {
    if (tabItem) tabItem->InvokeClick();
}

void NavigationTabItem::Reset() {
    BaseNavigationListener::Reset();
    if (!tabItem) tabItem = Object().Get<kessor::UITabItem>();
}

void NavigationTabItem::Describe(Fields& fields) {
    BaseNavigationListener::Describe(fields);
    fields("tabItem", tabItem);
}

void NavigationScrollFocusItem::InvokeEvent(const GameEventMessage&) {
    RaiseOnceSettled(*this);
}

void NavigationScrollFocusItem::Describe(Fields& fields) {
    BaseNavigationListener::Describe(fields);
    fields("corvenEvent", corvenEvent);
}

void NavigationScrollHandler::FirstFrame() {
    // Connects the children that exist now; one added later is not picked up here. The connection
    // outlasts a disabled item, as focus items do not clear their corvenEvent.
    for (const Ref<SceneObject>& child : contentContainer->Object().Children()) {
        const auto item = child->Get<NavigationScrollFocusItem>();
        if (item) item->corvenEvent.Add(this, &NavigationScrollHandler::DoAction);
    }
}

void NavigationScrollHandler::DoAction(const RectTransform& rect) {
    constexpr float seconds = 0.5f;
    ScrollViewExtensions::SmoothScrollTo(*scrollRect, rect, seconds);
}

void NavigationScrollHandler::Reset() {
    if (!scrollRect) {
        scrollRect = Object().Get<platform::ScrollView>();
        contentContainer = scrollRect->Content();
    }
    for (const Ref<SceneObject>& child : contentContainer->Object().Children()) {
        // A child that has an item keeps it unchanged, so running this again adds nothing. Reset
        // links a new item by name: a child Row1 gets FocusRow1.
        if (!child->Get<NavigationScrollFocusItem>()) child->Add<NavigationScrollFocusItem>()->Reset();
    }
}

void NavigationScrollHandler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("scrollRect", scrollRect);
    fields("contentContainer", contentContainer);
}

void NavigationListener::WhenCreated() {
    if (const kessor::GameEvent* event = FindGameEvent(navigationPathId)) GameEvent = event->name;
}

void NavigationListener::WhenEnabled() {
    GameEvents::All().Add(this, &NavigationListener::InvokeEvent);
}

void NavigationListener::WhenDisabled() {
    GameEvents::All().Remove(this, &NavigationListener::InvokeEvent);
    corvenEvent.Clear();
}

void NavigationListener::InvokeEvent(const GameEventMessage& message) {
    // An unset GameEvent is empty too, so without the first test a message with no name would
    // match it.
    if (message.eventName.empty() || message.eventName != GameEvent) return;
    RaiseOnceSettled(*this);
    OnNavigationEvent();
}

void NavigationListener::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("GameEvent", GameEvent);
    fields("navigationPathId", navigationPathId);
    fields("corvenEvent", corvenEvent);
}
