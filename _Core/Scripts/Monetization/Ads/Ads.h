#pragma once

#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/Foundation/SingletonMono.h"
#include "_Core/Scripts/Monetization/Ads/AdsConfig.h"
#include "_Core/Scripts/Monetization/Ads/Classes/NativeAdsData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kessor::ads {

class AdsController;
class AdsNetwork;
struct AdsInfo;

/// The texts are the network and the placement. Only some networks describe the ad that they loaded.
using AdsEvent = Event<const std::string&, const std::string&>;
using AdsLoadedEvent = Event<const std::string&, const AdsInfo*>;
using AdsEventError = Event<const std::string&, const std::string&, int, const std::string&>;
using BannerHeightChangedEvent = Event<float>;

/// The one entry to the ads. It builds a controller for each format and an adapter for each network from the settings,
/// and passes requests on. For a format without a controller (before the start, with ads off, not configured, or
/// switched off remotely) requests do nothing and queries answer false.
///
///     if (Ads::IsAvailable(AdsType::REWARDED)) Ads::ShowRewardAds("doubler", {this, &Doubler::OnAdFinished});
class Ads final : public SingletonMono<Ads>, public IObservable {
public:
    using Text = const std::string&;
    /// Hears whether the interstitial was seen, or the reward earned.
    using Completion = Handler<bool>;
    using Observer = Handler<Ads&>;

    static constexpr char kLevel[] = "Level";
    /// Real seconds until a displayer loads again, after a failure or a shown ad.
    static constexpr float ReloadInterval = 3;

    Ads();
    ~Ads() override;

    // Start-up

    /// Call it once, when remote settings can be read.
    static void Init();
    /// From now on the player's stat "Level", if there is one, gates the formats. It may come before Init.
    static void HandleRemoteConfig();
    static void HandleLevelChanged();
    static bool Initialized() { return state->initialized; }
    static bool DebugMode() { return state->debugMode; }
    /// Never raised in a build without ads. Ask `Initialized` before waiting for it.
    static inline AppStatic<Event<>> OnInitialized;

    // Requests. A context names the place in the game that asks, for analytics.

    static void ShowBanner(Text adsPlacementName = {});
    static void HideBanner();
    /// Always answered exactly once; a refusal at once, with false.
    static void ShowInterstitial(Completion onDone = {}, Text adsPlacementName = {});
    static void ShowInterstitial(Text context, Completion onDone = {}, Text adsPlacementName = {});
    /// A refused request for either rewarded kind gets no answer at all, so ask `IsAvailable` first.
    static void ShowRewardAds(Completion onCompleted = {}, Text adsPlacementName = {});
    static void ShowRewardAds(Text context, Completion onCompleted = {}, Text adsPlacementName = {});
    static void ShowRewardInter(Completion onCompleted = {}, Text adsPlacementName = {});
    static void ShowRewardInter(Text context, Completion onCompleted = {}, Text adsPlacementName = {});
    static void ShowAppOpenAds();
    static void ShowNative(const NativeAdsData& data);
    static void HideNative(const NativeAdsData& data);
    static void LoadInterstitial();
    static void LoadRewardAds();

    // Queries and switches

    static bool IsDisplayable() { return state->adsDisplayable; }
    static bool IsDisplayable(AdsType type);
    /// Both are ignored in a build without ads. Neither takes down an ad that is showing.
    static void SetDisplayable(bool displayable);
    static void SetDisplayable(AdsType type, bool displayable);
    /// An ad is loaded and ads are on. The level gate and the format's own switch are not part of it.
    static bool IsAvailable(AdsType type);
    /// The level gate.
    static bool IsAdsEnabled(AdsType type);
    static bool IsShowing(AdsType type);
    static bool IsNativeAdsReady(NativeAdsType adsType, const NativeAdsPlacementName& placementName = {});
    /// The height of the banner on show, in pixels.
    static float BannerSize();
    static std::string CurrentContext() { return state->currentContext; }

    /// Lets the next interstitial request ignore the cooldown.
    static bool ForceShowInterstitial() { return state->forceShowInterstitial; }
    static void SetForceShowInterstitial(bool force) { state->forceShowInterstitial = force; }
    /// A stored switch against the app-open ad at launch.
    static bool AppOpenAdsForceSkip();
    static void SetAppOpenAdsForceSkip(bool skip);
    static bool AppOpenAdsShowAtLoaded();
    static void SetAppOpenAdsShowAtLoaded(bool show);

    // Observers. Without a format they hear of the global switch only. `notifyInstant` notifies the whole scope.

    static void Subscribe(const Observer& handler, bool notifyInstant = true);
    static void Subscribe(AdsType type, const Observer& handler, bool notifyInstant = true);
    static void Unsubscribe(const Observer& handler);
    static void Unsubscribe(AdsType type, const Observer& handler);
    static void Notify(AdsType type);

    // Events

    static inline AppStatic<Event<bool>> onBannerVisibilityChanged;
    static inline AppStatic<Event<bool>> onApplicationPause;
    static inline AppStatic<AdsLoadedEvent> OnBannerAdLoaded;
    static inline AppStatic<BannerHeightChangedEvent> OnBannerFullContentOpened;
    static inline AppStatic<BannerHeightChangedEvent> OnBannerFullContentClosed;
    static inline AppStatic<AdsLoadedEvent> OnRewardedAdLoaded;
    static inline AppStatic<AdsEvent> OnRewardedAdShowed;
    static inline AppStatic<AdsEvent> OnRewardedAdShowFailed;
    static inline AppStatic<AdsEvent> OnRewardedAdClicked;
    static inline AppStatic<AdsEvent> OnRewardedAdCompleted;
    static inline AppStatic<AdsEvent> OnRewardedAdCanceled;
    static inline AppStatic<AdsEventError> OnRewardedAdLoadFailed;
    static inline AppStatic<AdsLoadedEvent> OnInterAdLoaded;
    static inline AppStatic<AdsEvent> OnInterAdShowed;
    static inline AppStatic<AdsEvent> OnInterAdClicked;
    static inline AppStatic<AdsEventError> OnInterAdLoadFailed;
    static inline AppStatic<Event<>> OnAppOpenAdWillShow;
    static inline AppStatic<Event<>> OnAppOpenAdHide;

