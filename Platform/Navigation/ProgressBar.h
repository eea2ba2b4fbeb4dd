#pragma once

#include "Platform/Animation/Tween.h"
#include "Platform/Scene/SceneEvent.h"

#include <string>
#include <vector>

namespace platform {

class Image;

/// A value between a minimum and a maximum, shown on target objects: an image is filled to the progress, and a text
/// shows `textFormat`.
class ProgressBar final : public Component {
public:
    std::vector<Ref<SceneObject>> targets;
    /// {0} is the progress from 0 to 1, {1} the value and {2} the maximum.
    std::string textFormat = "{0:P0}";
    /// Of an animated change, in real seconds; 0 makes every change instant.
    float duration = 0.3f;
    Ease ease = DefaultEase;
    /// Raised with the progress at every step.
    SceneEvent<float> onProgressChanged;

    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetMin(float min);
    void SetMax(float max);

    /// What the bar shows now, which trails the value last set while it animates.
    float Value() const { return Clamp(value_, min_, max_); }
    float Progress() const { return InverseLerp(min_, max_, value_); }

    /// Both keep within the range. A bar that is not live changes at once.
    void SetValue(float value, bool instantly = false);
    void SetProgress(float progress, bool instantly = false) { SetValue(Lerp(min_, max_, progress), instantly); }

    /// The first image among the targets.
    Ref<Image> TargetImage() const;

    /// Also "min", "max" and "value".
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override { Show(value_); }

private:
    void Show(float value);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    Tween animation_;
};

} // namespace platform
