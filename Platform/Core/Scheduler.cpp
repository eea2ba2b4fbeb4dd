/*
 * Holds back callbacks until a wait is over, and passes work from other threads to the main one.
 * CallAfter appends to a list that Run walks, once for calls due during the frame and once for
 * those at its end; finished, cancelled and ownerless calls are then swept out. Posted work has a
 * separate queue, the one part guarded by a lock.
 */
#include "Platform/Core/Scheduler.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Keeps a wait of a whole number of frames from slipping by one through rounding.
constexpr double timeTolerance = 1e-5;

struct Call {
    std::uint64_t id;
    Wait wait;
    double start;
    std::int64_t startFrame;
    Owner owner;
    std::function<void()> callback;
    bool over = false;

    bool IsPending() const { return !over && owner.IsAlive(); }

    bool IsDue() const {
        if (wait.kind == Wait::Kind::EndOfFrame) return true;
        // Even a zero wait, or a condition that already holds, is put off to a later frame.
        if (Time::FrameCount() == startFrame) return false;
        switch (wait.kind) {
        // With the tolerance, a wait of 1 second is over at 0.999995 elapsed.
        case Wait::Kind::GameTime: return Time::Game() - start + timeTolerance >= wait.amount;
        case Wait::Kind::RealTime: return Time::RealAtFrameStart() - start + timeTolerance >= wait.amount;
        case Wait::Kind::Frames: return static_cast<double>(Time::FrameCount() - startFrame) >= wait.amount;
        default: return wait.condition();
        }
    }
};

struct Calls {
    std::deque<Call> list; // by rising id; appending leaves the one being run in place
    std::uint64_t lastId = 0;

    // The binary search relies on ids rising along the list. Ids start at 1, so a default
    // ScheduledCall with id 0 finds nothing.
    Call* Find(std::uint64_t id) {
        const auto at = std::ranges::lower_bound(list, id, {}, &Call::id);
        return at != list.end() && at->id == id ? &*at : nullptr;
    }
};

struct Posted {
    std::mutex lock;
    std::vector<std::function<void()>> work;

    // Empties the queue under the lock but lets the caller run the work outside it, so that work
    // can itself post more, which stays for the next Take.
    std::vector<std::function<void()>> Take() {
        const std::lock_guard guard(lock);
        return std::exchange(work, {});
    }
};

AppStatic<Calls> calls;
AppStatic<Posted> posted;

void RunIfDue(Call& call) {
    try {
        if (!call.IsDue()) return;
        // Marked before the callback runs, so that the call no longer reads as pending from inside
        // it.
        call.over = true;
        call.callback();
    } catch (...) {
        // Also ends a call whose condition threw; otherwise it would be asked, and fail, again.
        call.over = true;
        Log::Failure(std::current_exception());
    }
}

void Run(bool endOfFrame) {
    std::deque<Call>& list = calls->list;
    // The count is fixed up front, so calls added by a callback wait for a later Run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Call& call = list[i];
        if (call.IsPending() && (call.wait.kind == Wait::Kind::EndOfFrame) == endOfFrame) RunIfDue(call);
    }
    // What a callback captured may schedule or cancel as it dies, so it goes before the list is compacted.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].IsPending()) continue;
        list[i].over = true;
        // The entry is emptied before the captured objects die, so their destructors meet a
        // consistent list.
        std::exchange(list[i].callback, {});
        std::exchange(list[i].wait.condition, {});
    }
    // A call cancelled by one of those destructors after the sweep passed it still holds its
    // callback, so it stays until the next Run.
    std::erase_if(list, [](const Call& call) { return call.over && !call.callback; });
}

} // namespace

bool ScheduledCall::IsPending() const {
    const Call* call = calls->Find(id_);
    return call && call->IsPending();
}

void ScheduledCall::Cancel() const {
    if (Call* call = calls->Find(id_)) call->over = true;
}

ScheduledCall CallAfter(Wait wait, Owner owner, std::function<void()> callback) {
    // Real time starts from the moment of asking, though IsDue compares it with the time at the
    // start of a frame.
    const double start = wait.kind == Wait::Kind::RealTime ? Time::Real() : Time::Game();
    calls->list.push_back({++calls->lastId, std::move(wait), start, Time::FrameCount(), owner, std::move(callback)});
    return ScheduledCall(calls->lastId);
}

void PostToMainThread(std::function<void()> work) {
    const std::lock_guard guard(posted->lock);
    posted->work.push_back(std::move(work));
}

namespace Scheduler {

void RunPosted() {
    for (const auto& work : posted->Take()) Guarded(work);
}

void RunDue() {
    Run(false);
}

void RunEndOfFrame() {
    Run(true);
}

bool HasFrameWork() {
    {
        const std::lock_guard guard(posted->lock);
        if (!posted->work.empty()) return true;
    }
    return std::ranges::any_of(
        calls->list, [](const Call& call) { return call.wait.kind == Wait::Kind::Frames && call.IsPending(); });
}

// The list is already empty when the old callbacks are destroyed. The id counter is kept, so an
// old ScheduledCall cannot match a new call.
void Clear() {
    posted->Take();
    std::exchange(calls->list, {});
}

} // namespace Scheduler
} // namespace platform
