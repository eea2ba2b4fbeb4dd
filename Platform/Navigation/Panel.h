#pragma once

#include "Platform/Animation/Tween.h"
#include "Platform/Scene/RectTransform.h"
#include "Platform/Scene/SceneEvent.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class PanelState { Hidden, Showing, Shown, Hiding };

/// How a panel's container arrives or leaves. The whole panel fades with it.
enum class PanelMotion { Fade, Pop, Left, Right, Top, Bottom };
ENUM_NAMES(PanelMotion, Fade, Pop, Left, Right, Top, Bottom)

/// What popups, views and drawers share: a part of the interface that is shown and hidden with an animation, in real
/// time, and whose object is inactive while it is hidden. A change of mind turns the animation round where it stands;
/// the one that was cut short never reports that it finished.
class Panel : public Component {
public:
    SceneEvent<> onShowStarted;
    SceneEvent<> onShowFinished;
    SceneEvent<> onHideStarted;
    SceneEvent<> onHideFinished;

    PanelMotion motion = PanelMotion::Fade;
    float showDuration = 0.28f;
    float hideDuration = 0.16f;

    PanelState State() const { return state_; }
    /// In any state but Hidden.
    bool IsVisible() const { return state_ != PanelState::Hidden; }
    /// The part that moves: the field "container", else the child "Container" or "Panel", else the panel's own
    /// rectangle.
    Ref<RectTransform> Container() const;

    void Describe(Fields& fields) override;

protected:
    void Appear(bool instantly);
    void Disappear(bool instantly);
    /// For panels that stand in a scene: puts one away that nobody has shown, without any event.
    void RestIfHidden();

    /// Each runs after the event of that moment.
    virtual void WhenShown() {}
    virtual void WhenHidden() {}

private:
    void Animate(float target, float seconds, bool instantly);
    void Pose(float presence);
    void Finish();

    Ref<RectTransform> container_;
    PanelState state_ = PanelState::Hidden;
    Tween animation_;
    float presence_ = 0;
    Vec2 slide_{0};
    float shrink_ = 1;
};

/// A screen of the interface. Game events can show and hide it, which is how a scene wires its screens together.
class View final : public Panel {
public:
    /// The object's name unless authored.
    const std::string& ViewName() const;
    /// Searches the scene, hidden views included.
    static Ref<View> Find(std::string_view name);

    void Show(bool instantly = false) { Appear(instantly); }
    void Hide(bool instantly = false) { Disappear(instantly); }

    /// The game events that show it and hide it.
    const std::vector<std::string>& ShowOn() const { return showOn_; }
    const std::vector<std::string>& HideOn() const { return hideOn_; }

    /// "viewName", "startShown", and the game events "showOn" and "hideOn".
    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override;
    void FirstFrame() override;

private:
    std::string viewName_;
    std::vector<std::string> showOn_;
    std::vector<std::string> hideOn_;
    bool startShown_ = false;
};

/// A panel that slides in from an edge, and starts closed. Opening is its show and closing its hide.
class Drawer final : public Panel {
public:
    Drawer() { motion = PanelMotion::Top; }

    /// The object's name unless authored.
    const std::string& DrawerName() const;
    /// Searches the scene, closed drawers included. Empty when there is none.
    static Ref<Drawer> Find(std::string_view name);

    void Open(bool instantly = false) { Appear(instantly); }
    void Close(bool instantly = false) { Disappear(instantly); }
    bool IsClosed() const { return !IsVisible(); }

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override { RestIfHidden(); }

private:
    std::string drawerName_;
};

} // namespace platform
