#pragma once

#include "Platform/Core/Errors.h"
#include "Platform/Core/Task.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace platform {

class RoutineRun;

/// A coroutine that is stepped by frames and can be stopped. It does nothing until it is given to
/// Component::StartRoutine or awaited by another routine; then its first step runs at once. It may await a Wait, a
/// Task or another Routine. An error ends it and is logged.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class RoutineRun;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

class Routine::promise_type : public detail::CoroutineFrame {
public:
    template <class... Arguments>
    explicit promise_type(Arguments&... arguments) : CoroutineFrame(arguments...) {}

    struct InnerAwaiter : std::suspend_always {
        Routine inner;
        std::coroutine_handle<> await_suspend(Handle outer) const;
        void await_resume() const;
    };

    struct FinalAwaiter : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle self) const noexcept;
    };

    using CoroutineFrame::await_transform;
    InnerAwaiter await_transform(Routine inner) { return {{}, std::move(inner)}; }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error_ = std::current_exception(); }

private:
    friend class RoutineRun;
    void Wake() override;

    RoutineRun* run_ = nullptr;
    Handle outer_;
    std::exception_ptr error_;
};

/// One started routine, with the routines that it awaits. Its host keeps it; others hold a RoutineHandle.
class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    /// Rewords a reference that failed in the routine, for a host that can tell where it was held.
    using Explainer = std::function<std::string(const NullReferenceError&)>;

    explicit RoutineRun(Routine routine, Explainer explain = {});

    void Start();
    /// A routine that stops itself runs on to its next wait and ends there.
    void Stop();
    bool IsRunning() const { return !stopped_; }

private:
    friend class Routine::promise_type;
    void Step(Routine::Handle innermost);
    std::exception_ptr Explained(const std::exception_ptr& error) const;

    Routine routine_;
    Explainer explain_;
    bool stepping_ = false;
    bool stopped_ = false;
};

/// Names a started routine. An empty handle, or one whose routine has ended, stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineRun>& run) : run_(run) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

} // namespace platform
