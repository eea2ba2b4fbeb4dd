/*
 * Decides when an app-open ad may appear, both on request and for the launch show. Init reads the
 * settings and hooks into rewarded ads, interstitials and the store, which add and remove reasons
 * in one shared set of suspensions. MayShow passes only while that set is empty. ShowAds also
 * waits for the cooldown, while the launch show in OnAdsLoaded ignores it. Both end in Present,
 * and the hide starts the next cooldown.
 */
#include "_Core/Scripts/Monetization/Ads/AdsControllers/AppOpenAdsController.h"

#include "Platform/Storage/Preferences.h"
#include "_Core/Scripts/Backend/RemoteConfig.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/Monetization/Ads/Classes/RemoteConfigKey.h"
#include "_Core/Scripts/Monetization/InappPurchase/IAPManager.h"

namespace kessor::ads {
namespace {

namespace Preferences = platform::Preferences;

constexpr char firstLaunchKey[] = "app_open_first_launch";
constexpr char firstOpenTimeKey[] = "app_open_fo_timestamp";

} // namespace

// Edits the controller's set directly instead of through Suspend, so a purchase or restore blocks
// the ad while it runs but leaves the cooldown alone. Success and failure both erase the reason,
// or the ad would stay blocked.
class AppOpenAdsController::PurchaseHandler final : public platform::Tracked, public IPurchaseListener {
public:
    explicit PurchaseHandler(AppOpenAdsController& controller) : suspensions_(controller.suspensions_) {}

    void OnPurchaseBegin() override { suspensions_.insert(Suspension::Purchase); }
    void OnPurchaseCompleted(const platform::StoreProduct&) override { suspensions_.erase(Suspension::Purchase); }
    void OnPurchaseFailed(const platform::StoreProduct&, platform::PurchaseFailureReason) override {
        suspensions_.erase(Suspension::Purchase);
    }
    void OnRestorePurchaseBegin() override { suspensions_.insert(Suspension::Restore); }
    void OnRestorePurchaseSuccess(int) override { suspensions_.erase(Suspension::Restore); }
    void OnRestorePurchaseFailed() override { suspensions_.erase(Suspension::Restore); }

private:
    std::set<Suspension>& suspensions_;
};

AppOpenAdsController::AppOpenAdsController(const BaseAdsSetting* adsSetting)
    : AdsController(AdsType::APP_OPEN, adsSetting), purchaseHandler_(std::make_unique<PurchaseHandler>(*this)) {}

// Defaulted here because the unique_ptr needs the complete PurchaseHandler to delete it, and the
// header only declares that class.
AppOpenAdsController::~AppOpenAdsController() = default;

void AppOpenAdsController::Init() {
    const AppOpenAdsConfig& config = Ads::AppOpenAdsConfig();
    ShowAtLoaded = config.showAtLaunch;
    showAtLoadedTimeout = Time::Game() + config.showAtLaunchTimeout;
    // The short circuit means the first-open time is recorded only once skipDayZero is on.
    _internalShowFlag = !(config.skipDayZero && IsDayZero());
    _firstLaunch = Preferences::GetInt(firstLaunchKey, 1) == 1;
    if (_firstLaunch) Preferences::SetInt(firstLaunchKey, 0);

    if (AdsController* rewarded = Ads::GetAdsController(AdsType::REWARDED)) {
        rewarded->onAdsShow.Add(this, &AppOpenAdsController::OnRewardedAdsShow);
        rewarded->onAdsHide.Add(this, &AppOpenAdsController::OnRewardedAdsHide);
    }
    if (AdsController* interstitial = Ads::GetAdsController(AdsType::INTERSTITIAL)) {
        interstitial->onAdsShow.Add(this, &AppOpenAdsController::OnInterstitialAdsShow);
        interstitial->onAdsHide.Add(this, &AppOpenAdsController::OnInterstitialAdsHide);
    }
    IAPManager::Ins()->AddListener(purchaseHandler_.get());
}

bool AppOpenAdsController::IsDayZero() {
    const DateTime now = DateTime::UtcNow();
    // Compares calendar days, not 24 hours: first asked at 23:50 UTC, this is false at 00:05, 15
    // minutes later. Text that does not parse is replaced by the current time.
    if (const auto firstOpen = platform::ParseLong(Preferences::GetText(firstOpenTimeKey))) {
        return DateTime::FromUnixMilliseconds(*firstOpen).Date() == now.Date();
    }
    Preferences::SetText(firstOpenTimeKey, platform::ToText(now.UnixMilliseconds()));
    return true;
}

// Reasons are kept apart, so the end of a rewarded ad does not lift a purchase. Start and end both
// restart the cooldown: with a gap of 30 s, a show at 12:00:00 and a hide at 12:00:20 allow the
// next ad after 12:00:50.
void AppOpenAdsController::Suspend(Suspension suspension, bool suspended) {
    if (suspended) {
        suspensions_.insert(suspension);
    } else {
        suspensions_.erase(suspension);
    }
    UpdateNextShowTime();
}

void AppOpenAdsController::CacheDisplayableAndUseTempValue(bool tempValue) {
    // Asks the base class, because the override is also false during a suspension, and restoring
    // that would leave the ads switched off afterwards.
    CachedDisplayable = AdsController::Displayable();
    SetDisplayable(tempValue);
}

void AppOpenAdsController::ShowAds() {
    if (MayShow() && DateTime::Now() > nextShowTime) Present();
}

void AppOpenAdsController::OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) {
    AdsController::OnAdsLoaded(displayer, adsInfo);
    // A refusal here keeps ShowAtLoaded, so a later load can still bring the launch show.
    if (!ShowAtLoaded || !MayShow() || !appOpenAd || !appOpenAd->AdsAvailable() || Ads::AppOpenAdsForceSkip()) return;
    const AppOpenAdsConfig& config = Ads::AppOpenAdsConfig();
    // A timeout of 0 means no limit. With Init at game time 2 and a timeout of 5, a load at 6.5
    // may show and one at 7.5 may not.
    if (config.showAtLaunchTimeout != 0 && Time::Game() > showAtLoadedTimeout) return;

    // Cleared before the first-launch check, so a first launch that is refused uses up the chance
    // too.
    ShowAtLoaded = false;
    if (!_firstLaunch ||
        RemoteConfig::GetBool(RemoteConfigKey::kShow_app_open_ads_first_launch, config.showAtFirstLaunch)) {
        Present();
    }
}

void AppOpenAdsController::Present() {
    Ads::NotifyAppOpenAdWillShow();
    if (appOpenAd) appOpenAd->Show();
}

void AppOpenAdsController::OnAdsHide(AdsDisplayer&) {
    UpdateNextShowTime();
    Ads::NotifyAppOpenAdHide();
}

void AppOpenAdsController::UpdateNextShowTime() {
    const int gap = Ads::AppOpenAdsConfig().showTimeGap;
    nextShowTime = DateTime::Now().AddSeconds(RemoteConfig::GetInt(RemoteConfigKey::kAppopen_ads_show_gap, gap));
}

} // namespace kessor::ads
