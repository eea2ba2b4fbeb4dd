/*
 * Collects callbacks from any thread in one locked queue, which EveryFrame empties in order. The
 * routine and async overloads wrap their work in a plain callback and pass through the same queue.
 * The first callback also posts a request to the main thread to find or make the dispatcher.
 */
#include "_Core/Scripts/Foundation/MainThreadDispatcher.h"

#include <deque>
#include <mutex>

namespace kessor {
namespace {

struct ExecutionQueue {
    // Recursive, because an entry may call Enqueue while the drain on its own thread holds the
    // lock.
    std::recursive_mutex lock;
    std::deque<std::function<void()>> entries;
    bool dispatcherRequested = false;
};

AppStatic<ExecutionQueue> executionQueue;

} // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    ExecutionQueue& queue = *executionQueue;
    const std::lock_guard guard(queue.lock);
    queue.entries.push_back(std::move(action));
    // The caller may be on any thread, and only the main one may look for the dispatcher or make it.
    if (!std::exchange(queue.dispatcherRequested, true)) platform::PostToMainThread([] { Ins(); });
}

void MainThreadDispatcher::Enqueue(Routine routine) {
    // std::function needs a copyable callable, so a shared pointer holds the routine, which then
    // only has to be movable.
    Enqueue([held = std::make_shared<Routine>(std::move(routine))] { Ins()->StartRoutine(std::move(*held)); });
}

Task<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    const TaskSource<bool> outcome;
    Enqueue([outcome, action = std::move(action)] {
        try {
            action();
        } catch (...) {
            return outcome.SetError(std::current_exception());
        }
        outcome.SetResult(true);
    });
    return outcome.AsTask();
}

void MainThreadDispatcher::EveryFrame() {
    ExecutionQueue& queue = *executionQueue;
    const std::lock_guard guard(queue.lock);
    while (!queue.entries.empty()) {
        const std::function<void()> entry = std::move(queue.entries.front());
        queue.entries.pop_front();
        platform::Guarded(entry);
    }
}

} // namespace kessor
