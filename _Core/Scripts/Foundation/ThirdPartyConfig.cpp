/*
 * Ties each setting of the outside services to the name under which it is described.
 * ThirdPartyConfig lists whole groups as single fields, and SymbolDefined and FirbaseConfig list
 * their own members in turn. A member left out of these lists is unknown to whatever works through
 * Fields.
 */
#include "_Core/Scripts/Foundation/ThirdPartyConfig.h"

namespace kessor {

void SymbolDefined::Describe(Fields& fields) {
    fields("useGoogleMobileAds", useGoogleMobileAds);
    fields("useIronSrcAds", useIronSrcAds);
    fields("useEngineAds", useEngineAds);
    fields("useNativeAdmob", useNativeAdmob);
    fields("useAppFlyer", useAppFlyer);
    fields("useAdjust", useAdjust);
    fields("useMaxSDK", useMaxSDK);
    fields("useFacebookSDK", useFacebookSDK);
    fields("useFBInstant", useFBInstant);
    fields("useFBInstantAds", useFBInstantAds);
    fields("useJoliboxAds", useJoliboxAds);
    fields("useAdsByGoogle", useAdsByGoogle);
    fields("usePublisherSDK", usePublisherSDK);
    fields("useAmazonSDK", useAmazonSDK);
    fields("useGameAnalytic", useGameAnalytic);
    fields("isUseAmazonMediation", isUseAmazonMediation);
    fields("isUseGoogleMobileAdsMediation", isUseGoogleMobileAdsMediation);
}

void FirbaseConfig::Describe(Fields& fields) {
    fields("dynamicLinkDomain", dynamicLinkDomain);
    fields("dynamicLinkPrefix", dynamicLinkPrefix);
}

// The two defines share one type, so a flag added to SymbolDefined appears under both mobileDefine
// and webGLDefine.
void ThirdPartyConfig::Describe(Fields& fields) {
    fields("syncIds", syncIds);
    fields("mobileDefine", mobileDefine);
    fields("webGLDefine", webGLDefine);
    fields("trackingConfig", trackingConfig);
    fields("adsConfig", adsConfig);
    fields("pushNotiConfig", pushNotiConfig);
    fields("firbaseConfig", firbaseConfig);
}

} // namespace kessor
