/*
 * Holds a value and pushes it to the target images and texts. SetValue either shows the new value
 * at once or starts a tween that calls Show at each step, and Show stores the step, updates the
 * targets and raises the event.
 */
#include "Platform/Navigation/ProgressBar.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Scene/ContentCheck.h"

namespace platform {

void ProgressBar::SetMin(float min) {
    min_ = min;
    Show(value_);
}

// The stored value is not cut to the new range, only clamped when read: a value of 5 shows as 3
// under a maximum of 3, and as 5 again once the maximum is 10.
void ProgressBar::SetMax(float max) {
    max_ = max;
    Show(value_);
}

void ProgressBar::SetValue(float value, bool instantly) {
    value = Clamp(value, min_, max_);
    // A tween left running would overwrite the new value at its next step.
    animation_.Kill();
    if (instantly || duration <= 0 || !IsLive()) return Show(value);
    // Sets out from what the bar shows now, so a change in mid-animation does not jump.
    animation_ = Tweens::Value(this, Value(), value, duration, [this](float step) { Show(step); });
    animation_.SetEase(ease).UseRealTime();
}

Ref<Image> ProgressBar::TargetImage() const {
    for (const auto& target : targets) {
        if (const auto image = target ? target->Get<Image>() : nullptr) return image;
    }
    return {};
}

void ProgressBar::Show(float value) {
    value_ = value;
    for (const auto& target : targets) {
        if (!target) continue;
        if (const auto image = target->Get<Image>()) image->SetFillAmount(Progress());
        // With a range of 0 to 200 and a value of 50, the pattern gets 0.25, 50 and 200.
        if (const auto text = target->Get<Text>()) text->SetText(FormatPattern(textFormat, Progress(), Value(), max_));
    }
    onProgressChanged.Raise(Progress());
}

void ProgressBar::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("targets", targets);
    fields("textFormat", textFormat);
    RequireValuesFor(fields, "textFormat", textFormat, 3); // the fraction, the value and the most
    fields("duration", duration);
    fields("ease", ease);
    fields("min", min_);
    fields("max", max_);
    fields("value", value_);
    fields("onProgressChanged", onProgressChanged);
    fields.Operation("SetValue", this, &ProgressBar::SetValue);
    fields.Operation("SetProgress", this, &ProgressBar::SetProgress);
}

} // namespace platform
