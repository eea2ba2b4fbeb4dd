/*
 * Turns a count of ticks since the start of year 1 into calendar fields and text, and back again.
 * Every constructor leaves the count between 0 and the last tick of year 9999, and the other
 * methods lean on that: with no negative counts, plain integer division rounds down to whole days,
 * seconds or milliseconds. The calendar itself comes from std::chrono, whose day numbers start at
 * 1970 and are shifted by a constant. Parse gathers the fields first and has Exists judge them
 * together before it builds a date.
 */
#include "Platform/Core/DateTime.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/Errors.h"

#include <algorithm>
#include <chrono>

namespace platform {
namespace {

constexpr std::int64_t daysBeforeUnixEpoch = 719'162;
constexpr std::int64_t unixEpochTicks = daysBeforeUnixEpoch * TimeSpan::TicksPerDay;
// The -1 makes this the last reading in range rather than the first one past it, so Latest() can
// return it.
constexpr std::int64_t latestTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

// Tick 0 gives day -719162 counted from 1970, which is 1 January of year 1. The time of day falls
// away in the division.
std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - daysBeforeUnixEpoch));
}

// The month is tested before DaysInMonth is called, which needs a valid one. The -1 that IsoReader
// gives for a missing field fails here as well.
bool Exists(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

/// Takes the pieces of an ISO 8601 text off its front.
struct IsoReader {
    std::string_view rest;

    bool Take(char c) {
        if (!rest.starts_with(c)) return false;
        rest.remove_prefix(1);
        return true;
    }

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    /// -1 when there are fewer digits.
    int Digits(int count) {
        // On failure the digits already read stay consumed, so a caller cannot go back and try
        // another form.
        int value = 0;
        for (; count > 0; --count, rest.remove_prefix(1)) {
            if (!AtDigit()) return -1;
            value = value * 10 + (rest.front() - '0');
        }
        return value;
    }

    int Field(char separator) { return Take(separator) ? Digits(2) : -1; }
};

} // namespace

DateTime::DateTime(std::int64_t ticks) : ticks_(std::clamp<std::int64_t>(ticks, 0, latestTicks)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // This must come first, because the conversion to sys_days does not reject a day such as 30
    // February.
    if (!Exists(year, month, day, hour, minute, second)) throw OutOfRangeError("No such date or time of day");
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    ticks_ = unixEpochTicks + date.time_since_epoch().count() * TimeSpan::TicksPerDay +
             ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::Latest() {
    return DateTime(latestTicks);
}

DateTime DateTime::UnixEpoch() {
    return DateTime(unixEpochTicks);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    // A huge count saturates in the product and again in the sum, and the constructor then clamps
    // it, so the result is Earliest() or Latest() rather than a wrapped date.
    return UnixEpoch() + TimeSpan(SaturatingMultiply(milliseconds, TimeSpan::TicksPerMillisecond));
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    return Time::Source().UtcNow();
}

DateTime DateTime::ToLocal() const {
    return *this + Time::Source().UtcOffsetAt(*this);
}

DateTime DateTime::ToUtc() const {
    const Clock& clock = Time::Source();
    // The clock wants a UTC reading but this one is local, so the inner call makes a first guess
    // and the outer one asks again there. Say the offset goes from +1 to +2 hours at 01:00 UTC:
    // local 01:30 first gets +2, which leads to 23:30 the day before, where the offset is +1, and
    // so to 00:30 UTC.
    return *this - clock.UtcOffsetAt(*this - clock.UtcOffsetAt(*this));
}

std::int64_t DateTime::UnixMilliseconds() const {
    // Each side is divided on its own so that times before 1970 round down: one tick before the
    // epoch gives -1, where dividing the difference would give 0.
    return ticks_ / TimeSpan::TicksPerMillisecond - unixEpochTicks / TimeSpan::TicksPerMillisecond;
}

std::int64_t DateTime::UnixSeconds() const {
    return ticks_ / TimeSpan::TicksPerSecond - unixEpochTicks / TimeSpan::TicksPerSecond;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

DateTime DateTime::AddMonths(int count) const {
    // Counts months from zero in 64 bits, so no count can overflow. 31 January 2024 plus one month
    // is 24289, which splits into year 2024 and remainder 1, February, where the day is cut to 29.
    const std::int64_t months = std::int64_t{Year()} * 12 + Month() - 1 + count;
    if (months / 12 < 1) return Earliest();
    if (months / 12 > 9999) return Latest();
    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view format) const {
    std::string text;
    while (!format.empty()) {
        // A run that reaches the end of the format finds no other character, and the minimum turns
        // that npos into the remaining length.
        const std::size_t width = std::min(format.size(), format.find_first_not_of(format.front()));
        const auto field = [&](int value) { text += FormatValue(value, std::string(width, '0')); };
        switch (format.front()) {
        case 'y': field(width <= 2 ? Year() % 100 : Year()); break;
        case 'M': field(Month()); break;
        case 'd': field(Day()); break;
        case 'H': field(Hour()); break;
        case 'm': field(Minute()); break;
        case 's': field(Second()); break;
        // Cuts rather than rounds: 1234567 ticks under "fff" give "123". A run longer than seven
        // still gives seven digits.
        case 'f': text += FormatValue(ticks_ % TimeSpan::TicksPerSecond, "D7").substr(0, width); break;
        default: text += format.substr(0, width);
        }
        format.remove_prefix(width);
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    IsoReader reader{text};
    // Failed fields are not checked one by one: their -1 is carried down to Exists at the end.
    const int year = reader.Digits(4);
    const int month = reader.Field('-');
    const int day = reader.Field('-');
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t extraTicks = 0;
    if (reader.Take('T') || reader.Take(' ')) {
        hour = reader.Digits(2);
        minute = reader.Field(':');
        if (reader.Take(':')) second = reader.Digits(2);
        if (reader.Take('.')) {
            // ".25" adds 2 * 1000000 + 5 * 100000 ticks. After seven digits the unit is 0, so
            // further digits are read but add nothing.
            for (std::int64_t unit = TimeSpan::TicksPerSecond / 10; reader.AtDigit(); unit /= 10) {
                extraTicks += reader.Digits(1) * unit;
            }
        }
        if (const int sign = reader.Take('+') ? 1 : reader.Take('-') ? -1 : 0) {
            const int offsetHours = reader.Digits(2);
            reader.Take(':');
            const int offsetMinutes = reader.Digits(2);
            // Exists never sees the offset, so its missing digits have to be caught here.
            if (offsetHours < 0 || offsetMinutes < 0) return std::nullopt;
            // A reading ahead of UTC is moved back: 12:00+02:00 becomes 10:00.
            extraTicks -= TimeSpan::TicksPerMinute * sign * (offsetHours * 60 + offsetMinutes);
        } else {
            reader.Take('Z');
        }
    }
    if (!reader.rest.empty() || !Exists(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second) + TimeSpan(extraTicks);
}

} // namespace platform
