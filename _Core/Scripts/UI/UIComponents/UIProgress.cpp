/*
 * Draws progress as a filled image and a text. `UIProgress` writes the two numbers and hands their
 * quotient to its `UIProgressBar`, whose changes, immediate or animated, end in `Draw`.
 */
#include "_Core/Scripts/UI/UIComponents/UIProgress.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Numbers.h"

void UIProgressBar::SetPercent(float fraction) {
    ++latestChange_;
    percent = platform::Clamp01(fraction);
    // 1.3 fills the image and is labelled 130%. With `inverse`, 0.3 fills 0.7 of the image under
    // the label 30%.
    Draw(inverse && percent > 0 ? 1 - percent : percent, fraction);
}

void UIProgressBar::SetPercent(float fraction, float animDuration, float delay, Handler<> callback) {
    const float start = std::exchange(percent, platform::Clamp01(fraction));
    // Each call takes a new number, so the steps of an earlier animation stop drawing as soon as
    // another change has come.
    const auto step = [this, change = ++latestChange_](float value) {
        if (change == latestChange_) Draw(value, value);
    };
    platform::Tweens::Value(this, start, percent, animDuration, step)
        .SetEase(platform::DefaultEase)
        .SetDelay(delay)
        .OnComplete(std::move(callback));
}

void UIProgressBar::Draw(float fill, float labelled) {
    image->SetFillAmount(fill);
    SetText(platform::FormatValue(labelled * 100, "0") + "%");
}

void UIProgressBar::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("image", image);
    fields("progressText", progressText);
    fields("percent", percent);
    fields("inverse", inverse);
}

void UIProgress::SetProgress(std::int64_t progress, std::int64_t require, float duration) {
    SetText(std::to_string(progress) + " / " + std::to_string(require));
    if (!progressBar) return;
    // Avoids a division by 0: without a requirement the bar is full for a positive progress and
    // empty otherwise.
    const float withoutRequirement = progress > 0 ? 1 : 0;
    progressBar->SetPercent(
        require == 0 ? withoutRequirement : static_cast<float>(progress) / static_cast<float>(require), duration);
}

void UIProgress::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("progressText", progressText);
    fields("progressBar", progressBar);
}
