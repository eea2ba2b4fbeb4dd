/*
 * Keeps one online flag current from two timers that LateFrame checks: a look at the device's
 * reachability, then, only if that passes, a web probe. Both end in HandleResult, which raises an
 * event when the flag flips. CheckInternet starts the same probe on demand and pushes back the
 * next timed one.
 */
#include "_Core/Scripts/Backend/Http/InternetConnectionWatcher.h"

#include "Platform/Net/WebRequest.h"

namespace kessor {
namespace {

// A server that asks us to slow down has evidently been reached.
constexpr int tooManyRequests = 429;

} // namespace

Task<bool> InternetConnectionWatcher::CheckInternet() {
    return Ins()->DoPing();
}

void InternetConnectionWatcher::Describe(Fields& fields) {
    SingletonMono::Describe(fields);
    fields("pingInterval", pingInterval);
    fields("checkReachableInterval", checkReachableInterval);
    fields("probeAddress", probeAddress);
}

void InternetConnectionWatcher::WhenCreated() {
    SingletonMono::WhenCreated();
    checkByPingTime = Time::Game();
    internetReachableCheckingTime = Time::Game();
}

void InternetConnectionWatcher::LateFrame() {
    if (*ShouldCheckInternet && !(*ShouldCheckInternet)()) return;
    if (CheckInternetReachable()) CheckByPing();
}

bool InternetConnectionWatcher::CheckInternetReachable() {
    if (internetReachableCheckingTime <= Time::Game()) {
        // A look at 10.0 with an interval of 2 makes the next one due at 12.0; frames in between
        // reuse wasReachable_.
        internetReachableCheckingTime = Time::Game() + checkReachableInterval;
        wasReachable_ = InternetReachable();
        HandleResult(wasReachable_);
    }
    return wasReachable_;
}

void InternetConnectionWatcher::CheckByPing() {
    if (checkByPingTime <= Time::Game()) DoPing();
}

Task<bool> InternetConnectionWatcher::DoPing() {
    // Set before the await, so the frames that pass while the request is under way don't each
    // start another.
    checkByPingTime = Time::Game() + pingInterval;
    const auto probe = platform::WebRequest::Get(probeAddress);
    co_await probe->Send();
    const bool online = probe->Result() == platform::WebResult::Success || probe->Status() == tooManyRequests;
    HandleResult(online);
    co_return online;
}

void InternetConnectionWatcher::HandleResult(bool haveInternet) {
    // The exchange stores the new answer and yields the old one. The flag starts true, so a first
    // success raises nothing.
    if (std::exchange(haveInternet_, haveInternet) == haveInternet) return;
    (haveInternet ? OnHaveConnection : OnNoConnection)->Raise();
}

} // namespace kessor
