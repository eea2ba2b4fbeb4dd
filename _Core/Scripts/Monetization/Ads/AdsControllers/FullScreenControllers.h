#pragma once

#include "_Core/Scripts/Monetization/Ads/Base/AdsController.h"

namespace kessor::ads {

/// A format whose ad covers the screen from its request until the player closes it.
class BaseFullScreenController : public AdsController {
public:
    using AdsController::AdsController;

protected:
    /// False when no displayer has an ad.
    bool ShowFirstAvailable();
    void LoadEveryDisplayer();
    void OnAdsHide(AdsDisplayer& displayer) override;

private:
    AdsDisplayer* current = nullptr;
};

/// Runs interstitials. Each one that closes or fails starts a cooldown, and so does each rewarded ad; a new cooldown
/// replaces the running one, even if that was longer.
class InterstitialController final : public BaseFullScreenController {
public:
    explicit InterstitialController(const BaseAdsSetting* adsSetting)
        : BaseFullScreenController(AdsType::INTERSTITIAL, adsSetting) {}

    void Init() override;
    void LoadAds() override { LoadEveryDisplayer(); }
    /// Answers false when it refuses.
    void ShowAds() override;

    /// Set around one request, which then ignores the cooldown.
    bool forceShow = false;

private:
    void OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) override;
    void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) override;
    void OnAdsShow(AdsDisplayer& displayer) override;
    void OnAdsClicked(AdsDisplayer& displayer) override;
    void UpdateNextShowTime();
    void UpdateNextShowTimeAfterRewardedAds();

    DateTime nextShowTime = DateTime::Now();
};

/// Runs rewarded ads, which have a level gate but no cooldown.
class RewardAdsController final : public BaseFullScreenController {
public:
    explicit RewardAdsController(const BaseAdsSetting* adsSetting)
        : BaseFullScreenController(AdsType::REWARDED, adsSetting) {}

    void LoadAds() override { LoadEveryDisplayer(); }
    void ShowAds() override;

private:
    void OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) override;
    void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) override;
    void OnAdsShow(AdsDisplayer& displayer) override;
    void OnAdsClicked(AdsDisplayer& displayer) override;
    void OnAdsShowComplete(AdsDisplayer& displayer) override;
    void OnAdsCancel(AdsDisplayer& displayer) override;
};

/// Runs rewarded interstitials, which have neither settings nor a level gate.
class RewardInterController final : public BaseFullScreenController {
public:
    explicit RewardInterController(const BaseAdsSetting* adsSetting)
        : BaseFullScreenController(AdsType::RWD_INTER, adsSetting) {}

    void ShowAds() override;

private:
    void OnAdsShow(AdsDisplayer& displayer) override;
    void OnAdsShowComplete(AdsDisplayer& displayer) override;
    void OnAdsCancel(AdsDisplayer& displayer) override;
};

} // namespace kessor::ads
