#pragma once

#include "_Core/Scripts/UI/Helper/Elements.h"

namespace kessor {

/// Counts real seconds down on a label, at the pace of the TickInterval on its object.
class UICountDownTime : public Component {
public:
    /// A duration of 0 or less is ignored, and a running count goes on.
    void StartWithDuration(float duration);
    float Seconds() const { return seconds; }
    /// Whole seconds, rounded half to even, as the hour format of Helper.
    virtual std::string ToTimeFormat(float remaining) const;

    void Describe(Fields& fields) override;

    /// Once per count, one tick after the one that reached zero.
    Event<> OnEndCountdown;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// What the label shows.
    virtual std::string TimeText(float remaining) const { return ToTimeFormat(remaining); }

    Ref<platform::Text> timeText;

private:
    void OnTick();

    bool counting = false;
    float seconds = 0;
};

/// A countdown with authored formats, which cuts the seconds instead of rounding them. In a format, runs of d, h, m
/// and s are fields of that width, and a backslash makes the next character literal.
class UICountDownTimeV2 final : public UICountDownTime {
public:
    void Describe(Fields& fields) override;

    std::string daysFormat = R"(d\d\ hh\:mm\:ss)";
    std::string hoursFormat = R"(hh\:mm)";
    std::string minutesFormat = R"(mm\:ss)";
    std::string secondsFormat = R"(mm\:ss)";

protected:
    std::string TimeText(float remaining) const override;
};

} // namespace kessor
