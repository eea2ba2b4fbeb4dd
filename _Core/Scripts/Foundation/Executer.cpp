/*
 * Starts delayed callbacks as routines on the owning component. A request becomes a wait and a
 * list of actions, which Start passes to RunAfter; sequences use RunInTurn instead. The overloads
 * that take a method name look it up first and then join the same path.
 */
#include "_Core/Scripts/Foundation/Executer.h"

namespace DelayedCalls {
namespace {

// Both parameters are taken by value because the routine outlives the call that started it;
// references would dangle after the first suspension.
Routine RunAfter(platform::Wait wait, std::vector<std::function<void()>> actions) {
    // A condition that already holds would otherwise run the actions inside the request.
    if (wait.condition) co_await NextFrame();
    co_await std::move(wait);
    for (const auto& action : actions) action();
}

Routine RunInTurn(std::vector<Executable> executables) {
    for (const Executable& executable : executables) {
        // Delays add up: 1 and then 2 seconds run the actions at about 1 and 3 seconds.
        co_await Seconds(executable.delay);
        executable.action();
    }
}

} // namespace

InvokeId Executer::DelayExecute(float seconds, ParameterAction lambda, Parameters parameters) {
    // Binding the parameters now leaves a callable without arguments, the only kind that Start
    // accepts.
    return Start(Seconds(seconds), {std::bind_front(std::move(lambda), std::move(parameters))});
}

InvokeId Executer::DelayExecuteByFrame(int frame, std::function<void()> lambda) {
    return Start(Frames(std::max(frame, 1)), {std::move(lambda)});
}

InvokeId Executer::ConditionExecute(Condition condition, ParameterAction lambda, Parameters parameters) {
    return Start(Until(std::move(condition)), {std::bind_front(std::move(lambda), std::move(parameters))});
}

InvokeId Executer::ExecuteSequences(std::vector<Executable> executables) {
    return {mb->StartRoutine(RunInTurn(std::move(executables)))};
}

std::optional<InvokeId> Executer::DelayExecute(float seconds, std::string_view methodName, Parameters parameters) {
    // The name is resolved at the request, not when the delay ends, so an unknown one is reported
    // at once.
    auto operation = Fields::FindOperation(*mb, methodName);
    if (!operation) return std::nullopt;
    return DelayExecute(seconds, ParameterAction(std::move(operation)), std::move(parameters));
}

std::optional<InvokeId> Executer::ConditionExecute(Condition condition, std::string_view methodName,
                                                   Parameters parameters) {
    auto operation = Fields::FindOperation(*mb, methodName);
    if (!operation) return std::nullopt;
    return ConditionExecute(std::move(condition), ParameterAction(std::move(operation)), std::move(parameters));
}

void Executer::StopExecute(const std::optional<InvokeId>& id) const {
    // Accepts the empty result of a lookup by name, so callers need not test it.
    if (id) id->routine.Stop();
}

InvokeId Executer::Start(platform::Wait wait, std::vector<std::function<void()>> actions) {
    return {mb->StartRoutine(RunAfter(std::move(wait), std::move(actions)))};
}

} // namespace DelayedCalls
