#pragma once

#include "_Core/Scripts/Monetization/Ads/Classes/AdsType.h"
#include "_Core/Scripts/Monetization/Ads/UI/BaseAdsButton.h"

#include <string>

namespace kessor::ads {

/// A button for one of the two interstitial formats. It follows the format's availability, and never hides itself.
class BaseInterstitialButton : public BaseAdsButton {
public:
    virtual void UpdateAvailabilityAds(bool available) { ShowAvailability(available); }

protected:
    explicit BaseInterstitialButton(AdsType type) : type_(type) {}

    virtual void ShowAd(Handler<bool> onDone) = 0;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void RequestAd() override;
    void Refresh();

    AdsType type_;
};

class UIInterstitialButton : public BaseInterstitialButton {
public:
    UIInterstitialButton() : BaseInterstitialButton(AdsType::INTERSTITIAL) {}

    std::string adsPlacementName;

    void Describe(Fields& fields) override;

private:
    void ShowAd(Handler<bool> onDone) override;
};

/// A click that is refused raises nothing.
class UIRewardInterstitialButton : public BaseInterstitialButton {
public:
    UIRewardInterstitialButton() : BaseInterstitialButton(AdsType::RWD_INTER) {}

private:
    void ShowAd(Handler<bool> onDone) override;
};

/// A testing aid for formats that load manually. It labels its button by itself.
class UILoadAdButton final : public Component {
public:
    AdsType type = AdsType::BANNER;
    /// The one on the same object unless another is given.
    Ref<platform::ActionButton> button;

    void Describe(Fields& fields) override;
    /// For authoring tools: names the button after its format. A running game keeps the label that the scene gives.
    void OnValidate();

private:
    void FirstFrame() override;
    void Load() const;
};

} // namespace kessor::ads
