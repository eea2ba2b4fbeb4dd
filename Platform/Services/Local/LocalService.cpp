/*
 * Gives the local services a shared queue of answers and a way to make them fail. Later puts an
 * answer in waiting_, and a round posted to the main thread gives those asked for in an earlier
 * frame. FaultOf decides at that moment how an answer turns out, and Turn wraps the whole as a
 * task for coroutines.
 */
#include "Platform/Services/Local/LocalService.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Crypto/Hashing.h"
#include "Platform/Net/Network.h"
#include "Platform/Services/ServiceError.h"

namespace platform {
namespace {

// Kept as the negative, so that the initial false leaves journals on.
AppStatic<bool> journalsOff;

} // namespace

void LocalService::KeepJournals(bool keep) {
    *journalsOff = !keep;
}

void LocalService::SetFault(Fault fault, std::string operation) {
    if (operation.empty()) {
        fault_ = fault;
        operationFaults_.Clear();
    } else {
        // None can be set too, and exempts an operation: after Fail for all and then None for
        // "Read", Read works while the rest fail.
        operationFaults_.Set(std::move(operation), fault);
    }
    // Stalled answers don't ask for rounds themselves, so without this they would stay held after
    // the fault is lifted.
    if (!waiting_.empty()) AskForRound();
}

std::vector<JsonValue> LocalService::Calls(std::string_view operation) const {
    std::vector<JsonValue> found;
    for (const Entry& call : journal_) {
        if (call.operation == operation) found.push_back(call.arguments);
    }
    return found;
}

Fault LocalService::FaultOf(std::string_view operation) const {
    const Fault fault = operationFaults_.GetOr(operation, fault_);
    // Offline stands in for None alone, so a fault that was set wins over an unreachable network.
    if (fault == Fault::None && reach_ == Reach::OverNetwork && !Network::IsReachable()) return Fault::Offline;
    return fault;
}

void LocalService::Note(std::string operation, JsonValue::Object arguments) {
    if (*journalsOff) return;
    if (journal_.size() == journalLimit) journal_.pop_front();
    journal_.push_back({std::move(operation), std::move(arguments)});
}

void LocalService::Accept(std::string operation, JsonValue::Object arguments) {
    if (FaultOf(operation) == Fault::Fail) std::rethrow_exception(FailureFor(Fault::Fail));
    Note(std::move(operation), std::move(arguments));
}

void LocalService::Later(std::string operation, std::function<void(Fault)> answer) {
    waiting_.push_back({std::move(operation), std::move(answer), Time::FrameCount()});
    AskForRound();
}

Task<bool> LocalService::Turn(std::string operation, JsonValue::Object arguments) {
    Note(operation, std::move(arguments));
    const TaskSource<bool> turn;
    Later(std::move(operation), [this, turn](Fault fault) {
        if (IsFailure(fault)) {
            turn.SetError(FailureFor(fault));
        } else {
            turn.SetResult(fault == Fault::Malformed);
        }
    });
    return turn.AsTask();
}

std::exception_ptr LocalService::FailureFor(Fault fault) const {
    return std::make_exception_ptr(
        ServiceError(fault == Fault::Offline ? "The service cannot be reached" : "The service refused the request"));
}

void LocalService::AskForRound() {
    if (std::exchange(roundAskedFor_, true)) return;
    PostToMainThread([self = Ref<LocalService>(this)] {
        if (self) self->AnswerRound();
    });
}

void LocalService::AnswerRound() {
    roundAskedFor_ = false;
    // Whatever these answers ask for in turn waits for the next round, behind those that are held back.
    std::ptrdiff_t held = 0;
    for (Waiting& next : std::exchange(waiting_, {})) {
        const Fault fault = FaultOf(next.operation);
        const bool askedThisFrame = next.frame == Time::FrameCount();
        // A round can run in the same frame as the request, so another is needed to reach the next
        // frame.
        if (askedThisFrame) AskForRound();
        if (askedThisFrame || fault == Fault::Stall) {
            // With A and C stalled and B's answer asking for D, A goes to the front, D is
            // appended, and C goes in at index 1: A, C, D.
            waiting_.insert(waiting_.begin() + held++, std::move(next));
        } else {
            Guarded([&] { next.answer(fault); });
        }
    }
}

std::string NewServiceToken() {
    return ToHex(SecureRandomBytes(16));
}

} // namespace platform
