/*
 * Runs the mediation's interstitial, rewarded and banner units. Full-screen units are made once in
 * Init, and Show picks the better ready one by the revenue noted at its load. A close or a failed
 * display plans the next load and ends the request through UpdateShowAdsComplete. Banner units are
 * made by a load and destroyed by Hide, with showingAd holding the one that Show acts on.
 */
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/IronSource/IronSourceDisplayers.h"

#include "Platform/Graphics/Screen.h"
#include "_Core/Scripts/Monetization/Ads/Base/AdsNetwork.h"
#include "_Core/Scripts/Monetization/Ads/Classes/AdsInfo.h"

namespace kessor::ads {
namespace {

using platform::AdDetails;
using platform::AdMediation;
using platform::BannerAd;
using platform::FullScreenAd;
using platform::Service;

// The slot is emptied before the banner is torn down, and an empty slot is left alone. Destroy is
// called outright because showingAd may still share the banner, so clearing the slot alone need
// not free it.
void Discard(std::shared_ptr<BannerAd>& slot) {
    if (const auto banner = std::exchange(slot, nullptr)) {
        banner->Hide();
        banner->Destroy();
    }
}

} // namespace

void IronSourceFullScreenAd::Init() {
    IronSourceAdDisplayer::Init();
    // The units must exist first, so the base Init runs before this. With ManualLoad they are
    // created but stay unloaded until Load is called.
    if (!ManualLoad) Load();
}

// Each unit is checked by itself, so a ready ad is not requested again. An unset unit counts as
// not ready, and PerformAdLoad ignores its null.
void IronSourceFullScreenAd::Load() {
    if (!IsMainAdReady()) PerformAdLoad(mainAd.get());
    if (!IsBackupAdReady()) PerformAdLoad(backupAd.get());
}

void IronSourceFullScreenAd::Show() {
    // With both ready at 0.02 and 0.05, the backup's 0.05 wins; if either revenue is unknown, the
    // main one is shown. With none ready nothing happens and no event is raised.
    if (FullScreenAd* ad = FindBestAd()) ad->Show(adsPlacementName);
}

std::shared_ptr<FullScreenAd> IronSourceFullScreenAd::CreateAd(const std::string& adUnitId) {
    if (adUnitId.empty()) return nullptr;
    auto ad = CreateUnit(adUnitId);
    ad->loaded.Add(this, &IronSourceFullScreenAd::OnLoaded);
    ad->loadFailed.Add(this, &IronSourceFullScreenAd::OnLoadFailed);
    ad->displayed.Add(this, &IronSourceFullScreenAd::OnDisplayed);
    ad->displayFailed.Add(this, &IronSourceFullScreenAd::OnDisplayFailed);
    ad->clicked.Add(this, [this] { onAdsClicked.Raise(); });
    ad->closed.Add(this, &IronSourceFullScreenAd::OnClosed);
    return ad;
}

void IronSourceFullScreenAd::PerformAdLoad(FullScreenAd* ad) {
    if (!ad) return;
    Ads::Log(fmt::format("PerformAdLoad {}: {}", logNames_.loading, ad->UnitId()));
    ad->Load();
}

void IronSourceFullScreenAd::ReloadLater() {
    // ManualLoad stops only this reload. The retry in HandleAdLoadFailed does not look at it.
    if (!ManualLoad) Ads::CallDelay(Ads::ReloadInterval, {this, &IronSourceFullScreenAd::Load});
}

void IronSourceFullScreenAd::LogAd(const char* happening, const AdDetails& ad) const {
    Ads::Log(fmt::format("{} {} {}|{}", logNames_.other, happening, ad.adUnitId, AdsInfo(ad).RevenueText()));
}

void IronSourceFullScreenAd::OnLoaded(const AdDetails& ad) {
    LogAd("loaded", ad);
    HandleAdLoaded(ad);
    const AdsInfo info(ad);
    // The listeners get a pointer to a local, valid only during the call; one that needs the data
    // later must copy it.
    onAdsLoaded.Raise(&info);
}

void IronSourceFullScreenAd::OnLoadFailed(const platform::AdFailure& failure) {
    Ads::Log(fmt::format("{} load failed {}|{}", logNames_.other, failure.adUnitId, failure.message));
    HandleAdLoadFailed(failure);
}

void IronSourceFullScreenAd::OnDisplayed(const AdDetails& ad) {
    Ads::PauseGame();
    // Forgets the unit's revenue, so that the value of a used ad does not count in the next
    // choice.
    HandleAdDisplayed(ad);
    onAdsShow.Raise();
}

// The game is not resumed here, since it is OnDisplayed that pauses it. Listeners hear both the
// failure and the hide before the request ends with false.
void IronSourceFullScreenAd::OnDisplayFailed() {
    ReloadLater();
    onAdsShowFailed.Raise();
    onAdsHide.Raise();
    Ads::UpdateShowAdsComplete(Type(), false);
}

void IronSourceFullScreenAd::OnClosed(const AdDetails& ad) {
    LogAd("closed", ad);
    Ads::ResumeGame();
    ReloadLater();
    // Runs before onAdsHide, so the reward or cancel event reaches listeners ahead of the hide.
    // Its result then answers the request.
    const bool completed = Conclude();
    onAdsHide.Raise();
    Ads::UpdateShowAdsComplete(Type(), completed);
}

std::shared_ptr<FullScreenAd> IronSourceInterstitial::CreateUnit(const std::string& adUnitId) {
    return Service<AdMediation>().CreateInterstitial(adUnitId);
}

std::shared_ptr<FullScreenAd> IronSourceRewardAds::CreateUnit(const std::string& adUnitId) {
    auto unit = Service<AdMediation>().CreateRewarded(adUnitId);
    // Both units share this flag. Clearing it at each display keeps an earlier ad's reward from
    // counting for this one.
    unit->displayed.Add(this, [this] { videoCompleted = false; });
    unit->rewarded.Add(this, [this](const AdDetails& ad) {
        LogAd("rewarded", ad);
        videoCompleted = true;
    });
    return unit;
}

bool IronSourceRewardAds::Conclude() {
    // Used up here, so that a close that is reported twice pays once.
    const bool earned = std::exchange(videoCompleted, false);
    // One of the two events goes out per call: a close with no reward before it raises onAdsCancel
    // and returns false.
    platform::Guarded([&] { (earned ? onAdsShowCompleted : onAdsCancel).Raise(); });
    return earned;
}

IronSourceBanner::IronSourceBanner(ads::AdsNetwork& network, DisplayConfig display)
    : IronSourceAdDisplayer(AdsType::BANNER, network, std::move(display)) {
    // Keeps the base Init from creating units; LoadOnceStarted does so instead.
    AutoCreateAds = false;
}

Vec2 IronSourceBanner::Size() const {
    constexpr float height = 50;
    constexpr float dpiOfThatHeight = 160;
    // Scales 50 units at 160 dpi to pixels: 320 dpi gives 100, 480 dpi gives 150.
    return {0, height * platform::Screen::Dpi() / dpiOfThatHeight};
}

std::shared_ptr<BannerAd> IronSourceBanner::CreateAd(const std::string& adUnitId) {
    if (adUnitId.empty()) return nullptr;
    // The placement name is fixed at creation, so a new name takes effect only on units made after
    // Hide has dropped the old ones.
    auto ad = Service<AdMediation>().CreateBanner(adUnitId, {.placementName = adsPlacementName});
    ad->loaded.Add(this, &IronSourceBanner::OnLoaded);
    ad->loadFailed.Add(this, &IronSourceBanner::HandleAdLoadFailed);
    return ad;
}

Task<> IronSourceBanner::LoadOnceStarted() {
    co_await AdsNetwork().InitializeTask();
    // Checked after the wait, so a second load that waited alongside the first reuses its units.
    if (!mainAd) mainAd = CreateAd(Placement());
    if (!backupAd) backupAd = CreateAd(Placement2nd());
    // With a backup unit, only that one loads now, and OnLoaded starts the main one afterwards.
    PerformAdLoad((backupAd ? backupAd : mainAd).get());
}

void IronSourceBanner::OnLoaded(const AdDetails& ad) {
    if (backupAd && IsBackupAd(ad.adUnitId)) {
        showingAd = backupAd;
        PerformAdLoad(mainAd.get());
    } else {
        // After a backup, the main ad's arrival destroys it. With no backup and nothing showing,
        // both pointers are null and Discard does nothing. On later loads of the main unit they
        // differ.
        if (showingAd == backupAd) Discard(backupAd);
        showingAd = mainAd;
    }
    const AdsInfo info(ad);
    onAdsLoaded.Raise(&info);
    HandleAdLoaded(ad);
}

void IronSourceBanner::Show() {
    // Does nothing until OnLoaded has chosen a banner.
    if (showingAd) showingAd->Show();
}

void IronSourceBanner::Hide() {
    Discard(mainAd);
    Discard(backupAd);
    showingAd.reset();
    adsPlacementName.clear();
}

} // namespace kessor::ads
