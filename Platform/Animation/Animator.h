#pragma once

#include "Platform/Animation/Appearance.h"
#include "Platform/Animation/Ease.h"
#include "Platform/Scene/SceneEvent.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One property of one object over time. Each key's ease shapes the stretch that leads up to it.
struct AnimatorTrack {
    struct Key {
        float time = 0;
        Vec3 value{0};
        Ease ease = Ease::InOutSine;

        void Describe(Fields& fields);
    };

    /// The animator's own object unless set.
    Ref<SceneObject> target;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Key> keys;

    Vec3 ValueAt(float time) const;
    void Describe(Fields& fields);
};

/// One motion of an animator: sprite frames spread evenly over its duration, keyed tracks, and timed calls.
struct AnimatorState {
    struct Cue {
        float time = 0;
        std::vector<Binding> calls;

        void Describe(Fields& fields);
    };

    std::string name;
    float duration = 1;
    bool loop = false;
    std::vector<std::shared_ptr<Sprite>> frames;
    std::vector<AnimatorTrack> tracks;
    std::vector<Cue> events;

    void Describe(Fields& fields);
};

/// A way from one state, or from any other if `from` is empty, to another. Every condition that it names must hold.
struct AnimatorTransition {
    std::string from;
    std::string to;
    /// A trigger that must be set; taking the transition clears it.
    std::string trigger;
    /// Bools that must be true and false.
    std::string when;
    std::string unless;
    /// Waits until the state has played through once.
    bool atEnd = false;

    void Describe(Fields& fields);
};

/// A small state machine that animates sprites and canvas images. It starts in its first state each time it is
/// enabled, and leaves the objects as they are when it is disabled. Parameters need no declaration.
class Animator final : public Component {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    /// Shows the frames; the own object unless set.
    Ref<SceneObject> frameTarget;
    bool realTime = false;

    /// The number that stands for a parameter's name.
    static int Hash(std::string_view name);

    bool GetBool(int hash) const;
    bool GetBool(std::string_view name) const { return GetBool(Hash(name)); }
    void SetBool(int hash, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(Hash(name), value); }
    /// Stays set until a transition uses it or the animator is disabled.
    void SetTrigger(int hash);
    void SetTrigger(std::string_view name) { SetTrigger(Hash(name)); }

    /// Jumps to the start of a state. Raises ArgumentError for an unknown one.
    void Play(const std::string& state);
    /// Empty when there are no states.
    std::string_view StateName() const;

    void Describe(Fields& fields) override;

protected:
    void WhenDisabled() override;

private:
    void EveryFrame() override;
    std::optional<std::size_t> IndexOf(std::string_view state) const;
    void Enter(std::size_t state);
    bool IsOpen(const AnimatorTransition& transition) const;
    void Pose(const AnimatorState& state, float time);
    void RunCues(const AnimatorState& state, float after, float upTo);

    std::vector<int> bools_;
    std::vector<int> triggers_;
    std::size_t state_ = 0;
    unsigned entries_ = 0;
    float time_ = 0;
    bool fresh_ = true;
    bool playedThrough_ = false;
};

} // namespace platform
