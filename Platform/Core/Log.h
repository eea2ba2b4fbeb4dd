#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace platform {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// The application's log. Any thread may write; the sink sees one line at a time. A lone text is written as it is,
/// and with arguments it is a fmt pattern.
namespace Log {

/// Without a sink, warnings and errors go to the standard error stream.
void SetSink(LogSink sink);

/// Switching the log off silences everything but errors.
void SetEnabled(bool enabled);
bool IsEnabled();
/// Keeps the log on whatever SetEnabled is told later, as a developer asks for it from the command line.
void KeepEnabled();
bool IsKeptEnabled();

void Write(LogLevel level, std::string_view text);

/// Writes a caught error's message as an error. Cancellations are not errors and write nothing.
void Failure(const std::exception_ptr& error);
/// The same for what escapes a hook of the frame loop, which may fail in every frame: the same message again within a
/// second of the frame clock is only counted, and the count goes with the next one written.
void HookFailure(const std::exception_ptr& error);

/// Shown every failure before it is written, cancellations aside, including those that are only counted.
void SetFailureWatch(std::function<void(const std::exception_ptr&)> watch);

inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    if (IsEnabled()) Info(fmt::format(pattern, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    if (IsEnabled()) Warning(fmt::format(pattern, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Error(fmt::format(pattern, first, rest...));
}

} // namespace Log

/// Runs a callback on behalf of the frame loop: whatever escapes it is logged, and the caller goes on.
template <class Callable>
void Guarded(Callable&& callable) noexcept {
    try {
        std::forward<Callable>(callable)();
    } catch (...) {
        Log::Failure(std::current_exception());
    }
}

} // namespace platform
