/*
 * Carries a coroutine from its start to its outcome. Begin enters its handle in a shared map, Wake
 * either resumes it or ends it as cancelled, and End destroys the frame before Finish calls those
 * who wait. The outcome lives apart from the frame, so it can be read after the coroutine is gone.
 */
#include "Platform/Core/Task.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"

#include <map>

namespace platform {
namespace detail {
namespace {

AppStatic<std::map<std::uint64_t, std::coroutine_handle<>>> unfinishedTasks;

} // namespace

TaskOutcome::~TaskOutcome() {
    if (error_ && !errorSeen_) Log::Failure(error_);
}

void TaskOutcome::WhenDone(std::function<void()> continuation) {
    if (done_) {
        continuation();
    } else {
        continuations_.push_back(std::move(continuation));
    }
}

void TaskOutcome::Finish(std::exception_ptr error) {
    // Set before the calls below, since a continuation that asks for the result would otherwise be
    // told that the task has not finished.
    done_ = true;
    error_ = std::move(error);
    for (const auto& continuation : std::exchange(continuations_, {})) Guarded(continuation);
}

void TaskOutcome::ThrowIfFailed() {
    if (!done_) throw InvalidOperationError("The task has not finished");
    if (!error_) return;
    errorSeen_ = true;
    std::rethrow_exception(error_);
}

std::function<void()> CoroutineFrame::Waker() {
    return [this] { Wake(); };
}

void CoroutineFrame::WakeAfter(Wait wait) {
    if (wait.condition) {
        // The condition usually reads the coroutine's object, so it is not asked once that is gone; and its error
        // belongs to the coroutine, not to the frame loop.
        wait.condition = [this, condition = std::move(wait.condition)] {
            try {
                // Answering true once the object is gone ends the wait, so that Wake can cancel
                // the task.
                return !SelfIsAlive() || condition();
            } catch (...) {
                conditionError_ = std::current_exception();
                return true;
            }
        };
    }
    CallAfter(std::move(wait), this, Waker());
}

void CoroutineFrame::CheckAfterWait() {
    if (conditionError_) std::rethrow_exception(std::exchange(conditionError_, nullptr));
}

TaskFrame::~TaskFrame() {
    if (auto* tasks = unfinishedTasks.IfMade()) tasks->erase(ObjectId());
}

void TaskFrame::Begin(std::coroutine_handle<> handle, std::shared_ptr<TaskOutcome> outcome) {
    handle_ = handle;
    outcome_ = std::move(outcome);
    unfinishedTasks->emplace(ObjectId(), handle);
}

void TaskFrame::Wake() {
    if (SelfIsAlive()) {
        handle_.resume();
    } else {
        error_ = std::make_exception_ptr(Cancelled());
        End();
    }
}

void TaskFrame::End() noexcept {
    // What is needed later moves into locals, because destroy() frees this frame, members
    // included. `self` keeps a shared object alive until the waiters have been called.
    const auto self = ReleaseSelf();
    const auto outcome = std::move(outcome_);
    auto error = std::move(error_);
    std::exchange(handle_, {}).destroy();
    outcome->Finish(std::move(error));
}

void TaskFrame::AbandonAll() {
    while (!unfinishedTasks->empty()) {
        const auto newest = unfinishedTasks->rbegin()->second;
        // ~TaskFrame takes the entry out of the map, which is what moves the loop on.
        newest.destroy();
    }
}

} // namespace detail

Task<> CompletedTask() {
    co_return;
}

Task<> Delay(Wait wait) {
    co_await std::move(wait);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // WhenAny ends without an error even if the task failed, so every task is waited for before
    // Result raises the first failure.
    for (const Task<>& task : tasks) co_await WhenAny(task);
    for (const Task<>& task : tasks) task.Result();
}

} // namespace platform
