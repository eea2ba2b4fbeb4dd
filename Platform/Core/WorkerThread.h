#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

/// A thread of its own that does work in the order given, such as decoding pictures. Work for its spare time, such as
/// what is read ahead, waits until nothing else does, so that what is needed now never queues behind it; once it is
/// needed now itself, it can be moved forward by the key it was given. The work must hold all that it uses. Destroying
/// the thread drops what has not begun, and waits for what has.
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
    auto RunInSpareTime(Work work, std::uint64_t key = 0) -> std::future<decltype(work())> {
        return Queue(std::move(work), spare_, key);
    }
    /// Puts the spare-time work given under that key, other than 0, which has not begun behind the work given to Run,
    /// as if it had been given to Run now.
    void Hurry(std::uint64_t key);

private:
    struct Job {
        std::uint64_t key = 0;
        std::function<void()> work;
    };

    template <class Work>
    auto Queue(Work work, std::deque<Job>& queue, std::uint64_t key = 0) -> std::future<decltype(work())> {
        auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = task->get_future();
        Post({key, [task] { (*task)(); }}, queue);
        return result;
    }
    void Post(Job job, std::deque<Job>& queue);
    void Loop();

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::deque<Job> spare_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace platform
