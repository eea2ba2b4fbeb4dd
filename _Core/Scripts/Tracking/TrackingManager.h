#pragma once

#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Foundation/SingletonMono.h"
#include "_Core/Scripts/Monetization/Ads/Classes/AdsValue.h"
#include "_Core/Scripts/Tracking/TrackingVendor.h"

namespace kessor::tracking {

struct TrackingConfig;

/// The analytics hub. Each report becomes one event, which gains the default parameters and the play time and goes to
/// the vendors that the settings choose. Reporting never fails towards the reporter, and reports made before `Init` or
/// after the hub's end are dropped.
class TrackingManager final : public SingletonMono<TrackingManager> {
public:
    using Text = const std::string&;

    static constexpr char kLifeTime[] = "life_time";
    /// The player's play time in seconds, which the core hub keeps current.
    static inline AppStatic<double> lifeTime;
    static inline AppStatic<bool> ignoreGAMAdImpression;

    /// Makes and starts the vendors. Call it once.
    static void Init();

    static void SendEvent(const std::shared_ptr<TrackingEvent>& trackingEvent);
    static void SendEvent(Text eventName, const ParameterList& contents = {});
    /// Raises NullReferenceError for none.
    static void SetDefaultEventParameters(Text key, const ParameterValue& value);
    static void OnUserLogin(Text authId);
    void OnEvent(const std::shared_ptr<TrackingEvent>& trackingEvent);

    /// What revenue events are attributed to: level 1 and "Normal" until a level event says otherwise.
    static int Level();
    static void SetLevel(int level);
    static std::string LevelMode();
    static void SetLevelMode(Text levelMode);

    // Start-up, days and screens
    static void OnBootStep(int step);
    static void OnBootCompleted();
    static void OnFirstLoginDay();
    /// Every later event names this view too.
    static void OnEnterView(Text view);
    static void OnOpenPopup(Text name);
    static void OnButtonClick(Text category, Text name);
    static void OnGameStart() {}
    static void OnGameEnded() {}

    // Sign-in
    static void OnAuthRequired();
    static void OnAuthSuccess();
    static void OnAuthFailed();

    // Tutorials
    static void OnTutorialBegin(Text trackingId);
    static void OnTutorialStepCompleted(Text trackingId, int step);
    static void OnTutorialCompleted(Text trackingId);
    static void OnTutorialSkipped(Text trackingId, int step);

    // Currencies; the value is the size of the change.
    static void OnEarnCurrency(std::int64_t value, Text currency, Text source = {}, Text sourceContent = {});
    static void OnSpendCurrency(std::int64_t value, Text currency, Text source = {}, Text sourceContent = {});

    // Levels
    static void OnLevelStart(int level, Text levelMode, int attemptNum = 1, std::optional<int> score = {});
    static void OnLevelContinue(int level, Text levelMode, int attemptNum = 1, Text itemUsed = {}, Text phase = {},
                                std::optional<int> score = {});
    static void OnLevelEnd(int level, Text levelMode, int attemptNum = 1, int score = 0, bool win = true,
                           int playTime = 0, int actionNum = 0, int continueNum = 0, int useItemNum = 0,
                           Text loseCause = {}, int remainTime = -1, int remainMove = -1, int remainItem = -1,
                           int remainSpace = -1);
    static void OnLevelFail(int level, Text levelMode, int attemptNum = 0, std::optional<int> score = {});
    static void OnLevelRestart(int level, Text levelMode, int attemptNum = 0, std::optional<int> score = {});
    static void OnMatchFinished();

    // Ads; a context is the place in the game that asked for the ad.
    static void OnAppOpenAdShow();
    static void OnAppOpenAdNoFill(Text adNetwork, Text placement);
    static void OnInterstitialShow(Text adNetwork, Text placement, Text context);
    static void OnInterstitialLoad(Text adNetwork, Text placement);
    static void OnInterstitialClick(Text adNetwork, Text placement);
    static void OnInterstitialLoadFailed(Text adNetwork, Text placement);
    static void OnInterstitialNoFill();
    static void OnBannerShow(Text adNetwork, Text placement);
    static void OnBannerLoad(Text adNetwork, Text placement);
    static void OnBannerLoadFailed(Text adNetwork, Text placement);
    static void OnBannerNoFill();
    static void OnRewardAdsLoad(Text adNetwork, Text placement);
    static void OnRewardAdsLoadFailed(Text adNetwork, Text placement);
    static void OnRewardAdsShow(Text adNetwork, Text placement, Text context);
    static void OnRewardAdsClick(Text adNetwork, Text placement, Text context);
    static void OnRewardAdsComplete(Text adNetwork, Text placement, Text context);
    static void OnRewardAdsCanceled(Text adNetwork, Text placement, Text context);
    static void OnRewardAdsNoFill();
    static void OnRewardInterShow(Text adNetwork, Text placement, Text context);
    static void OnRewardInterShowComplete(Text adNetwork, Text placement);
    static void OnRewardInterCancel(Text adNetwork, Text placement, Text context);
    static void OnRewardInterNoFill();
    static void OnNativeShow();
    static void OnNativeLoadFailed(Text adNetwork, Text placement);
    static void OnNativeNoFill();

    // Ad revenue
    static void OnAdsImpress(Text adNetwork, Text medium, Text adsSource, Text adUnitName, Text adFormat, Text currency,
                             double value);
    static void OnAdRevenueSdk(Text adFormat, Text currency, double value);
    static void OnAdmobAdRevenue(const ads::AdsValue& adsValue);
    static void OnAdRevenueSdkError(Text adFormat, Text currency, double value);

    // Purchases
    static void OnIAPPurchaseStart(Text productId);
    static void OnIAPPurchaseFailed(Text productId);
    static void OnIAPPurchased(platform::Decimal price, Text currency, int quantity, Text productId,
                               Text transactionId);
    static void OnFirstIAPPurchased();

private:
    using Vendors = std::vector<TrackingVendor*>;

    void CreateVendors();
    void RouteCustomEvents();
    void WhenQuitting() override;

    std::vector<std::unique_ptr<TrackingVendor>> vendors;
    Vendors defaults;
    OrderedMap<std::string, Vendors> customVendors;
    Parameters defaultEventParameters;
    std::shared_ptr<const TrackingConfig> trackingConfig;
};

} // namespace kessor::tracking
