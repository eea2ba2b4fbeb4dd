#pragma once

#include "Platform/Animation/Tween.h"
#include "_Core/Scripts/Definitions/ConsumedRewards.h"
#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/Foundation/Range.h"

#include <optional>

namespace platform {
class Image;
class ProgressBar;
class Text;
} // namespace platform

namespace kessor {

class StatProgressGroup;
class StatProgressGroupDetail;
class UIRewardDetail;

/// The bar of a level: the progress within it, a line for each linked milestone on the way, and the next reward.
class UIUserProgressor : public Component, public IObserver {
public:
    UserStatId stat = -1;
    Ref<platform::Text> target;
    /// The terms around the level's number.
    std::string prefix;
    std::string suffix;
    bool autoUpdate = false;
    Ref<platform::ProgressBar> progressor;
    /// Holds one line, from which the others are copied.
    Ref<RectTransform> lineContainer;
    Ref<RectTransform> cursor;
    Ref<platform::Image> targetImage;
    Ref<UIRewardDetail> rewards;
    Ref<platform::ProgressBar> bufferProgressor;

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void UpdateProgress();

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;

private:
    void UpdateAccumulatedProgress();
    void StartLevel(bool fromBelow);
    void UpdateLines();
    void SetTargetText(const std::string& text);
    void UpdateReward();
    int ShownProgress() const;

    const StatProgressGroupDetail* progressGroup = nullptr;
    int lastValue = 0;
    bool useBuffer = false;
    int bufferStat = -1;
};

/// The bar of a stat that loops through equal steps. It fills and starts over with each, and can claim what fell due.
class UIHiddenRewardProgressor : public Component, public IObserver {
public:
    UserStatId stat = -1;
    Ref<platform::Text> progressText;
    Ref<platform::ProgressBar> progressor;
    bool autoClaim = false;
    float progressDuration = 0.5f;
    /// Counts from the start of the step.
    bool useRatioDisplay = false;
    SceneEvent<const ConsumedRewards&> onClaimReward;

    void SetStat(UserStatId statId);
    void OnNotify(IObservable&, const Scopes&) override { UpdateProgress(); }
    virtual void UpdateProgress();
    /// Everything due on the free track. None when nothing is.
    virtual std::optional<ConsumedRewards> ClaimRewards();

    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    virtual void SetRange(platform::ProgressBar& bar, Range range, int value);
    virtual void SetProgressText(Range range, int value);

    std::shared_ptr<StatProgressGroup> ProgressGroup;
    const StatProgressGroupDetail* ProgressGroupDetail = nullptr;

private:
    void ShowCurrentStep();

    int lastValue = 0;
    platform::Tween counting_;
};

} // namespace kessor
