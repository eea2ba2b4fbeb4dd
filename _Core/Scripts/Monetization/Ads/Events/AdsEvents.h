#pragma once

#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Monetization/Ads/Classes/AdsValue.h"

namespace kessor::ads {

/// How the plug-in bridges tell the app-open displayers what happened, on the main thread. The texts are ad units.
struct AppOpenAdEvent {
    using AdsPaidListener = Handler<const AdsValue&>;

    static inline AppStatic<Event<const std::string&>> OnAdShowed;
    static inline AppStatic<Event<const std::string&>> OnAdLoaded;
    static inline AppStatic<Event<const std::string&>> OnAdLoadedFailed;
    static inline AppStatic<Event<>> OnAdClosed;
    static inline AppStatic<Event<const AdsValue&>> onAdsPaidEvent;
};

/// The same for native ads, which are known by a key. A failure also names the ad placement.
struct NativeAdsEvent {
    using AdsPaidListener = Handler<const AdsValue&>;

    static inline AppStatic<Event<const std::string&>> OnAdLoaded;
    static inline AppStatic<Event<const std::string&, const std::string&>> OnAdLoadedFailed;
    static inline AppStatic<Event<const AdsValue&>> onAdsPaidEvent;
};

} // namespace kessor::ads
