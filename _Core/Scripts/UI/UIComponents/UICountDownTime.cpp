/*
 * Runs a countdown from the ticks of a TickInterval on the same object. A start sets the seconds
 * and the label, each tick takes off the elapsed time, and the tick after zero raises the end
 * event. `TimeText` decides how the rest is written, and the second class overrides it to apply
 * its own formats.
 */
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"

#include "Platform/Canvas/Text.h"
#include "_Core/Scripts/Foundation/Helper.h"
#include "_Core/Scripts/Foundation/TickInterval.h"

namespace kessor {

namespace {

// For 1 hour and 5 minutes `hh\:mm` gives 01:05: the run `hh` pads 1 to two digits, the backslash
// yields the colon, and `mm` pads 5. A wider value is not cut, so `d` prints 12 days in full.
std::string FormatSpan(TimeSpan span, std::string_view format) {
    const std::array values{span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
    std::string text;
    while (!format.empty()) {
        std::size_t length = 1;
        if (const auto field = std::string_view("dhms").find(format[0]); field != std::string_view::npos) {
            length = std::min(format.find_first_not_of(format[0]), format.size());
            text += fmt::format("{:0{}}", values[field], length);
        } else {
            if (format[0] == '\\' && format.size() > 1) length = 2;
            text += format[length - 1];
        }
        format.remove_prefix(length);
    }
    return text;
}

} // namespace

void UICountDownTime::StartWithDuration(float duration) {
    // Written this way, the test also turns away NaN.
    if (!(duration > 0)) return;
    counting = true;
    seconds = duration;
    Elements::SetText(timeText, TimeText(seconds));
    Object().GetOrAdd<TickInterval>()->Restart();
}

std::string UICountDownTime::ToTimeFormat(float remaining) const {
    return Helper::ToHourFormat(platform::RoundToEven(remaining));
}

void UICountDownTime::WhenEnabled() {
    Object().GetOrAdd<TickInterval>()->onTick.Add(this, &UICountDownTime::OnTick);
}

void UICountDownTime::WhenDisabled() {
    // Without its ticks the count stands still, and it goes on from the same rest when enabled
    // again.
    if (const auto ticker = Object().Get<TickInterval>()) ticker->onTick.Remove(this, &UICountDownTime::OnTick);
}

void UICountDownTime::OnTick() {
    if (seconds > 0) {
        seconds = std::max(0.0f, seconds - Object().Get<TickInterval>()->TimeEslaped());
        Elements::SetText(timeText, TimeText(seconds));
    } else if (std::exchange(counting, false)) {
        Elements::SetText(timeText, TimeText(0));
        // `counting` is cleared before the event is raised, so a handler can start the next count.
        OnEndCountdown.Raise();
    }
}

void UICountDownTime::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("timeText", timeText);
}

std::string UICountDownTimeV2::TimeText(float remaining) const {
    const TimeSpan span = TimeSpan::FromSeconds(remaining);
    if (span.Days() > 0) return FormatSpan(span, daysFormat);
    // With the default format 3700 seconds show as 01:01. Exactly 60 still takes the seconds
    // format.
    if (remaining >= 3600) return FormatSpan(span, hoursFormat);
    return FormatSpan(span, remaining > 60 ? minutesFormat : secondsFormat);
}

void UICountDownTimeV2::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("timeText", timeText);
    fields("daysFormat", daysFormat);
    fields("hoursFormat", hoursFormat);
    fields("minutesFormat", minutesFormat);
    fields("secondsFormat", secondsFormat);
}

} // namespace kessor
