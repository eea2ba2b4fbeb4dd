/*
 * Starts the AdMob plug-in, applies the remote refresh delay and builds the displayers for the
 * three formats it serves.
 */
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/Admob/AdmobAds.h"

#include "_Core/Scripts/Backend/FirebaseManager.h"
#include "_Core/Scripts/Backend/RemoteConfig.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/Admob/AdmobDisplayers.h"
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/Admob/NativeAdmob.h"
#include "_Core/Scripts/Monetization/Ads/Classes/RemoteConfigKey.h"

namespace kessor::ads {

void AdmobAds::Init() {
    // Subscribed before Initialize, so that a completion raised during that call is not missed.
    NativeAdmob::OnInitialized->Add(this, &AdmobAds::CompleteInit);
    NativeAdmob::Ins()->Initialize(Ads::Config().nativeAds);
    FirebaseManager::OnRemoteConfigFetchedCompleted->Add(this, &AdmobAds::OnRemoteConfigFetched);
}

void AdmobAds::OnRemoteConfigFetched() {
    // Unsubscribes itself, so the delay is set by the first completed fetch only. The authored
    // value goes along as the default.
    FirebaseManager::OnRemoteConfigFetchedCompleted->Remove(this, &AdmobAds::OnRemoteConfigFetched);
    const int authored = Ads::Config().nativeAds.delayRefreshSeconds;
    NativeAdmob::Ins()->SetDelayRefresh(RemoteConfig::GetInt(RemoteConfigKey::kNative_delay_refresh, authored));
}

std::unique_ptr<AdsDisplayer> AdmobAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) {
    switch (type) {
    case AdsType::APP_OPEN: return std::make_unique<AdmobAppOpenAd>(*this, displayConfig);
    case AdsType::RWD_INTER: return std::make_unique<AdmobRewardInter>(*this, displayConfig);
    case AdsType::NATIVE: return std::make_unique<AdmobNativeAd>(*this, displayConfig);
    // Null tells the caller that this network has no displayer for the format.
    default: return nullptr;
    }
}

} // namespace kessor::ads
