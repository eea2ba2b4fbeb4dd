/*
 * Tracks which native ad sizes are ready, driven by the events that PluginMessages raises. The
 * events are shared, so each started displayer hears them.
 */
#include "_Core/Scripts/Monetization/Ads/Base/NativeAdsDisplayer.h"

#include "_Core/Scripts/Monetization/Ads/Events/AdsEvents.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor::ads {

void NativeAdsDisplayer::Init() {
    NativeAdsEvent::OnAdLoaded->Add(this, &NativeAdsDisplayer::OnAdLoaded);
    NativeAdsEvent::OnAdLoadedFailed->Add(this, &NativeAdsDisplayer::OnAdLoadedFailed);
    NativeAdsEvent::onAdsPaidEvent->Add(this, &NativeAdsDisplayer::OnPaidEvent);
    // Both sizes count as ready from the start, until a Show or a failed load says otherwise.
    for (auto& [type, ready] : adsReady) ready = true;
}

void NativeAdsDisplayer::OnAdLoaded(const std::string& key) {
    SetReady(key, true);
    onAdsLoaded.Raise(nullptr);
}

void NativeAdsDisplayer::OnAdLoadedFailed(const std::string& key, const std::string& adPlacement) {
    SetReady(key, false);
    tracking::TrackingManager::OnNativeLoadFailed(NetworkName(), adPlacement);
}

void NativeAdsDisplayer::SetReady(const std::string& key, bool ready) {
    for (auto& [type, isReady] : adsReady) {
        // Key "1" matches MEDIUM. A key that is no number gives an empty optional, which equals no
        // size.
        if (platform::ParseInt(key) == static_cast<int>(type)) isReady = ready;
    }
}

} // namespace kessor::ads
