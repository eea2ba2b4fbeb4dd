/*
 * Plays a tween from 0 to 1 whose callback blends one property between two stored ends.
 * CreateTween works out the ends, Restart rewinds and starts a new tween owned by this component,
 * and Rewind kills that tween and restores the first end. The ends outlive each run, so later
 * changes to from, to or relative count only after another CreateTween.
 */
#include "Platform/Animation/TweenAnimation.h"

namespace platform {

void TweenAnimation::CreateTween() {
    const Vec3 present = Appearance::Get(Target(), property);
    const auto resolve = [&](const std::optional<Vec3>& end) {
        if (!end) return present;
        // With a present value of 2, an end of 3 gives 5 when relative and 3 otherwise.
        Vec3 value = relative ? present + *end : *end;
        // Data gives scales as [x, y], and a depth of nothing would flatten the transform.
        if (property == AnimatedProperty::Scale) value.z = present.z;
        return value;
    };
    ends_.emplace(resolve(from), resolve(to));
}

void TweenAnimation::Play() {
    if (!IsPlaying()) Restart();
}

void TweenAnimation::Restart() {
    if (!ends_) CreateTween();
    // Kills the previous tween, so two never write the property at once, and shows the start value
    // through any delay.
    Rewind();
    // The ends are copied, so calling CreateTween during play does not bend the running tween.
    const auto apply = [this, ends = *ends_](float t) {
        Appearance::Set(Target(), property, LerpUnclamped(ends.first, ends.second, t));
    };
    tween_ = Tweens::Value(this, 0, 1, duration, apply).SetEase(ease).SetDelay(delay).SetLoops(loops, loopType);
    tween_.UseRealTime(realTime).OnComplete(this, [this] { onComplete.Raise(); });
}

void TweenAnimation::Rewind() {
    tween_.Kill();
    if (ends_) Appearance::Set(Target(), property, ends_->first);
}

void TweenAnimation::RestartById(const std::string& wantedId) {
    for (const auto& animation : Object().GetAll<TweenAnimation>()) {
        if (animation->id == wantedId) animation->Restart();
    }
}

void TweenAnimation::WhenEnabled() {
    if (autoPlay) Restart();
}

void TweenAnimation::WhenDisabled() {
    // An endless decoration would cost time for as long as its screen stays hidden.
    if (autoPlay && loops < 0) Rewind();
}

void TweenAnimation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("id", id);
    fields("target", target);
    fields("property", property);
    fields("from", from);
    fields("to", to);
    fields("relative", relative);
    fields("duration", duration);
    fields("delay", delay);
    fields("ease", ease);
    fields("loops", loops);
    fields("loopType", loopType);
    fields("realTime", realTime);
    fields("autoPlay", autoPlay);
    fields("onComplete", onComplete);
    fields.Operation("Play", this, &TweenAnimation::Play);
    fields.Operation("Restart", this, &TweenAnimation::Restart);
    fields.Operation("Rewind", this, &TweenAnimation::Rewind);
    fields.Operation("RestartById", this, &TweenAnimation::RestartById);
}

} // namespace platform
