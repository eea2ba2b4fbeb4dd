#pragma once

#include "Platform/Animation/Ease.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class RectTransform;
class SceneObject;
struct TweenState;

enum class LoopType { Restart, PingPong };
ENUM_NAMES(LoopType, Restart, PingPong)

/// Whether a move lands on whole units at every step.
enum class Snap { Off, WholeUnits };

/// Names a running tween; the tween goes on without it. An empty handle, or one whose tween has ended, does nothing.
/// A tween is linear, on game time and played once unless it is told otherwise before its first step.
///
///     Tweens::Scale(icon, Vec3(1), 0.2f).SetEase(Ease::OutBack).OnComplete(this, &Badge::Settle);
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : state_(state) {}

    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween SetDelay(float seconds) const;
    /// Counts passes: forward and back once is two passes of PingPong.
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
    Tween UseRealTime(bool realTime = true) const;

    /// Both take what Event::Add takes: an object and its member, or an owner and a lambda.
    template <class... Parts>
    Tween OnUpdate(Parts&&... parts) const {
        return SetUpdateHandler(Handler<>(std::forward<Parts>(parts)...));
    }
    template <class... Parts>
    Tween OnComplete(Parts&&... parts) const {
        return SetCompleteHandler(Handler<>(std::forward<Parts>(parts)...));
    }

    /// True from its making, through its delay, until it ends or its owner is destroyed.
    bool IsActive() const;
    /// Stops it where it stands, without the completion callback.
    void Kill() const;
    /// Jumps to its end and runs the completion callback, now. An endless tween has no end and is only stopped.
    void Complete() const;

private:
    Tween SetUpdateHandler(Handler<> handler) const;
    Tween SetCompleteHandler(Handler<> handler) const;

    std::weak_ptr<TweenState> state_;
};

/// Starts tweens. Each is bound to an owner: it runs on while that is inactive and dies when it is destroyed. Those
/// that change an object or a rectangle are bound to the scene object, and start from what it holds when their delay
/// ends. The first step comes with the frame loop, never inside the call. An error in a callback is logged and ends
/// that tween.
namespace Tweens {

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply);
/// Rounds to the nearest integer.
Tween Integer(Owner owner, int from, int to, float seconds, std::function<void(int)> apply);
Tween Colour(Owner owner, Color from, Color to, float seconds, std::function<void(Color)> apply);

/// In world space.
Tween Move(const Ref<SceneObject>& object, Vec3 to, float seconds, Snap snap = Snap::Off);
Tween MoveX(const Ref<SceneObject>& object, float to, float seconds);
Tween MoveY(const Ref<SceneObject>& object, float to, float seconds);
/// At an even speed along a Catmull-Rom curve from the object's world position through the waypoints.
Tween Path(const Ref<SceneObject>& object, std::vector<Vec3> waypoints, float seconds);

Tween LocalMove(const Ref<SceneObject>& object, Vec3 to, float seconds, Snap snap = Snap::Off);
Tween LocalMoveX(const Ref<SceneObject>& object, float to, float seconds);
Tween LocalMoveY(const Ref<SceneObject>& object, float to, float seconds);
Tween Scale(const Ref<SceneObject>& object, Vec3 to, float seconds);
/// Through the literal difference of the local angles, however many turns that is.
Tween Rotate(const Ref<SceneObject>& object, Vec3 toAngles, float seconds);

Tween AnchoredMove(const Ref<RectTransform>& rectangle, Vec2 to, float seconds, Snap snap = Snap::Off);
Tween AnchoredMoveX(const Ref<RectTransform>& rectangle, float to, float seconds);
Tween AnchoredMoveY(const Ref<RectTransform>& rectangle, float to, float seconds);
/// Changes the size delta.
Tween Size(const Ref<RectTransform>& rectangle, Vec2 to, float seconds);

/// The opacity and the colour of whatever the object shows: see Appearance.h.
Tween Fade(const Ref<SceneObject>& object, float to, float seconds);
Tween Tint(const Ref<SceneObject>& object, Color to, float seconds);

/// Every tween bound to exactly that owner; a component and its object are different owners.
void KillAll(const Owner& owner);
void CompleteAll(const Owner& owner);
bool IsTweening(const Owner& owner);

/// For the frame loop.
void Step();

} // namespace Tweens
} // namespace platform
