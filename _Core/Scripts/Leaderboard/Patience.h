#pragma once

#include "_Core/Scripts/Backend/Http/RestAPI.h"

namespace kessor {

/// The request's outcome, or an HttpError after a minute. The HTTP client has no time limit unless the game sets one,
/// and a screen must not wait for ever.
template <class T>
Task<T> WithinPatience(Task<T> request) {
    constexpr double patienceSeconds = 60;
    const TaskSource<> overdue;
    const auto timer = CallAfter(RealSeconds(patienceSeconds), NoOwner, [overdue] { overdue.SetResult(); });
    co_await platform::WhenAny(request, overdue.AsTask());
    timer.Cancel();
    if (!request.IsDone()) throw HttpError("The service did not answer");
    co_return request.Result();
}

} // namespace kessor
