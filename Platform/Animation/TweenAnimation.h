#pragma once

#include "Platform/Animation/Appearance.h"
#include "Platform/Animation/Tween.h"
#include "Platform/Scene/SceneEvent.h"

#include <optional>
#include <string>

namespace platform {

/// A tween that a template describes: one property of one object. An object may carry several, told apart by `id`.
class TweenAnimation final : public Component {
public:
    std::string id;
    /// The own object unless set.
    Ref<SceneObject> target;
    AnimatedProperty property = AnimatedProperty::Scale;
    /// An end that is left out is the value that the object has when the tween is created.
    std::optional<Vec3> from;
    std::optional<Vec3> to;
    /// The given ends are offsets from that value.
    bool relative = false;
    float duration = 0.3f;
    float delay = 0;
    Ease ease = DefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    /// Restarts whenever the component is enabled.
    bool autoPlay = false;
    SceneEvent<> onComplete;

    /// Fixes the two ends. Playing does so by itself the first time.
    void CreateTween();
    bool HasTween() const { return ends_.has_value(); }
    bool IsPlaying() const { return tween_.IsActive(); }

    /// Starts it unless it is playing.
    void Play();
    void Restart();
    /// Stops it and puts the object back at the start.
    void Rewind();
    /// Restarts every tween of this component's object that has the id.
    void RestartById(const std::string& wantedId);

    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    SceneObject& Target() const { return target ? *target : Object(); }

    std::optional<std::pair<Vec3, Vec3>> ends_;
    Tween tween_;
};

} // namespace platform
