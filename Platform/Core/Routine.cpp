/*
 * Drives a chain of nested coroutines as one run. Step resumes the innermost frame; an awaited
 * routine starts by direct transfer, and its end passes control, or its error, back to the routine
 * that awaited it. Wake re-enters Step when a wait is over, and the frames are destroyed once the
 * outermost is done or the run is stopped.
 */
#include "Platform/Core/Routine.h"

#include "Platform/Core/Log.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::promise_type::InnerAwaiter::await_suspend(Handle outer) const {
    // The inner frame needs the run before it starts, since its own waits wake through it.
    inner.handle_.promise().run_ = outer.promise().run_;
    inner.handle_.promise().outer_ = outer;
    return inner.handle_;
}

void Routine::promise_type::InnerAwaiter::await_resume() const {
    if (const auto& error = inner.handle_.promise().error_) std::rethrow_exception(error);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) const noexcept {
    const promise_type& promise = self.promise();
    // After a stop the outer routine must not continue, so control returns to Step, which destroys
    // the chain.
    if (promise.outer_ && promise.run_->IsRunning()) return promise.outer_;
    return std::noop_coroutine();
}

void Routine::promise_type::Wake() {
    run_->Step(Handle::from_promise(*this));
}

RoutineRun::RoutineRun(Routine routine, Explainer explain)
    : routine_(std::move(routine)), explain_(std::move(explain)) {
    routine_.handle_.promise().run_ = this;
}

void RoutineRun::Start() {
    Step(routine_.handle_);
}

void RoutineRun::Step(Routine::Handle innermost) {
    // The resumed code may drop the host's last reference to this run.
    const auto self = shared_from_this();
    // One dead object anywhere from the innermost frame outwards stops the whole chain.
    for (Routine::Handle frame = innermost; frame; frame = frame.promise().outer_) {
        if (!frame.promise().SelfIsAlive()) stopped_ = true;
    }
    if (!stopped_) {
        stepping_ = true;
        innermost.resume();
        stepping_ = false;
    }
    if (routine_.handle_.done()) {
        stopped_ = true;
        if (const auto& error = routine_.handle_.promise().error_) Log::Failure(Explained(error));
    }
    // Carries out a stop requested during the resume, now that the frame is suspended.
    if (stopped_) Stop();
}

std::exception_ptr RoutineRun::Explained(const std::exception_ptr& error) const {
    if (!explain_) return error;
    try {
        std::rethrow_exception(error);
    } catch (const NullReferenceError& failed) {
        try {
            return std::make_exception_ptr(NullReferenceError(explain_(failed)));
        } catch (...) {
            return error;
        }
    } catch (...) {
        return error;
    }
}

void RoutineRun::Stop() {
    stopped_ = true;
    // A running frame cannot be destroyed, so Step finishes the job later. Moving the routine out
    // first leaves the member empty while destructors in the frame run.
    if (!stepping_) const Routine ended = std::move(routine_);
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) run->Stop();
}

} // namespace platform
