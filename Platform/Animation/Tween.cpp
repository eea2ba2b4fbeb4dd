/*
 * Changes values over time from one shared list. Start wraps a callback that takes eased progress
 * in a TweenState and appends it to the list; the functions that start tweens differ mainly in the
 * callback they build. Step advances the active states, then erases the others. The list owns the
 * states while Tween handles hold weak references, so a handle to an erased tween does nothing.
 * Ending only sets a flag and erasing is left to Step, which lets callbacks kill, complete or
 * start tweens while the list is being walked.
 */
#include "Platform/Animation/Tween.h"

#include "Platform/Animation/Appearance.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Scene/RectTransform.h"
#include "Platform/Scene/SceneObject.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

struct TweenState {
    Owner owner = NoOwner;
    /// Takes the eased progress.
    std::function<void(float)> apply;
    Handler<> updated;
    Handler<> completed;
    // Includes the delay. A double keeps small frame times from being lost in the sum of a long
    // run.
    double elapsed = 0;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    float overshoot = DefaultOvershoot;
    // Negative means endless; SetLoops never stores zero.
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    // Never cleared again: an ended tween cannot be revived.
    bool ended = false;

    bool IsActive() const { return !ended && owner.IsAlive(); }
    // Passes count from 0, so the odd ones are the returns.
    bool RunsBackwards(double pass) const { return loopType == LoopType::PingPong && std::fmod(pass, 2) == 1; }

    // The value is applied first, so the update handler already sees it.
    void Show(float progress) const {
        apply(Eased(ease, progress, overshoot));
        updated();
    }

    void Finish() {
        // Set before any callback runs, so that a Complete call from inside one finds the tween
        // inactive and cannot finish it twice.
        ended = true;
        if (passes < 0) return;
        // The last pass decides the resting place: PingPong with two passes ends at 0, where it
        // began, and with three at 1.
        Show(RunsBackwards(passes - 1) ? 0 : 1);
        completed();
    }

    void Advance() {
        elapsed += realTime ? Time::RealDelta() : Time::Delta();
        const double played = elapsed - delay;
        // Nothing is applied during the delay, which is why Change and Path read their starting
        // value only after it.
        if (played < 0) return;
        // Keeps a zero duration out of the division below. A finite tween ends at once; an endless
        // one shows its end at each step.
        if (duration <= 0) return passes < 0 ? Show(1) : Finish();

        // Frame times carry rounding errors, which must not cost a tween an extra frame.
        constexpr double slack = 1e-5;
        if (passes >= 0 && played + slack >= static_cast<double>(duration) * passes) return Finish();
        // With a duration of 0.5 and 0.8 played, the quotient is 1.6: pass 1, progress 0.6.
        // Restart shows 0.6 and PingPong shows 0.4.
        const double pass = std::floor(played / duration);
        const auto progress = static_cast<float>(played / duration - pass);
        Show(RunsBackwards(pass) ? 1 - progress : progress);
    }
};

namespace {

// Kept in starting order, so of two tweens that set the same property the later one has the last
// word in a step.
AppStatic<std::vector<std::shared_ptr<TweenState>>> running;

Tween Start(Owner owner, float seconds, std::function<void(float)> apply) {
    const auto state = std::make_shared<TweenState>();
    state->owner = owner;
    state->duration = seconds;
    state->apply = std::move(apply);
    running->push_back(state);
    return Tween(state);
}

template <class T>
T Blend(const T& from, const T& to, float t) {
    // Interpolation may miss the end by a rounding error, so 1 returns it exactly. It is unclamped
    // to let an overshooting ease go past the end.
    return t == 1 ? to : LerpUnclamped(from, to, t);
}

template <class T>
T Snapped(T value, Snap snap) {
    return snap == Snap::WholeUnits ? glm::round(value) : value;
}

/// Takes a property of an object or a rectangle from what it holds at the first step to `to`.
template <class Target, class T, class Get, class Set>
Tween Change(const Ref<Target>& target, T to, float seconds, Get get, Set set) {
    // The owner is the scene object for a rectangle too, so KillAll and the like must be given the
    // object to find such a tween.
    const SceneObject* object = nullptr;
    if constexpr (std::same_as<Target, SceneObject>) {
        object = &*target;
    } else {
        object = &target->Object();
    }
    // The start is stored inside the callback, so each later pass begins from the same value and
    // not from where the last one stopped.
    return Start(object, seconds, [=, from = std::optional<T>()](float t) mutable {
        if (!from) from = std::invoke(get, *target);
        std::invoke(set, *target, Blend(*from, to, t));
    });
}

/// The same for one coordinate, leaving the others to whoever else changes them.
template <class Target, class Get, class Set>
Tween ChangeAxis(const Ref<Target>& target, int axis, float to, float seconds, Get get, Set set) {
    return Change(
        target, to, seconds, [=](Target& it) { return std::invoke(get, it)[axis]; },
        [=](Target& it, float coordinate) {
            // Read afresh at each step, so that MoveX and MoveY can run together on one object
            // without undoing each other.
            auto value = std::invoke(get, it);
            value[axis] = coordinate;
            std::invoke(set, it, value);
        });
}

void PlaceInWorld(SceneObject& object, Vec3 position) {
    object.SetPosition(position);
}

void PlaceInParent(SceneObject& object, Vec3 position) {
    object.SetLocalPosition(position);
}

/// A Catmull-Rom curve, cut into short straight pieces so that it can be walked by distance.
class Curve {
public:
    // Needs at least one knot. With just one there are no spans, and At returns that point for any
    // fraction. Both lists grow together, so an index means the same point in each.
    explicit Curve(const std::vector<Vec3>& knots) : points_{knots.front()}, distances_{0} {
        constexpr int piecesPerSpan = 16;
        for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
            const Vec3 b = knots[i];
            const Vec3 c = knots[i + 1];
            // The first and last spans lack an outer neighbour, so one is mirrored: for knots at 0
            // and 10 alone, these are -10 and 20.
            const Vec3 a = i > 0 ? knots[i - 1] : 2.0f * b - c;
            const Vec3 d = i + 2 < knots.size() ? knots[i + 2] : 2.0f * c - b;
            for (int piece = 1; piece < piecesPerSpan; ++piece) {
                const float t = static_cast<float>(piece) / piecesPerSpan;
                Append(CatmullRom(a, b, c, d, t));
            }
            // The knot itself is added, not a computed point, so the curve meets it exactly.
            Append(c);
        }
    }

