#include "Platform/Core/Log.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Errors.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace platform::Log {
namespace {

struct State {
    std::recursive_mutex lock;
    LogSink sink;
    std::atomic<bool> enabled = true;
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
    return state->enabled;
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
    if (!IsCancellation(error)) Error(MessageOf(error));
}

} // namespace platform::Log
