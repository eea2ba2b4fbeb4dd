#pragma once

#include "Platform/Core/Numbers.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A length of time in ticks of 100 ns. Sums and conversions saturate.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static TimeSpan FromMilliseconds(double count) { return Of(count, TicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return Of(count, TicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return Of(count, TicksPerMinute); }
    static TimeSpan FromHours(double count) { return Of(count, TicksPerHour); }
    static TimeSpan FromDays(double count) { return Of(count, TicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    /// The parts of "d.hh:mm:ss.fff", each with the sign of the whole.
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    double TotalDays() const { return In(TicksPerDay); }
    double TotalHours() const { return In(TicksPerHour); }
    double TotalMinutes() const { return In(TicksPerMinute); }
    double TotalSeconds() const { return In(TicksPerSecond); }
    double TotalMilliseconds() const { return In(TicksPerMillisecond); }

    TimeSpan operator-() const { return TimeSpan(SaturatingMultiply(ticks_, -1)); }
    TimeSpan operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks_, other.ticks_)); }
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan Of(double count, std::int64_t unit) {
        return TimeSpan(RoundToEven<std::int64_t>(count * static_cast<double>(unit)));
    }
    double In(std::int64_t unit) const { return static_cast<double>(ticks_) / static_cast<double>(unit); }

    std::int64_t ticks_ = 0;
};

/// A reading of a calendar and clock, in ticks of 100 ns since the start of year 1. It carries no time zone: whoever
/// holds one knows whether it is local or UTC. Arithmetic stops at the years 1 and 9999.
class DateTime {
public:
    /// The earliest date.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    /// Raises OutOfRangeError for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime Earliest() { return {}; }
    static DateTime Latest();
    static DateTime UnixEpoch();
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// From the application's clock.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    constexpr std::int64_t Ticks() const { return ticks_; }
    std::int64_t UnixMilliseconds() const;
    std::int64_t UnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    /// Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    static int DaysInMonth(int year, int month);

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;

    DateTime operator+(TimeSpan span) const { return DateTime(SaturatingAdd(ticks_, span.Ticks())); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    auto operator<=>(const DateTime&) const = default;

    /// Runs of y, M, d, H, m, s and f are fields of that width; everything else is copied.
    std::string ToString(std::string_view format = "yyyy-MM-dd HH:mm:ss") const;

    /// Reads ISO 8601: a date, optionally a time with a fraction, optionally "Z" or an offset, which is taken off.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    std::int64_t ticks_ = 0;
};

} // namespace platform
