#pragma once

#include "_Core/Scripts/Monetization/Ads/Base/AdsController.h"

#include <memory>
#include <set>

namespace kessor::ads {

/// Runs the ad that greets the player at a return to the game and, if so configured, at the launch. Other ads and the
/// store send the game to the background too, so each of them suspends it while it runs.
class AppOpenAdsController final : public AdsController {
public:
    explicit AppOpenAdsController(const BaseAdsSetting* adsSetting);
    ~AppOpenAdsController() override;

    void Init() override;
    void OnAllSet() override { appOpenAd = EnableLargestOrder(); }
    void ShowAds() override;
    /// False while suspended, and otherwise what was last set.
    bool Displayable() const override { return suspensions_.empty() && AdsController::Displayable(); }

    /// For a caller that switches the ads for a while: the first saves the switch, the second puts it back.
    void CacheDisplayableAndUseTempValue(bool tempValue);
    void RestoreDisplayable() { SetDisplayable(CachedDisplayable); }

    bool CachedDisplayable = false;
    /// The launch show is still to come.
    bool ShowAtLoaded = false;

private:
    enum class Suspension { Interstitial, Rewarded, Purchase, Restore };
    class PurchaseHandler;

    /// Whether it is still the UTC day on which this was first asked.
    static bool IsDayZero();
    /// Another ad covers the screen from its show to its hide, and each of the four starts the cooldown.
    void OnInterstitialAdsShow(AdsDisplayer&) { Suspend(Suspension::Interstitial, true); }
    void OnInterstitialAdsHide(AdsDisplayer&) { Suspend(Suspension::Interstitial, false); }
    void OnRewardedAdsShow(AdsDisplayer&) { Suspend(Suspension::Rewarded, true); }
    void OnRewardedAdsHide(AdsDisplayer&) { Suspend(Suspension::Rewarded, false); }
    void Suspend(Suspension suspension, bool suspended);
    bool MayShow() const { return Enabled() && Displayable() && _internalShowFlag; }
    void Present();
    void UpdateNextShowTime();
    void OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) override;
    void OnAdsHide(AdsDisplayer& displayer) override;

    AdsDisplayer* appOpenAd = nullptr;
    /// The end of the launch window, in game time.
    double showAtLoadedTimeout = 0;
    bool _internalShowFlag = false;
    bool _firstLaunch = false;
    DateTime nextShowTime = DateTime::Now();
    std::set<Suspension> suspensions_;
    std::unique_ptr<PurchaseHandler> purchaseHandler_;
};

} // namespace kessor::ads
