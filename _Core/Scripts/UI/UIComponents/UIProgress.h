#pragma once

#include "_Core/Scripts/Screens/BattlePass/UIBaseRewardNode.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

#include <cstdint>

/// A filled image with an optional label of its percentage.
class UIProgressBar : public Component {
public:
    /// At once. The label shows the argument even beyond 100%.
    void SetPercent(float fraction);
    /// From the last fraction set, on game time, ignoring `inverse`. A later call takes the bar over, but the callback
    /// still comes when this call's time is up.
    void SetPercent(float fraction, float animDuration, float delay = 0, Handler<> callback = {});
    float Percent() const { return percent; }
    void SetText(std::string_view text) { kessor::Elements::SetText(progressText, text); }

    void Describe(Fields& fields) override;

private:
    void Draw(float fill, float labelled);

    Ref<platform::Image> image;
    Ref<platform::Text> progressText;
    float percent = 0.5f;
    bool inverse = false;
    unsigned latestChange_ = 0;
};

/// Progress towards a requirement, as a text such as "3 / 10" and as a bar. Both are optional.
class UIProgress : public Component {
public:
    void SetProgress(std::int64_t progress, std::int64_t require, float duration = 0);
    void SetText(std::string_view content) { kessor::Elements::SetText(progressText, content); }

    void Describe(Fields& fields) override;

private:
    Ref<platform::Text> progressText;
    Ref<UIProgressBar> progressBar;
};

/// The reward slot of a progress track.
class UIProgressReward : public kessor::UIBaseRewardNode {};
