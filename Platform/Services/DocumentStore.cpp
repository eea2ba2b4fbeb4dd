/*
 * Wraps a moment's ticks in an object under one reserved key, and takes that key as the only mark
 * when reading back.
 */
#include "Platform/Services/DocumentStore.h"

namespace platform {

namespace {
constexpr const char* TimestampKey = "$utcTicks";
}

JsonValue ToTimestamp(DateTime utc) {
    JsonValue timestamp;
    timestamp.Set(TimestampKey, utc.Ticks());
    return timestamp;
}

std::optional<DateTime> FromTimestamp(const JsonValue& value) {
    // Other keys beside this one are ignored.
    const auto ticks = value[TimestampKey].TryLong();
    if (!ticks) return std::nullopt;
    return DateTime(*ticks);
}

} // namespace platform
