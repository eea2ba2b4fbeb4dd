#pragma once

#include "_Core/Scripts/Monetization/Ads/Base/AdsDisplayer.h"
#include "_Core/Scripts/Monetization/Ads/Classes/AdsValue.h"
#include "_Core/Scripts/Monetization/Ads/Classes/NativeAdsData.h"

namespace kessor::ads {

/// A displayer of native ads, which serves both sizes. A key is the number of a size, as text.
class NativeAdsDisplayer : public AdsDisplayer {
public:
    NativeAdsDisplayer(ads::AdsNetwork& network, DisplayConfig display)
        : AdsDisplayer(AdsType::NATIVE, network, std::move(display)) {}

    virtual bool IsAdsReady(const NativeAdsPlacementName& placementName, NativeAdsType adsType) const = 0;

    void Init() override;
    void Load() override {}
    virtual void Load(NativeAdsType) { adsReady[adsData.type] = true; }
    void Show() override { adsReady[adsData.type] = false; }
    void Hide() override { adsReady[adsData.type] = true; }

    /// The request that the next Show or Hide is about.
    NativeAdsData adsData;

protected:
    virtual void OnAdLoaded(const std::string& key);
    virtual void OnAdLoadedFailed(const std::string& key, const std::string& adPlacement);
    virtual void OnPaidEvent(const AdsValue&) {}

    OrderedMap<NativeAdsType, bool> adsReady{{NativeAdsType::SMALL, false}, {NativeAdsType::MEDIUM, false}};

private:
    void SetReady(const std::string& key, bool ready);
};

} // namespace kessor::ads
