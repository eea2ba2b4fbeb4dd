/*
 * Moves a panel between hidden and shown with one tween, whose presence from 0 to 1 Pose turns
 * into alpha, slide and scale. Appear and Disappear set the state and raise the start event,
 * Animate runs the tween, and Finish settles the state, raises the end event and calls the virtual
 * hook. Listeners run in the middle of these steps and may turn the panel round, so the state is
 * read again after each event. Views and drawers add look-up by name and how they stand at the
 * first frame.
 */
#include "Platform/Navigation/Panel.h"

#include "Platform/Canvas/CanvasGroup.h"
#include "Platform/Core/Log.h"
#include "Platform/Navigation/GameEvents.h"
#include "Platform/Scene/Scene.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float poppedInScale = 0.8f;

Vec2 DirectionOf(PanelMotion motion) {
    switch (motion) {
    case PanelMotion::Left: return {-1, 0};
    case PanelMotion::Right: return {1, 0};
    case PanelMotion::Top: return {0, 1};
    case PanelMotion::Bottom: return {0, -1};
    default: return {0, 0};
    }
}

// A listener that fails must not leave the panel half shown, or the popup queue stuck behind it.
void Announce(const SceneEvent<>& event) {
    Guarded([&] { event.Raise(); });
}

template <class Kind>
Ref<Kind> FindNamed(std::string_view name, const std::string& (Kind::*nameOf)() const) {
    // Hidden panels are inactive, so they must be included. Of several with one name, the first
    // found is taken.
    for (const Ref<Kind>& panel : Scene::FindAll<Kind>(Inactive::Include)) {
        if (std::invoke(nameOf, *panel) == name) return panel;
    }
    return {};
}

} // namespace

Ref<RectTransform> Panel::Container() const {
    if (container_) return container_;
    for (const std::string_view name : {"Container", "Panel"}) {
        if (const auto child = Object().FindChild(name)) return child->Rectangle();
    }
    return Object().Rectangle();
}

void Panel::Appear(bool instantly) {
    // An instant call is let through while the panel is still showing, so that it can end the
    // running animation at once.
    if (state_ == PanelState::Shown || (state_ == PanelState::Showing && !instantly)) return;
    if (std::exchange(state_, PanelState::Showing) != PanelState::Showing) {
        // Finish goes by the state alone: if the old hide's tween completed now, it would pass for
        // the end of this show.
        animation_.Kill();
        Object().GetOrAdd<CanvasGroup>()->SetInteractable(true);
        Object().SetActive(true);
        Announce(onShowStarted);
    }
    // A listener may have hidden the panel again, and its hide animation must not be replaced by
    // this one.
    if (state_ == PanelState::Showing) Animate(1, showDuration, instantly);
}

void Panel::Disappear(bool instantly) {
    if (state_ == PanelState::Hidden || (state_ == PanelState::Hiding && !instantly)) return;
    if (std::exchange(state_, PanelState::Hiding) != PanelState::Hiding) {
        animation_.Kill();
        // A second tap on a panel that is on its way out must not buy or claim again.
        Object().GetOrAdd<CanvasGroup>()->SetInteractable(false);
        Announce(onHideStarted);
    }
    if (state_ == PanelState::Hiding) Animate(0, hideDuration, instantly);
}

void Panel::RestIfHidden() {
    if (state_ == PanelState::Hidden) Object().SetActive(false);
}

// Starts from the presence reached so far: a show that is cut short at 0.4 fades out from 0.4,
// though it takes the whole hide duration.
void Panel::Animate(float target, float seconds, bool instantly) {
    const Ease arriving = motion == PanelMotion::Pop ? Ease::OutBack : Ease::OutCubic;
    animation_.Kill();
    // A hidden panel rests in its full pose, so it must be put at its starting presence before the
    // tween's first step, or it could flash up complete.
    Pose(presence_);
    animation_ = Tweens::Value(this, presence_, target, seconds, [this](float presence) { Pose(presence); });
    animation_.SetEase(target > 0 ? arriving : Ease::InQuad).UseRealTime().OnComplete(this, &Panel::Finish);
    if (instantly) animation_.Complete();
}

// The motion is laid over the container's placement as a difference, so that its owner may still move it.
void Panel::Pose(float presence) {
    presence_ = presence;
    Object().GetOrAdd<CanvasGroup>()->SetAlpha(presence);
    const auto container = Container();
    if (!container) return;

    const float absence = 1 - presence;
    const Vec2 slide = DirectionOf(motion) * container->Size() * absence;
    // The last offset is taken out and the new one put in. With Left and a width of 200, presence
    // 0.25 gives -150 and presence 0.5 gives -100, so x changes by +150 - 100 = 50.
    container->SetAnchoredPosition(container->AnchoredPosition() - std::exchange(slide_, slide) + slide);
    // OutBack overshoots, hence the unclamped blend: presence 1.1 gives absence -0.1 and a scale
    // of 1.02.
    const float shrink = motion == PanelMotion::Pop ? LerpUnclamped(1.0f, poppedInScale, absence) : 1;
    container->Object().SetLocalScale(container->Object().LocalScale() / std::exchange(shrink_, shrink) * shrink);
}

void Panel::Finish() {
    if (state_ == PanelState::Showing) {
        state_ = PanelState::Shown;
        Announce(onShowFinished);
        // Skipped if a listener has already begun to hide the panel, so WhenShown can count on the
        // state.
        if (state_ == PanelState::Shown) WhenShown();
    } else {
        state_ = PanelState::Hidden;
        Pose(1); // a hidden panel rests in its authored place
        // Pose has just left 1 here, from which the next show would have nothing to animate.
        presence_ = 0;
        // Comes before the event, or a listener that shows the panel again would have it switched
        // off under it.
        Object().SetActive(false);
        Announce(onHideFinished);
        if (state_ == PanelState::Hidden) WhenHidden();
    }
}

void Panel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("container", container_);
    fields("motion", motion);
    fields("showDuration", showDuration);
    fields("hideDuration", hideDuration);
    fields("onShowStarted", onShowStarted);
    fields("onShowFinished", onShowFinished);
    fields("onHideStarted", onHideStarted);
    fields("onHideFinished", onHideFinished);
}

const std::string& View::ViewName() const {
    return viewName_.empty() ? Object().Name() : viewName_;
}

Ref<View> View::Find(std::string_view name) {
    return FindNamed(name, &View::ViewName);
}

void View::WhenCreated() {
    // Subscribed at creation, because a hidden view is inactive and must still hear the event that
    // shows it.
    for (const std::string& name : showOn_) GameEvents::Named(name).Add(this, [this] { Show(); });
    for (const std::string& name : hideOn_) GameEvents::Named(name).Add(this, [this] { Hide(); });
}

void View::FirstFrame() {
    // A view that an event has shown before its first frame is left to its animation.
    if (startShown_ && !IsVisible()) Show(true);
    RestIfHidden();
}

void View::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields("viewName", viewName_);
    fields("startShown", startShown_);
    fields("showOn", showOn_);
    fields("hideOn", hideOn_);
    fields.Operation("Show", [this] { Show(); });
    fields.Operation("Hide", [this] { Hide(); });
}

const std::string& Drawer::DrawerName() const {
    return drawerName_.empty() ? Object().Name() : drawerName_;
}

Ref<Drawer> Drawer::Find(std::string_view name) {
    return FindNamed(name, &Drawer::DrawerName);
}

void Drawer::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields("drawerName", drawerName_);
    fields.Operation("Open", [this] { Open(); });
    fields.Operation("Close", [this] { Close(); });
}

} // namespace platform
