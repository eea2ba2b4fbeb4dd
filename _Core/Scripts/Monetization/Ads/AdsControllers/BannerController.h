#pragma once

#include "_Core/Scripts/Monetization/Ads/Base/AdsController.h"

namespace kessor::ads {

/// Runs the banner. A request without a banner waits for the first that loads, and a banner of a lower order takes over
/// from the one on show as soon as it has loaded.
class BannerController final : public AdsController {
public:
    explicit BannerController(const BaseAdsSetting* adsSetting) : AdsController(AdsType::BANNER, adsSetting) {}

    void Init() override;
    void ShowAds() override;
    /// Also withdraws a request that still waits.
    void HideAds() override;
    Vec2 DisplaySize() const override { return current ? current->Size() : Vec2(); }

private:
    void OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) override;
    void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) override;

    AdsDisplayer* current = nullptr;
};

} // namespace kessor::ads