    Vec3 At(float fraction) const {
        // The clamp means that an overshooting ease halts at the ends of the path.
        const float distance = Clamp01(fraction) * distances_.back();
        // Finds the first point strictly farther on. The first distance is 0, so this is never the
        // first point and i - 1 is valid; pieces of no length are passed over. With distances 0, 3
        // and 7, a fraction of 0.5 is 3.5 along, so i is 2 and the blend 0.125.
        const auto next = std::upper_bound(distances_.begin(), distances_.end(), distance);
        if (next == distances_.end()) return points_.back();
        const auto i = static_cast<std::size_t>(next - distances_.begin());
        return Lerp(points_[i - 1], points_[i], InverseLerp(distances_[i - 1], distances_[i], distance));
    }

private:
    void Append(Vec3 point) {
        // Must come before the point is added, as it measures from the previous one.
        distances_.push_back(distances_.back() + glm::distance(points_.back(), point));
        points_.push_back(point);
    }

    std::vector<Vec3> points_;
    std::vector<float> distances_;
};

/// Visits the active tweens that exist now. Callbacks may start more, so it walks by index.
template <class Visit>
void ForEachActive(Visit visit) {
    // The count is taken once, so tweens started by a callback wait for the next walk.
    for (std::size_t i = 0, count = running->size(); i < count; ++i) {
        // The reference stays good if the list grows, since the list holds pointers to the states.
        TweenState& state = *(*running)[i];
        // Tested at each one's turn, so a tween killed by an earlier callback in this walk is
        // skipped.
        if (!state.IsActive()) continue;
        try {
            visit(state);
        } catch (...) {
            state.ended = true;
            Log::Failure(std::current_exception());
        }
    }
}

} // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
    if (const auto state = state_.lock()) {
        state->ease = ease;
        state->overshoot = overshoot;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // A negative delay counts as none.
    if (const auto state = state_.lock()) state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int passes, LoopType type) const {
    if (const auto state = state_.lock()) {
        state->passes = passes == 0 ? 1 : passes;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::UseRealTime(bool realTime) const {
    if (const auto state = state_.lock()) state->realTime = realTime;
    return *this;
}

Tween Tween::SetUpdateHandler(Handler<> handler) const {
    if (const auto state = state_.lock()) state->updated = std::move(handler);
    return *this;
}

Tween Tween::SetCompleteHandler(Handler<> handler) const {
    if (const auto state = state_.lock()) state->completed = std::move(handler);
    return *this;
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && state->IsActive();
}

void Tween::Kill() const {
    // Only marks the state; the next Step erases it.
    if (const auto state = state_.lock()) state->ended = true;
}

void Tween::Complete() const {
    // Elapsed time plays no part, so a tween still in its delay jumps to its end as well.
    if (const auto state = state_.lock(); state && state->IsActive()) state->Finish();
}

namespace Tweens {

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Start(owner, seconds, [from, to, apply = std::move(apply)](float t) { apply(Blend(from, to, t)); });
}

// Blends in double, because a float cannot hold every int above 16777216.
Tween Integer(Owner owner, int from, int to, float seconds, std::function<void(int)> apply) {
    return Start(owner, seconds,
                 [from, to, apply = std::move(apply)](float t) { apply(RoundToEven(Blend<double>(from, to, t))); });
}

Tween Colour(Owner owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
    return Start(owner, seconds, [from, to, apply = std::move(apply)](float t) { apply(Blend(from, to, t)); });
}

// Only the written position is rounded. The blend works from the unrounded ends, so slow moves do
// not stall on a unit.
Tween Move(const Ref<SceneObject>& object, Vec3 to, float seconds, Snap snap) {
    return Change(object, to, seconds, &SceneObject::Position,
                  [snap](SceneObject& it, Vec3 at) { it.SetPosition(Snapped(at, snap)); });
}

Tween MoveX(const Ref<SceneObject>& object, float to, float seconds) {
    return ChangeAxis(object, 0, to, seconds, &SceneObject::Position, &PlaceInWorld);
}

Tween MoveY(const Ref<SceneObject>& object, float to, float seconds) {
    return ChangeAxis(object, 1, to, seconds, &SceneObject::Position, &PlaceInWorld);
}

Tween Path(const Ref<SceneObject>& object, std::vector<Vec3> waypoints, float seconds) {
    return Start(*object, seconds,
                 [object, knots = std::move(waypoints), curve = std::optional<Curve>()](float t) mutable {
                     if (!curve) {
                         const Vec3 start = object->Position();
                         // Ensures the one knot that Curve needs, and avoids a doubled first knot
                         // when the waypoints already begin at the object.
                         if (knots.empty() || knots.front() != start) knots.insert(knots.begin(), start);
                         curve.emplace(knots);
                     }
                     object->SetPosition(curve->At(t));
                 });
}

Tween LocalMove(const Ref<SceneObject>& object, Vec3 to, float seconds, Snap snap) {
    return Change(object, to, seconds, &SceneObject::LocalPosition,
                  [snap](SceneObject& it, Vec3 at) { it.SetLocalPosition(Snapped(at, snap)); });
}

Tween LocalMoveX(const Ref<SceneObject>& object, float to, float seconds) {
    return ChangeAxis(object, 0, to, seconds, &SceneObject::LocalPosition, &PlaceInParent);
}

Tween LocalMoveY(const Ref<SceneObject>& object, float to, float seconds) {
    return ChangeAxis(object, 1, to, seconds, &SceneObject::LocalPosition, &PlaceInParent);
}

Tween Scale(const Ref<SceneObject>& object, Vec3 to, float seconds) {
    return Change(object, to, seconds, &SceneObject::LocalScale,
                  [](SceneObject& it, Vec3 scale) { it.SetLocalScale(scale); });
}

// From 350 to 10 degrees it turns back through 340, not forward through 20.
Tween Rotate(const Ref<SceneObject>& object, Vec3 toAngles, float seconds) {
    return Change(object, toAngles, seconds, &SceneObject::LocalAngles, &SceneObject::SetLocalAngles);
}

Tween AnchoredMove(const Ref<RectTransform>& rectangle, Vec2 to, float seconds, Snap snap) {
    return Change(rectangle, to, seconds, &RectTransform::AnchoredPosition,
                  [snap](RectTransform& it, Vec2 at) { it.SetAnchoredPosition(Snapped(at, snap)); });
}

Tween AnchoredMoveX(const Ref<RectTransform>& rectangle, float to, float seconds) {
    return ChangeAxis(rectangle, 0, to, seconds, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

Tween AnchoredMoveY(const Ref<RectTransform>& rectangle, float to, float seconds) {
    return ChangeAxis(rectangle, 1, to, seconds, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

Tween Size(const Ref<RectTransform>& rectangle, Vec2 to, float seconds) {
    return Change(rectangle, to, seconds, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

Tween Fade(const Ref<SceneObject>& object, float to, float seconds) {
    return Change(object, to, seconds, &Appearance::OpacityOf, &Appearance::SetOpacity);
}

Tween Tint(const Ref<SceneObject>& object, Color to, float seconds) {
    return Change(object, to, seconds, &Appearance::ColorOf, &Appearance::SetColor);
}

void KillAll(const Owner& owner) {
    for (const auto& state : *running) {
        if (state->owner == owner) state->ended = true;
    }
}

// Completion handlers run inside this call. Tweens that they start are not completed, even for the
// same owner.
void CompleteAll(const Owner& owner) {
    ForEachActive([&](TweenState& state) {
        if (state.owner == owner) state.Finish();
    });
}

bool IsTweening(const Owner& owner) {
    // An ended tween may stay listed until the next Step, so the owner alone proves nothing.
    return std::ranges::any_of(*running, [&](const auto& state) { return state->owner == owner && state->IsActive(); });
}

void Step() {
    ForEachActive([](TweenState& state) { state.Advance(); });
    // Done after the walk, since erasing during it would shift the indices. It also drops tweens
    // whose owner has died.
    std::erase_if(*running, [](const auto& state) { return !state->IsActive(); });
}

} // namespace Tweens
} // namespace platform
