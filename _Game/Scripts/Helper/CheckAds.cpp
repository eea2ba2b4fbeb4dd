/*
 * Applies the VIP stat to the ad formats, first when the ads are ready and again whenever the stat
 * changes. FirstFrame sets up both notices and WhenDestroyed takes them back.
 */
#include "_Game/Scripts/Helper/CheckAds.h"

#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Game/Scripts/_gen/UserProperty.h"

using kessor::ads::Ads;
using kessor::ads::AdsType;

void CheckAds::FirstFrame() {
    m_profile = kessor::UserData::Ins();
    UserProperty::Subscribe(std::to_string(UserProperty::kVip), {this, &CheckAds::OnChanged});
    // Once the ads are ready, their notice may not come again, so the state is applied directly.
    if (Ads::Initialized()) {
        OnChanged();
    } else {
        Ads::OnInitialized->Add(this, &CheckAds::OnAdsInitialized);
    }
}

void CheckAds::WhenDestroyed() {
    Ads::OnInitialized->Remove(this, &CheckAds::OnAdsInitialized);
    // When the program quits, the profile may have gone first.
    if (m_profile) m_profile->Unsubscribe(std::to_string(UserProperty::kVip), {this, &CheckAds::OnChanged});
}

void CheckAds::OnChanged() {
    // Only the value 1 counts as VIP; any other keeps the ads on.
    const bool vip = UserProperty::Vip() == kessor::StatValue(1);
    Ads::SetDisplayable(AdsType::REWARDED, true);
    for (const AdsType type : {AdsType::BANNER, AdsType::INTERSTITIAL, AdsType::NATIVE, AdsType::APP_OPEN}) {
        Ads::SetDisplayable(type, !vip);
    }
    if (vip) {
        Ads::HideBanner();
    } else {
        Ads::SetDisplayable(true);
        Ads::ShowBanner();
    }
}
