/*
 * Maps the identifiers of networks and ad formats to newly built objects that the caller owns.
 * Both functions are plain switches that share one failure path.
 */
#include "_Core/Scripts/Monetization/Ads/AdsFactory.h"

#include "_Core/Scripts/Monetization/Ads/AdsControllers/AppOpenAdsController.h"
#include "_Core/Scripts/Monetization/Ads/AdsControllers/BannerController.h"
#include "_Core/Scripts/Monetization/Ads/AdsControllers/FullScreenControllers.h"
#include "_Core/Scripts/Monetization/Ads/AdsControllers/NativeAdsController.h"
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/Admob/AdmobAds.h"
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/AppLovin/AppLovinAds.h"
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/DormantNetworks.h"
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/IronSource/IronSourceAds.h"

namespace kessor::ads {
namespace {

// Being noreturn, it lets both factories end without a return value. The message carries the name
// of the enumerator, which tells the caller which key has no class.
[[noreturn]] void FailWithoutCreator(platform::NamedEnum auto key) {
    throw platform::MissingKeyError("Can not find creator of " + platform::EnumName(key));
}

} // namespace

std::unique_ptr<AdsNetwork> AdsFactory::CreateAdsNetwork(const AdsNetworkConfig& config) {
    switch (config.id) {
    case AdsNetworkID::IRONSRC: return std::make_unique<IronSourceAds>(config);
    case AdsNetworkID::ADMOB: return std::make_unique<AdmobAds>(config);
    case AdsNetworkID::APPLOVIN: return std::make_unique<AppLovinAds>(config);
    case AdsNetworkID::CORVEN: return std::make_unique<CorvenAds>(config);
    case AdsNetworkID::FB_INSTANT: return std::make_unique<FBInstantAds>(config);
    case AdsNetworkID::JOLIBOX: return std::make_unique<JoliboxAds>(config);
    case AdsNetworkID::ADSBYGOOGLE: return std::make_unique<AdsByGoogle>(config);
    // Listed although it has no class, so that the switch names it openly; it leaves the switch
    // and ends in the exception.
    case AdsNetworkID::AMAZON: break;
    }
    FailWithoutCreator(config.id);
}

std::unique_ptr<AdsController> AdsFactory::CreateAdsController(AdsType adsType, const BaseAdsSetting* adsSetting) {
    // There is no default case, so compilers that check enum switches can point out a format added
    // without a class here. A value outside the listed ones also falls through to the exception.
    // The setting is handed on as it came, without a null check.
    switch (adsType) {
    case AdsType::BANNER: return std::make_unique<BannerController>(adsSetting);
    case AdsType::INTERSTITIAL: return std::make_unique<InterstitialController>(adsSetting);
    case AdsType::REWARDED: return std::make_unique<RewardAdsController>(adsSetting);
    case AdsType::NATIVE: return std::make_unique<NativeAdsController>(adsSetting);
    case AdsType::RWD_INTER: return std::make_unique<RewardInterController>(adsSetting);
    case AdsType::APP_OPEN: return std::make_unique<AppOpenAdsController>(adsSetting);
    }
    FailWithoutCreator(adsType);
}

} // namespace kessor::ads
