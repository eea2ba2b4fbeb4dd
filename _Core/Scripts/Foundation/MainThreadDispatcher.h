#pragma once

#include "_Core/Scripts/Foundation/SingletonMono.h"

#include <functional>

namespace kessor {

/// Takes work from any thread and runs it on the main thread, once a frame, first in, first out. Work that the drain
/// itself queues runs in the same drain. The queue is locked for the whole drain, so queued work must not wait for a
/// thread that is about to enqueue.
class MainThreadDispatcher final : public SingletonMono<MainThreadDispatcher> {
public:
    /// An error in the action is logged, and the drain goes on.
    static void Enqueue(std::function<void()> action);
    /// Starts the routine on the dispatcher. Like any coroutine, it must have been made on the main thread.
    static void Enqueue(Routine routine);
    /// The task, which belongs to the main thread, ends with true or with the action's error.
    static Task<bool> EnqueueAsync(std::function<void()> action);

private:
    void EveryFrame() override;
};

} // namespace kessor
