/*
 * Runs a state machine whose states pose objects with sprite frames and keyed tracks and fire
 * timed calls. Each frame takes at most one transition, the first open one in list order, then
 * advances the time, applies the pose and runs the cues that the step passed, so calls find the
 * objects already posed. Parameters are kept as hashes of their names.
 */
#include "Platform/Animation/Animator.h"

#include "Platform/Core/Clock.h"
#include "Platform/Graphics/Sprite.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

bool Holds(const std::vector<int>& hashes, int hash) {
    return std::ranges::find(hashes, hash) != hashes.end();
}

} // namespace

void AnimatorTrack::Key::Describe(Fields& fields) {
    fields("time", time);
    fields.Required("value", value);
    fields("ease", ease);
}

Vec3 AnimatorTrack::ValueAt(float time) const {
    // The first key later than the time ends the stretch, and the one before it starts it, so the
    // two times differ even if keys share a time. Before the first key and after the last, the
    // nearest value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

void AnimatorTrack::Describe(Fields& fields) {
    fields("target", target);
    fields.Required("property", property);
    fields.Required("keys", keys);
    // ValueAt relies on both rules: its binary search needs sorted times and its result needs at
    // least one key.
    if (fields.IsReading() && (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time))) {
        fields.Fail("a track needs keys, in the order of their times");
    }
}

void AnimatorState::Cue::Describe(Fields& fields) {
    fields("time", time);
    fields.Required("calls", calls);
}

void AnimatorState::Describe(Fields& fields) {
    fields.Required("name", name);
    fields("duration", duration);
    fields("loop", loop);
    fields("frames", frames);
    fields("tracks", tracks);
    fields("events", events);
    if (!fields.IsReading()) return;
    // Written as a negation so that NaN fails too; playback divides by the duration.
    if (!(duration > 0)) fields.Fail("a state's duration must be above 0");
    for (const Cue& cue : events) {
        if (cue.time < 0 || cue.time > duration) fields.Fail("an event lies outside its state's duration");
    }
}

void AnimatorTransition::Describe(Fields& fields) {
    fields("from", from);
    fields.Required("to", to);
    fields("trigger", trigger);
    fields("when", when);
    fields("unless", unless);
    fields("atEnd", atEnd);
}

int Animator::Hash(std::string_view name) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

bool Animator::GetBool(int hash) const {
    return Holds(bools_, hash);
}

void Animator::SetBool(int hash, bool value) {
    // Removing first keeps a hash in the list at most once. False is simply absence, which is also
    // how a name that was never set reads.
    std::erase(bools_, hash);
    if (value) bools_.push_back(hash);
}

void Animator::SetTrigger(int hash) {
    if (!Holds(triggers_, hash)) triggers_.push_back(hash);
}

void Animator::Play(const std::string& state) {
    const auto index = IndexOf(state);
    if (!index) throw ArgumentError("The animator of " + Object().Path() + " has no state \"" + state + '"');
    Enter(*index);
}

std::string_view Animator::StateName() const {
    return state_ < states.size() ? std::string_view(states[state_].name) : std::string_view();
}

std::optional<std::size_t> Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    if (found == states.end()) return std::nullopt;
    return found - states.begin();
}

void Animator::Enter(std::size_t state) {
    state_ = state;
    time_ = 0;
    fresh_ = true;
    playedThrough_ = false;
    // Counts re-entry into the same state as well, which a comparison of state indices would miss.
    ++entries_;
}

void Animator::WhenDisabled() {
    // Only triggers are dropped here; bools keep their values.
    triggers_.clear();
    Enter(0);
}

bool Animator::IsOpen(const AnimatorTransition& transition) const {
    // An empty from excludes the target itself, or the transition would restart its state on every
    // frame while its conditions hold.
    return (transition.from.empty() ? transition.to != StateName() : transition.from == StateName()) &&
           (!transition.atEnd || playedThrough_) &&
           (transition.trigger.empty() || Holds(triggers_, Hash(transition.trigger))) &&
           (transition.when.empty() || GetBool(transition.when)) &&
           (transition.unless.empty() || !GetBool(transition.unless));
}

void Animator::EveryFrame() {
    if (state_ >= states.size()) return;
    for (const AnimatorTransition& transition : transitions) {
        if (!IsOpen(transition)) continue;
        std::erase(triggers_, Hash(transition.trigger));
        Play(transition.to);
        break;
    }

    const AnimatorState& state = states[state_];
    if (playedThrough_ && !state.loop) return;
    // RunCues excludes its lower bound, so -1 lets a cue at time 0 run on the first frame, which
    // shows the state's very start whatever the delta.
    const float before = fresh_ ? -1 : time_;
    const float reached = std::exchange(fresh_, false) ? 0 : time_ + (realTime ? Time::RealDelta() : Time::Delta());
    const bool ended = reached >= state.duration;
    playedThrough_ |= ended;
    time_ = state.loop ? std::fmod(reached, state.duration) : std::min(reached, state.duration);
    Pose(state, time_);

    const unsigned entry = entries_;
    RunCues(state, before, reached);
    // With duration 1, a step from 0.9 to 1.2 wraps to 0.2: the call above runs the cues after
    // 0.9, this one those from 0 to 0.2. If a cue entered a state, time_ belongs to that entry and
    // the wrap is skipped.
    if (ended && state.loop && entry == entries_) RunCues(state, -1, time_);
}

void Animator::Pose(const AnimatorState& state, float time) {
    if (const std::size_t count = state.frames.size(); count > 0) {
        // Four frames over 2 seconds give frame 3 at 1.5. At exactly the full duration the result
        // is 4, which the clamp below brings back to 3.
        const auto frame = static_cast<std::size_t>(time / state.duration * static_cast<float>(count));
        Appearance::SetSprite(frameTarget ? *frameTarget : Object(), state.frames[std::min(frame, count - 1)]);
    }
    for (const AnimatorTrack& track : state.tracks) {
        Vec3 value = track.ValueAt(time);
        if (track.property == AnimatedProperty::Scale) value.z = 1;
        Appearance::Set(track.target ? *track.target : Object(), track.property, value);
    }
}

void Animator::RunCues(const AnimatorState& state, float after, float upTo) {
    const unsigned entry = entries_;
    for (const AnimatorState::Cue& cue : state.events) {
        if (entry != entries_) return; // a call has switched the state or disabled the animator
        if (cue.time <= after || cue.time > upTo) continue;
        for (const Binding& call : cue.calls) call.Invoke({});
    }
}

void Animator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("states", states);
    fields("transitions", transitions);
    fields("frameTarget", frameTarget);
    fields("realTime", realTime);
    fields.Operation("Play", this, &Animator::Play);
    if (!fields.IsReading()) return;
    for (const AnimatorTransition& transition : transitions) {
        // Checked on load because EveryFrame passes the target to Play, which throws for an
        // unknown state.
        if (!IndexOf(transition.to) || (!transition.from.empty() && !IndexOf(transition.from))) {
            fields.Fail("the transition from \"" + transition.from + "\" to \"" + transition.to + "\" names no state");
        }
    }
}

} // namespace platform
