/*
 * Runs posted work one piece at a time on its own thread, taking from the spare queue only when
 * the main one is empty; one lock guards both queues and the stop flag.
 */
#include "Platform/Core/WorkerThread.h"

namespace platform {

WorkerThread::WorkerThread() : thread_([this] { Loop(); }) {}

WorkerThread::~WorkerThread() {
    {
        const std::lock_guard guard(lock_);
        stopping_ = true;
        // The futures of dropped work report a broken promise.
        queue_.clear();
        spare_.clear();
    }
    wake_.notify_one();
    thread_.join();
}

void WorkerThread::Post(std::function<void()> work, std::deque<std::function<void()>>& queue) {
    {
        const std::lock_guard guard(lock_);
        queue.push_back(std::move(work));
    }
    wake_.notify_one();
}

void WorkerThread::Loop() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock guard(lock_);
            wake_.wait(guard, [this] { return stopping_ || !queue_.empty() || !spare_.empty(); });
            if (stopping_) return;
            auto& queue = queue_.empty() ? spare_ : queue_;
            work = std::move(queue.front());
            queue.pop_front();
        }
        // Runs with the lock released, so others can post meanwhile.
        work();
    }
}

} // namespace platform
