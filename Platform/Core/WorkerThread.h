#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

/// A thread of its own that does work in the order given, such as decoding pictures. Work for its spare time, such as
/// what is read ahead, waits until no work given to Run is waiting, so that work given to Run queues behind none of
/// it but the piece under way. Spare-time work keeps its place once given, even if it is needed sooner later. The work
/// must hold all that it uses. Destroying the thread drops what has not begun, and waits for what has.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// Its result, or what it raised, arrives through the future.
    template <class Work>
    auto Run(Work work) -> std::future<decltype(work())> {
        return Queue(std::move(work), queue_);
    }
    /// The same, once no work given to Run is waiting.
    template <class Work>
    auto RunInSpareTime(Work work) -> std::future<decltype(work())> {
        return Queue(std::move(work), spare_);
    }

private:
    template <class Work>
    auto Queue(Work work, std::deque<std::function<void()>>& queue) -> std::future<decltype(work())> {
        auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = task->get_future();
        Post([task] { (*task)(); }, queue);
        return result;
    }
    void Post(std::function<void()> work, std::deque<std::function<void()>>& queue);
    void Loop();

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::deque<std::function<void()>> spare_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace platform
