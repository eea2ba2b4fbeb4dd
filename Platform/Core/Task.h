#pragma once

#include "Platform/Core/Ref.h"
#include "Platform/Core/Scheduler.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

template <class T>
class Task;

namespace detail {

/// The outcome of a task, shared by whoever produces it and all who wait for it.
class TaskOutcome {
public:
    ~TaskOutcome();

    bool IsDone() const { return done_; }
    bool HasFailed() const { return static_cast<bool>(error_); }
    void WhenDone(std::function<void()> continuation);
    void Finish(std::exception_ptr error);
    void ThrowIfFailed();

private:
    std::vector<std::function<void()>> continuations_;
    std::exception_ptr error_;
    bool done_ = false;
    bool errorSeen_ = false;
};

template <class T>
struct TaskState : TaskOutcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// What the promises of tasks and routines share: the tie to the object whose member the coroutine is, and the things
/// that it can wait for. It is resumed only through Wake, which ends it instead when that object is gone.
class CoroutineFrame : public Tracked {
public:
    CoroutineFrame() = default;

    template <class Self, class... Rest>
    explicit CoroutineFrame(Self& self, Rest&...) {
        if constexpr (std::derived_from<Self, Tracked>) self_ = Owner(&self);
        if constexpr (requires { self.weak_from_this(); }) keptAlive_ = self.weak_from_this().lock();
    }

    struct WaitAwaiter {
        CoroutineFrame& frame;
        Wait wait;

        bool await_ready() const { return wait.condition && wait.condition(); }
        void await_suspend(std::coroutine_handle<>) { frame.WakeAfter(std::move(wait)); }
        void await_resume() const { frame.CheckAfterWait(); }
    };

    template <class T>
    struct TaskAwaiter {
        CoroutineFrame& frame;
        Task<T> task;

        bool await_ready() const { return task.IsDone(); }
        void await_suspend(std::coroutine_handle<>) { task.WhenDone(frame, frame.Waker()); }
        T await_resume() const { return task.Result(); }
    };

    WaitAwaiter await_transform(Wait wait) { return {*this, std::move(wait)}; }

    template <class T>
    TaskAwaiter<T> await_transform(Task<T> task) {
        return {*this, std::move(task)};
    }

    /// Anything with an `AsTask()` can be awaited too.
    template <class Source>
        requires requires(Source& source) { source.AsTask(); }
    auto await_transform(Source&& source) {
        return await_transform(source.AsTask());
    }

protected:
    bool SelfIsAlive() const { return self_.IsAlive(); }
    std::shared_ptr<const void> ReleaseSelf() { return std::move(keptAlive_); }
    virtual void Wake() = 0;

private:
    std::function<void()> Waker();
    void WakeAfter(Wait wait);
    void CheckAfterWait();

    Owner self_ = NoOwner;
    std::shared_ptr<const void> keptAlive_;
    std::exception_ptr conditionError_;
};

class TaskFrame : public CoroutineFrame {
public:
    template <class... Arguments>
    explicit TaskFrame(Arguments&... arguments) : CoroutineFrame(arguments...) {}
    ~TaskFrame() override;

    struct FinalAwaiter : std::suspend_always {
        TaskFrame& frame;
        void await_suspend(std::coroutine_handle<>) const noexcept { frame.End(); }
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, *this}; }
    void unhandled_exception() { error_ = std::current_exception(); }

    /// Drops every unfinished task without resuming anything; for the end of the application.
    static void AbandonAll();

protected:
    void Begin(std::coroutine_handle<> handle, std::shared_ptr<TaskOutcome> outcome);
    TaskOutcome& Outcome() { return *outcome_; }

private:
    void Wake() override;
    void End() noexcept;

    std::coroutine_handle<> handle_;
    std::shared_ptr<TaskOutcome> outcome_;
    std::exception_ptr error_;
};

template <class T>
struct TaskReturn : TaskFrame {
    using TaskFrame::TaskFrame;
    void return_value(T value) { static_cast<TaskState<T>&>(Outcome()).value.emplace(std::move(value)); }
};

template <>
struct TaskReturn<void> : TaskFrame {
    using TaskFrame::TaskFrame;
    void return_void() const {}
};

} // namespace detail

/// The result of work that may finish later. A coroutine that returns one starts at once, finishes inline when
/// nothing makes it wait, and otherwise goes on from the main thread. Any number of callers may await it; a failure
/// that none of them sees is logged.
///
/// A member coroutine looks after its object. One owned by shared_ptr (through enable_shared_from_this) is kept alive;
/// if a Tracked one is destroyed, the task is not resumed and ends with Cancelled. Take arguments by value, and never
/// make a capturing lambda a coroutine.
template <class T = void>
class Task {
public:
    struct promise_type : detail::TaskReturn<T> {
        template <class... Arguments>
        explicit promise_type(Arguments&... arguments) : detail::TaskReturn<T>(arguments...) {}

        Task get_return_object() {
            Task task(std::make_shared<detail::TaskState<T>>());
            this->Begin(std::coroutine_handle<promise_type>::from_promise(*this), task.state_);
            return task;
        }
    };

    bool IsDone() const { return state_->IsDone(); }
    bool HasFailed() const { return state_->HasFailed(); }

    /// The value of a finished task. Raises the task's error if it failed, and InvalidOperationError if it still runs.
    T Result() const {
        state_->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>) return Deref(state_->value);
    }

    /// Calls back when the task ends either way, at once if it has.
    void WhenDone(Owner owner, std::function<void()> callback) const {
        state_->WhenDone([owner, callback = std::move(callback)] {
            if (owner.IsAlive()) callback();
        });
    }

private:
    template <class>
    friend class TaskSource;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> state_;
};

/// The producing end of a task that is finished by hand. Copies share the task. The first outcome counts, and those
/// who wait go on inside the call that sets it, in the order they began to wait. Main thread only.
template <class T = void>
class TaskSource {
public:
    Task<T> AsTask() const { return Task<T>(state_); }
    bool IsDone() const { return state_->IsDone(); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (IsDone()) return;
        const auto state = state_; // a waiter may destroy this source
        state->value.emplace(std::forward<Value>(value)...);
        state->Finish(nullptr);
    }

    void SetError(std::exception_ptr error) const {
        if (!IsDone()) std::shared_ptr(state_)->Finish(std::move(error));
    }

    template <std::derived_from<std::exception> Failure>
    void SetError(const Failure& error) const {
        SetError(std::make_exception_ptr(error));
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

Task<> CompletedTask();

template <class T>
Task<T> CompletedTask(T value) {
    co_return value;
}

/// A wait as a task, for racing it against another.
Task<> Delay(Wait wait);

/// Ends when all have ended, with the error of the first in the list that failed.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Ends with the position of the first task to end, whether or not it failed.
template <class... Values>
Task<int> WhenAny(const Task<Values>&... tasks) {
    const TaskSource<int> first;
    int position = 0;
    (tasks.WhenDone(NoOwner, [first, index = position++] { first.SetResult(index); }), ...);
    return first.AsTask();
}

} // namespace platform