    // For controllers and displayers

    /// Each is null when there is none.
    static AdsController* GetAdsController(AdsType type);
    static AdsNetwork* GetAdsNetwork(AdsNetworkID id);
    static const AdsNetworkConfig* GetAdsNetworkConfig(AdsNetworkID id) { return Config().FindAdsNetwork(id); }
    static const BaseAdsSetting* GetAdsSetting(AdsType type);
    static const AdsConfig& Config();
    /// Copies from the start-up, without the fields that all formats share.
    static const ads::AppOpenAdsConfig& AppOpenAdsConfig() { return state->appOpenAdsConfig; }
    static const ads::BannerConfig& BannerConfig() { return state->bannerConfig; }
    static const ads::InterstitialConfig& InterstitialConfig() { return state->interstitialConfig; }

    /// Answers the format's latest request.
    static void UpdateShowAdsComplete(AdsType adsType, bool completed = true);
    /// Stop and restore game time and sound, at the next dispatch. Any thread may call them, and they do not nest.
    static void PauseGame();
    static void ResumeGame();
    /// After that many real seconds.
    static platform::RoutineHandle CallDelay(float delay, Handler<> action);
    static void Log(Text text);
    static void CallJavaFunc(Text func, const JsonValue::Array& arguments);

    // The controllers raise the events through these.
    static void NotifyOnBannerAdLoaded(Text network, const AdsInfo* info) { OnBannerAdLoaded->Raise(network, info); }
    static void NotifyBannerFullContentOpened(float height) { OnBannerFullContentOpened->Raise(height); }
    static void NotifyBannerFullContentClosed(float height) { OnBannerFullContentClosed->Raise(height); }
    static void NotifyRewardedAdLoaded(Text network, const AdsInfo* info) { OnRewardedAdLoaded->Raise(network, info); }
    static void NotifyRewardedAdShowed(Text network, Text unit) { OnRewardedAdShowed->Raise(network, unit); }
    static void NotifyRewardedAdShowFailed(Text network, Text unit) { OnRewardedAdShowFailed->Raise(network, unit); }
    static void NotifyRewardedAdClicked(Text network, Text unit) { OnRewardedAdClicked->Raise(network, unit); }
    static void NotifyRewardedAdCompleted(Text network, Text unit) { OnRewardedAdCompleted->Raise(network, unit); }
    static void NotifyRewardedAdCanceled(Text network, Text unit) { OnRewardedAdCanceled->Raise(network, unit); }
    static void NotifyRewardedAdLoadFailed(Text network, Text unit, int code, Text message) {
        OnRewardedAdLoadFailed->Raise(network, unit, code, message);
    }
    static void NotifyInterAdLoaded(Text network, const AdsInfo* info) { OnInterAdLoaded->Raise(network, info); }
    static void NotifyInterAdShowed(Text network, Text unit) { OnInterAdShowed->Raise(network, unit); }
    static void NotifyInterAdClicked(Text network, Text unit) { OnInterAdClicked->Raise(network, unit); }
    static void NotifyInterAdLoadFailed(Text network, Text unit, int code, Text message) {
        OnInterAdLoadFailed->Raise(network, unit, code, message);
    }
    static void NotifyAppOpenAdWillShow() { OnAppOpenAdWillShow->Raise(); }
    static void NotifyAppOpenAdHide() { OnAppOpenAdHide->Raise(); }

private:
    struct State {
        bool initialized = false;
        bool debugMode = false;
        bool adsDisplayable = true;
        bool forceShowInterstitial = false;
        bool followsLevel = false;
        /// Until the first evaluation of the level gates that finds a banner.
        bool _firstHandleLevelChangedCalled = true;
        std::string currentContext = "none";
        /// The time scale to go back to, for as long as an ad holds the game.
        std::optional<float> currentTimeScale;
        ads::AppOpenAdsConfig appOpenAdsConfig;
        ads::BannerConfig bannerConfig;
        ads::InterstitialConfig interstitialConfig;
        OrderedMap<AdsType, Completion> showAdsCallbacks;
        ObserverProvider<Ads> observerProvider;
    };

    void Init_Internal();
    void CreateNetworks();
    void CreateControllers();
    void FillWaterfall(const AdsFormatConfig& format, AdsController& controller);
    static bool ForceDisabledByRemoteConfig(AdsType type);

    static AdsController* GetAdsControllerIfDisplayable(AdsType type);
    static void ShowAds(AdsType type, Completion onCompleted, Text adsPlacementName);
    static void ShowForReward(AdsType type, Text context, Completion onCompleted, Text adsPlacementName);
    static void NotifyScope(Text scope);

    void WhenPaused(bool paused) override;

    static inline AppStatic<State> state;
    // Controllers point at the networks' displayers, so they are declared last and go first.
    OrderedMap<AdsNetworkID, std::unique_ptr<AdsNetwork>> adsNetworks;
    OrderedMap<AdsType, std::unique_ptr<AdsController>> adsControllers;
};

} // namespace kessor::ads
