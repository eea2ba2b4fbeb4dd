#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Engine.h"

#include <string>

namespace platform {
class ActionButton;
class ScrollView;
struct GameEventMessage;
} // namespace platform

namespace kessor {
struct GameEvent;
class UITabItem;
} // namespace kessor

/// Base of the components that answer one game event of the definitions, while they are enabled.
class BaseNavigationListener : public Component {
public:
    kessor::NavigationPathId navigationPathId;

    /// Found when the component is created; null for an id that names none.
    const kessor::GameEvent* GameEvent() const { return gameEvent; }

    virtual std::string PrefixName() const { return {}; }
    /// For authoring: links to the game event named `PrefixName` plus the object's name, which is added to the loaded
    /// definitions if they lack it. A kind with an unset target also takes that from its own object.
    virtual void Reset();

    void Describe(Fields& fields) override;

protected:
    virtual void RegisterListener();
    virtual void UnregisterListener();
    virtual void InvokeEvent(const platform::GameEventMessage& message) = 0;

    void WhenCreated() final;
    void WhenEnabled() final;
    void WhenDisabled() final;

private:
    const kessor::GameEvent* gameEvent = nullptr;
};

/// Runs the listeners of a button's click, without its sound, its game events or the report of a click.
class NavigationButton : public BaseNavigationListener {
public:
    Ref<platform::ActionButton> button;

    void Reset() override;
    void Describe(Fields& fields) override;

protected:
    void InvokeEvent(const platform::GameEventMessage& message) override;
};

/// Clicks a button in full.
class NavigationButtonListener final : public NavigationButton {
protected:
    void InvokeEvent(const platform::GameEventMessage& message) override;
};

/// Selects a tab.
class NavigationTabItem final : public BaseNavigationListener {
public:
    Ref<kessor::UITabItem> tabItem;

    std::string PrefixName() const override { return "GoToTab"; }
    void Reset() override;
    void Describe(Fields& fields) override;

protected:
    void InvokeEvent(const platform::GameEventMessage& message) override;
};

/// A list item that asks to be scrolled into view. With a size fitter it first waits for its rectangle to settle.
class NavigationScrollFocusItem final : public BaseNavigationListener {
public:
    SceneEvent<RectTransform&> corvenEvent;

    std::string PrefixName() const override { return "Focus"; }
    void Describe(Fields& fields) override;

protected:
    void InvokeEvent(const platform::GameEventMessage& message) override;
};

/// Scrolls to whichever direct child of the content asks for it through its NavigationScrollFocusItem.
class NavigationScrollHandler : public Component {
public:
    Ref<platform::ScrollView> scrollRect;
    Ref<RectTransform> contentContainer;

    void DoAction(const RectTransform& rect);
    /// For authoring: takes the scroll view of its own object if none is set, and gives every child a focus item.
    void Reset();

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;
};

/// Raises `corvenEvent` on a game event that is given by name or by id. Disabling it drops the handlers that code has
/// added to that event.
class NavigationListener : public Component {
public:
    std::string GameEvent;
    /// Replaces `GameEvent` if it names a game event.
    kessor::NavigationPathId navigationPathId;
    SceneEvent<RectTransform&> corvenEvent;

    void Describe(Fields& fields) override;

protected:
    /// Does not wait for the layout, as `corvenEvent` may.
    virtual void OnNavigationEvent() {}

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void InvokeEvent(const platform::GameEventMessage& message);
};
