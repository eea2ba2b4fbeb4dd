#pragma once

#include "_Core/Scripts/Monetization/Ads/Base/AdsDisplayer.h"

#include <string>
#include <vector>

namespace kessor::ads {

/// Runs one ad format: it decides whether a request may show an ad, picks the displayer, and hears from all of them.
/// At the start-up it gets Init, when all controllers exist, then its displayers, then OnAllSet.
class AdsController : public platform::Tracked {
public:
    using AdsControllerEvent = Event<AdsDisplayer&>;

    /// A format may be without a setting.
    AdsController(AdsType type, const BaseAdsSetting* adsSetting) : type_(type), adsSetting_(adsSetting) {}

    AdsType Type() const { return type_; }
    const BaseAdsSetting* AdsSetting() const { return adsSetting_; }

    virtual void Init() {}
    /// Those of equal order stay in the order they came in.
    virtual void AddDisplayer(AdsDisplayer& displayer);
    virtual void OnAllSet() {}

    virtual void LoadAds() {}
    virtual void ShowAds() = 0;
    virtual void HideAds() {}

    /// The waterfall: the displayer of the lowest order that has an ad, or null.
    AdsDisplayer* AvailableDisplayer() const;
    AdsDisplayer* FindAdDisplayer(AdsNetworkID networkId) const;
    bool AdsAvailable() const { return AvailableDisplayer() != nullptr; }
    virtual Vec2 DisplaySize() const { return {}; }
    /// For the banner, a request that still waits for an ad counts too.
    bool IsShowing() const { return isShowing; }

    /// The format's own switch.
    virtual bool Displayable() const { return displayable_; }
    void SetDisplayable(bool displayable) { displayable_ = displayable; }
    /// The level gate.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    /// Of the current request; empty for none.
    std::string AdsPlacementName;
    AdsControllerEvent onAdsShow;
    AdsControllerEvent onAdsHide;

protected:
    /// These two notify the format's observers.
    virtual void OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo);
    virtual void OnAdsShow(AdsDisplayer& displayer);
    virtual void OnAdsShowFailed(AdsDisplayer&) {}
    virtual void OnAdsShowComplete(AdsDisplayer&) {}
    virtual void OnAdsClicked(AdsDisplayer&) {}
    virtual void OnAdsCancel(AdsDisplayer&) {}
    virtual void OnAdsHide(AdsDisplayer&) {}
    virtual void OnAdsLoadFailed(AdsDisplayer&, int /*code*/, const std::string& /*message*/) {}

    /// For the formats without a waterfall: switches on the first displayer of the largest order, if there is one.
    AdsDisplayer* EnableLargestOrder();

    std::vector<AdsDisplayer*> displayers;
    bool isShowing = false;

private:
    AdsType type_;
    const BaseAdsSetting* adsSetting_;
    bool displayable_ = true;
    bool enabled_ = true;
};

} // namespace kessor::ads
