#pragma once

#include "Platform/Services/AdMediation.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/Monetization/Ads/Base/AdsDisplayer.h"

#include <memory>
#include <optional>

namespace kessor::ads {

/// A displayer with a main and a backup unit of the mediation, either of which may be unset. It remembers what each
/// unit's ad would earn, and retries a failed load for as long as the unit exists.
template <std::derived_from<platform::MediatedAd> T>
class IronSourceAdDisplayer : public AutoHideDisplayer {
public:
    using AutoHideDisplayer::AutoHideDisplayer;

    bool AdsAvailable() const override { return IsMainAdReady() || IsBackupAdReady(); }

    void Init() override {
        if (!AutoCreateAds) return;
        mainAd = CreateAd(Placement());
        backupAd = CreateAd(Placement2nd());
    }

protected:
    /// With the displayer's handlers attached; null for an empty id.
    virtual std::shared_ptr<T> CreateAd(const std::string& adUnitId) = 0;
    virtual void PerformAdLoad(T* ad) {
        if (ad) ad->Load();
    }

    virtual bool IsMainAdReady() const { return mainAd && mainAd->IsReady(); }
    virtual bool IsBackupAdReady() const { return backupAd && backupAd->IsReady(); }
    bool IsMainAd(const std::string& adUnitId) const { return adUnitId == Placement(); }
    bool IsBackupAd(const std::string& adUnitId) const { return adUnitId == Placement2nd(); }
    T* GetAd(const std::string& adUnitId) const { return (IsMainAd(adUnitId) ? mainAd : backupAd).get(); }

    /// The ready ad that earns more, the main one when in doubt, or null.
    T* FindBestAd() const {
        const bool backupEarnsMore = mainAdRev && backupAdRev && *backupAdRev > *mainAdRev;
        if (IsBackupAdReady() && (backupEarnsMore || !IsMainAdReady())) return backupAd.get();
        return IsMainAdReady() ? mainAd.get() : nullptr;
    }

    void HandleAdLoaded(const platform::AdDetails& ad) { SetRevenue(ad.adUnitId, ad.revenue); }
    void HandleAdDisplayed(const platform::AdDetails& ad) { SetRevenue(ad.adUnitId, std::nullopt); }

    void HandleAdLoadFailed(const platform::AdFailure& failure) {
        onAdsLoadFailed.Raise(failure.code, failure.message);
        Ads::CallDelay(Ads::ReloadInterval, {this, [this, unit = failure.adUnitId] { PerformAdLoad(GetAd(unit)); }});
    }

    std::shared_ptr<T> mainAd;
    std::shared_ptr<T> backupAd;
    bool AutoCreateAds = true;

private:
    void SetRevenue(const std::string& adUnitId, std::optional<double> revenue) {
        (IsMainAd(adUnitId) ? mainAdRev : backupAdRev) = revenue;
        Ads::Notify(Type());
    }

    std::optional<double> mainAdRev;
    std::optional<double> backupAdRev;
};

} // namespace kessor::ads
