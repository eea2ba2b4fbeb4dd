#pragma once

#include "_Core/Scripts/Backend/Device/PushNotificationConfig.h"
#include "_Core/Scripts/Foundation/SingletonScriptObject.h"
#include "_Core/Scripts/Monetization/Ads/AdsConfig.h"
#include "_Core/Scripts/Tracking/TrackingConfig.h"

#include <string>

namespace kessor {

/// Which optional integrations a build carries. It is for packaging, and is not read at run time.
struct SymbolDefined {
    bool useGoogleMobileAds = false;
    bool useIronSrcAds = false;
    bool useEngineAds = false;
    bool useNativeAdmob = false;
    bool useAppFlyer = false;
    bool useAdjust = false;
    bool useMaxSDK = false;
    bool useFacebookSDK = false;
    bool useFBInstant = false;
    bool useFBInstantAds = false;
    bool useJoliboxAds = false;
    bool useAdsByGoogle = false;
    bool usePublisherSDK = false;
    bool useAmazonSDK = false;
    bool useGameAnalytic = false;
    bool isUseAmazonMediation = false;
    bool isUseGoogleMobileAdsMediation = false;

    void Describe(Fields& fields);
};

/// Where the backend's dynamic links point.
struct FirbaseConfig {
    std::string dynamicLinkDomain;
    std::string dynamicLinkPrefix;

    void Describe(Fields& fields);
};

/// The settings of the outside services.
class ThirdPartyConfig final : public SingletonScriptObject<ThirdPartyConfig> {
public:
    bool syncIds = true;
    SymbolDefined mobileDefine;
    SymbolDefined webGLDefine;
    tracking::TrackingConfig trackingConfig;
    ads::AdsConfig adsConfig;
    PushNotificationConfig pushNotiConfig;
    FirbaseConfig firbaseConfig;

    void Describe(Fields& fields) override;
};

} // namespace kessor
