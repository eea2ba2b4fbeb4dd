#pragma once

#include "_Core/Scripts/Monetization/Ads/Base/AdsNetwork.h"

namespace kessor::ads {

// Networks that the settings may name, but whose SDKs this build does not carry. They serve no format.

class CorvenAds final : public AdsNetwork {
public:
    explicit CorvenAds(const AdsNetworkConfig& config) : AdsNetwork(config, "kessor.ads.CorvenAds", "USE_CORVEN_ADS") {}
    void Init() override {}
};

class FBInstantAds final : public AdsNetwork {
public:
    explicit FBInstantAds(const AdsNetworkConfig& config)
        : AdsNetwork(config, "kessor.ads.FBInstantAds", "USE_FB_INSTANT_ADS") {}
    void Init() override {}
};

class JoliboxAds final : public AdsNetwork {
public:
    explicit JoliboxAds(const AdsNetworkConfig& config) : AdsNetwork(config, "kessor.ads.JoliboxAds", "USE_JOLIBOX") {}
    void Init() override { CompleteInit(); }
};

class AdsByGoogle final : public AdsNetwork {
public:
    explicit AdsByGoogle(const AdsNetworkConfig& config)
        : AdsNetwork(config, "kessor.ads.AdsByGoogle", "USE_ADSBYGOOGLE") {}
    void Init() override { CompleteInit(); }
};

} // namespace kessor::ads
