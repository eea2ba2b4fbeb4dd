/*
 * Turns callbacks about ads, their revenue and purchases into analytics events, and hands the
 * money figures to the attribution services as well. Ad reports with a type and an action go
 * through SendAdsEvent; the others send a name with a plain list of parameters. Revenue enters
 * through OnAdsImpress or OnAdmobAdRevenue, and both call OnAdRevenueSdk, so one event name
 * gathers revenue from either route. Revenue and purchase events read the level and its mode from
 * state that the level reports set beforehand, so they carry whatever level was set last.
 */
#include "_Core/Scripts/Tracking/AppsFlyerTracking.h"
#include "_Core/Scripts/Tracking/TrackingConstants.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

// The catalogue of events about money: ads, their revenue, and purchases.
namespace kessor::tracking {
namespace {

namespace K = TrackingConstants;
using ads::AdsType;

// No single impression earns more; a larger figure is a network's mistake and must not reach the revenue reports.
constexpr double highestCredibleRevenue = 0.5;

// Builds a typed ads event, so the ad's type and action travel with the name. A caller that leaves
// the context out still passes the "context" key, paired with an empty optional.
void SendAdsEvent(const char* name, AdsType type, AdsAction action, const std::string& adNetwork,
                  const std::string& placement, const std::optional<std::string>& context = {}) {
    TrackingManager::SendEvent(
        TrackingAdsEvent::CreateAds(name, type, action, adNetwork, placement, {"context", context}));
}

// Folds ad format names into those of the revenue event: "BANNER" and "LEADER" both become
// "banner", so their revenue adds up under one format. The match is exact and case-sensitive. A
// format not listed passes through unchanged and shows up under its own name.
std::string RevenueFormat(const std::string& adFormat) {
    if (adFormat == "INTER") return "interstitial";
    if (adFormat == "BANNER" || adFormat == "LEADER") return "banner";
    if (adFormat == "REWARDED") return "rewarded_video";
    return adFormat;
}

} // namespace

void TrackingManager::OnAppOpenAdShow() {
    SendEvent(K::kAppOpenAd);
}

// Sent as a plain list, as OnNativeLoadFailed does, so it carries the network and placement but no
// ads type or action.
void TrackingManager::OnAppOpenAdNoFill(Text adNetwork, Text placement) {
    SendEvent(K::kAppOpenAdNoFill, {K::kAdNetwork, adNetwork, K::kPlacement, placement});
}

// Of the interstitial reports, this one alone carries a context; load, click and failure give just
// the network and placement.
void TrackingManager::OnInterstitialShow(Text adNetwork, Text placement, Text context) {
    SendAdsEvent(K::kInterstitial, AdsType::INTERSTITIAL, AdsAction::Show, adNetwork, placement, context);
}

void TrackingManager::OnInterstitialLoad(Text adNetwork, Text placement) {
    SendAdsEvent(K::kInterstitialLoad, AdsType::INTERSTITIAL, AdsAction::Loaded, adNetwork, placement);
}

void TrackingManager::OnInterstitialClick(Text adNetwork, Text placement) {
    SendAdsEvent(K::kInterstitialClick, AdsType::INTERSTITIAL, AdsAction::Click, adNetwork, placement);
}

void TrackingManager::OnInterstitialLoadFailed(Text adNetwork, Text placement) {
    SendAdsEvent(K::kInterstitialLoadFailed, AdsType::INTERSTITIAL, AdsAction::LoadFailed, adNetwork, placement);
}

void TrackingManager::OnInterstitialNoFill() {
    SendEvent(K::kInterstitialNoFill);
}

void TrackingManager::OnBannerShow(Text adNetwork, Text placement) {
    SendAdsEvent(K::kBanner, AdsType::BANNER, AdsAction::Show, adNetwork, placement);
}

void TrackingManager::OnBannerLoad(Text adNetwork, Text placement) {
    SendAdsEvent(K::kBannerLoad, AdsType::BANNER, AdsAction::Loaded, adNetwork, placement);
}

void TrackingManager::OnBannerLoadFailed(Text adNetwork, Text placement) {
    SendAdsEvent(K::kBannerLoadFailed, AdsType::BANNER, AdsAction::LoadFailed, adNetwork, placement);
}

void TrackingManager::OnBannerNoFill() {
    SendEvent(K::kBannerNoFill);
}

void TrackingManager::OnRewardAdsLoad(Text adNetwork, Text placement) {
    SendAdsEvent(K::kRewardAdsLoad, AdsType::REWARDED, AdsAction::Loaded, adNetwork, placement);
}

void TrackingManager::OnRewardAdsLoadFailed(Text adNetwork, Text placement) {
    SendAdsEvent(K::kRewardAdsLoadFailed, AdsType::REWARDED, AdsAction::LoadFailed, adNetwork, placement);
}

void TrackingManager::OnRewardAdsShow(Text adNetwork, Text placement, Text context) {
    SendAdsEvent(K::kRewardAds, AdsType::REWARDED, AdsAction::Show, adNetwork, placement, context);
}

void TrackingManager::OnRewardAdsClick(Text adNetwork, Text placement, Text context) {
    SendAdsEvent(K::kRewardAdsClick, AdsType::REWARDED, AdsAction::Click, adNetwork, placement, context);
}

// Completion is reported with the action RewardReceived, so it stands for the reward being earned
// and not merely for the ad being closed; OnRewardAdsCanceled covers the other outcome.
void TrackingManager::OnRewardAdsComplete(Text adNetwork, Text placement, Text context) {
    SendAdsEvent(K::kRewardAdsComplete, AdsType::REWARDED, AdsAction::RewardReceived, adNetwork, placement, context);
}

void TrackingManager::OnRewardAdsCanceled(Text adNetwork, Text placement, Text context) {
    SendAdsEvent(K::kRewardAdsCancel, AdsType::REWARDED, AdsAction::Canceled, adNetwork, placement, context);
}

void TrackingManager::OnRewardAdsNoFill() {
    SendEvent(K::kRewardAdsNoFill);
}

void TrackingManager::OnRewardInterShow(Text adNetwork, Text placement, Text context) {
    SendAdsEvent(K::kRewardInter, AdsType::RWD_INTER, AdsAction::Show, adNetwork, placement, context);
}

// Takes no context, unlike the show and cancel reports of the same type.
void TrackingManager::OnRewardInterShowComplete(Text adNetwork, Text placement) {
    SendAdsEvent(K::kRewardInterComplete, AdsType::RWD_INTER, AdsAction::RewardReceived, adNetwork, placement);
}

void TrackingManager::OnRewardInterCancel(Text adNetwork, Text placement, Text context) {
    SendAdsEvent(K::kRewardInterCancel, AdsType::RWD_INTER, AdsAction::Canceled, adNetwork, placement, context);
}

void TrackingManager::OnRewardInterNoFill() {
    SendEvent(K::kRewardInterNoFill);
}

void TrackingManager::OnNativeShow() {
    SendEvent(K::kNative);
}

void TrackingManager::OnNativeLoadFailed(Text adNetwork, Text placement) {
    SendEvent(K::kNativeLoadFailed, {K::kAdNetwork, adNetwork, K::kPlacement, placement});
}

void TrackingManager::OnNativeNoFill() {
    SendEvent(K::kNativeNoFill);
}

// Sends the impression first, then the revenue event, then the attribution report. The impression
// keeps the raw format while the revenue event maps it: "INTER" appears as "INTER" in the first
// and as "interstitial" in the second.
void TrackingManager::OnAdsImpress(Text adNetwork, Text medium, Text adsSource, Text adUnitName, Text adFormat,
                                   Text currency, double value) {
    // With the flag set, an impression from the source "admanager" stops here, before anything is
    // sent, so its value is missing from the revenue event and from attribution too.
    if (*ignoreGAMAdImpression && adsSource == "admanager") return;
    SendEvent(K::kAdsImpression, {"ad_platform", adNetwork, "medium", medium, "ad_source", adsSource, "ad_unit_name",
                                  adUnitName, K::kAdFormat, adFormat, K::kCurrency, currency, K::kValue, value});
    OnAdRevenueSdk(adFormat, currency, value);
    // Guarded keeps a failure of the attribution service from reaching the ad callback; the two
    // events above have already been sent by then.
    platform::Guarded([&] {
        // The network's name, matched exactly, picks the attribution call. For any other name
        // neither call is made, and the impression is reported through the two events alone.
        if (adNetwork == "AppLovin") AppsFlyerTracking::OnAdRevenueMax(adsSource, value, currency, adFormat);
        if (adNetwork == "ironSource") AppsFlyerTracking::OnAdRevenueIronSource(adsSource, value, currency, adFormat);
    });
}

// Shared last step of both revenue routes. Level and mode are read at the moment of sending, so an
// ad shown between two levels counts towards the one set last.
void TrackingManager::OnAdRevenueSdk(Text adFormat, Text currency, double value) {
    SendEvent(K::kAdsRevenueSdk, {K::kAdFormat, RevenueFormat(adFormat), K::kLevel, Level(), K::kLevelMode, LevelMode(),
                                  K::kValue, value, K::kCurrency, currency});
}

// Checks the figure before anything is reported, because the calls below each pass it on. The
// figure and the limit are compared without conversion, so they must be in the same unit.
void TrackingManager::OnAdmobAdRevenue(const ads::AdsValue& adsValue) {
    // The comparison is strict: 0.5 is still reported as revenue, while 0.62 goes out as an error
    // event only and reaches neither attribution service.
    if (adsValue.ValueMicros > highestCredibleRevenue) {
        OnAdRevenueSdkError(adsValue.AdUnit, adsValue.CurrencyCode, adsValue.ValueMicros);
        return;
    }
    SendEvent(K::kAdmobAdRevenue,
              {K::kValueMicros, adsValue.ValueMicros, K::kCurrency, adsValue.CurrencyCode, K::kPrecision,
               adsValue.PrecisionType, K::kAdunitid, adsValue.AdUnit, K::kNetwork, K::kAdmobNative});
    OnAdRevenueSdk(adsValue.AdsFormat, adsValue.CurrencyCode, adsValue.ValueMicros);
    // Guarded so that the Adjust report below is still made when this one fails.
    platform::Guarded([&] {
        AppsFlyerTracking::OnAdRevenueAdmob(adsValue.AdsSourceName, adsValue.ValueMicros, adsValue.CurrencyCode,
                                            adsValue.AdsFormat);
    });
    AdjustTracking::OnAdRevenueAdmob(adsValue.AdsSourceName, adsValue.ValueMicros, adsValue.CurrencyCode,
                                     adsValue.AdUnit, adsValue.AdsFormat);
}

// Uses an event name of its own, so a rejected figure stays visible without being added to the
// revenue totals. The format is sent as given, without RevenueFormat.
void TrackingManager::OnAdRevenueSdkError(Text adFormat, Text currency, double value) {
    SendEvent(K::kAdsRevenueSdkError, {K::kLevel, Level(), K::kLevelMode, LevelMode(), K::kAdFormat, adFormat,
                                       K::kValue, value, K::kCurrency, currency});
}

void TrackingManager::OnIAPPurchaseStart(Text productId) {
    SendEvent(K::kIAPStart, {K::kProductId, productId});
}

void TrackingManager::OnIAPPurchaseFailed(Text productId) {
    SendEvent(K::kIAPFailed, {K::kProductId, productId});
}

// The price goes out as both revenue and value and is not multiplied by the quantity: 4.99 with a
// quantity of 2 sends 4.99 twice. The caller must therefore pass the amount that is to be
// reported.
void TrackingManager::OnIAPPurchased(platform::Decimal price, Text currency, int quantity, Text productId,
                                     Text /*transactionId*/) {
    // The transaction id stays on the device; dashboards only need the receipt column filled.
    SendEvent(K::kIAPSdk, {K::kRevenue, price, K::kCurrency, currency, K::kQuantity, quantity, K::kContentId, productId,
                           K::kReceiptId, "1", K::kLevel, Level(), K::kLevelMode, LevelMode(), K::kValue, price});
    // Adjust has to be told directly, because AdjustTrackingVendor ignores the events it receives.
    // The price becomes a double only here; the event above is given the Decimal.
    AdjustTracking::SendIAPRevenue(price.ToDouble(), currency);
}

// Nothing here checks that this is the first purchase; the caller must make sure of it.
void TrackingManager::OnFirstIAPPurchased() {
    SendEvent(K::kFirstIAPPurchase);
}

} // namespace kessor::tracking
