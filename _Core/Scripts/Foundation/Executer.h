#pragma once

#include "_Core/Scripts/Engine.h"

#include <concepts>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace DelayedCalls {

/// Names one delayed call, so that it can be stopped.
struct InvokeId {
    platform::RoutineHandle routine;
};

/// One element of a sequence: an action, `delay` seconds of game time after the one before.
struct Executable {
    float delay = 0;
    std::function<void()> action;
};

/// Runs callbacks later, as routines of its owner: they are dropped when the owner is destroyed or its object is
/// deactivated. An error in a callback is logged and skips the rest of that call.
class Executer {
public:
    using Parameters = std::vector<JsonValue>;
    using ParameterAction = std::function<void(const Parameters&)>;
    using Condition = std::function<bool()>;

    /// With an owner that is no component, every request raises NullReferenceError.
    explicit Executer(platform::Tracked* owner) : mb(dynamic_cast<Component*>(owner)) {}

    InvokeId DelayExecute(float seconds, std::invocable auto... lambdas) {
        return Start(Seconds(seconds), {std::move(lambdas)...});
    }
    InvokeId DelayExecute(float seconds, ParameterAction lambda, Parameters parameters);
    /// In real time.
    InvokeId DelayExecuteUnscale(float seconds, std::invocable auto... lambdas) {
        return Start(RealSeconds(seconds), {std::move(lambdas)...});
    }
    /// At least one frame later.
    InvokeId DelayExecuteByFrame(int frame, std::function<void()> lambda);
    /// The condition is asked once a frame, from the next one on.
    InvokeId ConditionExecute(Condition condition, ParameterAction lambda, Parameters parameters = {});
    InvokeId ExecuteSequences(std::vector<Executable> executables);

    /// These call an operation that the owner lists in its `Describe`. An unknown name starts nothing.
    std::optional<InvokeId> DelayExecute(float seconds, std::string_view methodName, Parameters parameters = {});
    std::optional<InvokeId> ConditionExecute(Condition condition, std::string_view methodName,
                                             Parameters parameters = {});

    void StopExecute(const std::optional<InvokeId>& id) const;
    /// Stops the owner's other routines too.
    void StopAllExecute() { mb->StopAllRoutines(); }

private:
    InvokeId Start(platform::Wait wait, std::vector<std::function<void()>> actions);

    Ref<Component> mb;
};

} // namespace DelayedCalls
