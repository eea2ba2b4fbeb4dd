/*
 * Passes log lines to one sink, or to the standard error stream while there is none. Everything
 * written ends in Write, which holds the state's lock while the sink runs, so lines from different
 * threads do not mix. Failure and HookFailure first drop cancellations, then show the error to the
 * watch, then write its message; HookFailure also holds back quick repeats.
 */
#include "Platform/Core/Log.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Errors.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace platform::Log {
namespace {

// How often one failure was raised since it was last written.
struct Repeats {
    double writtenAt = 0;
    int unwritten = 0;
};

constexpr double repeatInterval = 1;
// Messages that differ every time, such as those with a count in them, must not pile up.
constexpr std::size_t mostRepeatsKept = 64;

struct State {
    // Recursive because Failure and HookFailure still hold it when Error locks it again in Write.
    std::recursive_mutex lock;
    LogSink sink;
    // Both switches are atomic since IsEnabled reads them without the lock.
    std::atomic<bool> enabled = true;
    std::atomic<bool> keptEnabled = false;
    std::function<void(const std::exception_ptr&)> failureWatch;
    std::map<std::string, Repeats, std::less<>> repeats;
};

AppStatic<State> state;

} // namespace

void SetSink(LogSink sink) {
    const std::lock_guard guard(state->lock);
    state->sink = std::move(sink);
}

void SetEnabled(bool enabled) {
    state->enabled = enabled;
}

bool IsEnabled() {
    return state->enabled || state->keptEnabled;
}

void KeepEnabled() {
    state->keptEnabled = true;
}

bool IsKeptEnabled() {
    return state->keptEnabled;
}

void Write(LogLevel level, std::string_view text) {
    if (level != LogLevel::Error && !IsEnabled()) return;
    const std::lock_guard guard(state->lock);
    if (state->sink) {
        state->sink(level, text);
    } else if (level != LogLevel::Info) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
}

void Failure(const std::exception_ptr& error) {
    if (IsCancellation(error)) return;
    const std::lock_guard guard(state->lock);
    if (state->failureWatch) state->failureWatch(error);
    Error(MessageOf(error));
}

void HookFailure(const std::exception_ptr& error) {
    if (IsCancellation(error)) return;
    const std::lock_guard guard(state->lock);
    if (state->failureWatch) state->failureWatch(error);

    std::string message = MessageOf(error);
    const double now = Time::RealAtFrameStart();
    auto& repeats = state->repeats;
    // Written at 10.0, a message that returns at 10.2 and 10.9 is only counted; at 11.0 it is
    // written again with "(and 2 more times ...)". The suffix is added after the look-up, so the
    // key stays the plain message.
    if (const auto seen = repeats.find(message); seen != repeats.end()) {
        if (now - seen->second.writtenAt < repeatInterval) {
            ++seen->second.unwritten;
            return;
        }
        const int unwritten = std::exchange(seen->second.unwritten, 0);
        seen->second.writtenAt = now;
        if (unwritten > 0) message += fmt::format(" (and {} more times since it was last written)", unwritten);
        return Error(message);
    }
    if (repeats.size() >= mostRepeatsKept) {
        std::erase_if(repeats, [now](const auto& entry) { return now - entry.second.writtenAt >= repeatInterval; });
    }
    // With the table still full of recent messages, a new one is written but not remembered.
    if (repeats.size() < mostRepeatsKept) repeats.emplace(message, Repeats{now, 0});
    Error(message);
}

void SetFailureWatch(std::function<void(const std::exception_ptr&)> watch) {
    const std::lock_guard guard(state->lock);
    state->failureWatch = std::move(watch);
}

} // namespace platform::Log
