#pragma once

#include "_Core/Scripts/Monetization/Ads/AdsNetworks/IronSource/IronSourceAdDisplayer.h"

namespace kessor::ads {

/// What the mediation's interstitials and rewarded ads share: both units stay loaded, and the game stands still while
/// an ad is on the screen.
class IronSourceFullScreenAd : public IronSourceAdDisplayer<platform::FullScreenAd> {
public:
    void Init() override;
    void Load() override;
    void Show() override;

protected:
    /// What the log calls the ad, in the line about a load and in all others.
    struct LogNames {
        const char* loading;
        const char* other;
    };

    IronSourceFullScreenAd(AdsType type, ads::AdsNetwork& network, DisplayConfig display, LogNames logNames)
        : IronSourceAdDisplayer(type, network, std::move(display)), logNames_(logNames) {}

    virtual std::shared_ptr<platform::FullScreenAd> CreateUnit(const std::string& adUnitId) = 0;
    /// Runs first when an ad has closed, and gives the answer to its request.
    virtual bool Conclude() = 0;
    void LogAd(const char* happening, const platform::AdDetails& ad) const;

private:
    std::shared_ptr<platform::FullScreenAd> CreateAd(const std::string& adUnitId) override;
    void PerformAdLoad(platform::FullScreenAd* ad) override;
    void ReloadLater();
    void OnLoaded(const platform::AdDetails& ad);
    void OnLoadFailed(const platform::AdFailure& failure);
    void OnDisplayed(const platform::AdDetails& ad);
    void OnDisplayFailed();
    void OnClosed(const platform::AdDetails& ad);

    LogNames logNames_;
};

class IronSourceInterstitial final : public IronSourceFullScreenAd {
public:
    IronSourceInterstitial(ads::AdsNetwork& network, DisplayConfig display)
        : IronSourceFullScreenAd(AdsType::INTERSTITIAL, network, std::move(display),
                                 {"Interstitial Ad", "Interstitial"}) {}

private:
    std::shared_ptr<platform::FullScreenAd> CreateUnit(const std::string& adUnitId) override;
    bool Conclude() override { return true; }
};

class IronSourceRewardAds final : public IronSourceFullScreenAd {
public:
    IronSourceRewardAds(ads::AdsNetwork& network, DisplayConfig display)
        : IronSourceFullScreenAd(AdsType::REWARDED, network, std::move(display), {"Rewarded ads", "Rewarded ads"}) {}

private:
    std::shared_ptr<platform::FullScreenAd> CreateUnit(const std::string& adUnitId) override;
    bool Conclude() override;

    bool videoCompleted = false;
};

/// The mediation's banner, at the bottom of the screen. Its units exist only from a load until the next hide. The
/// backup unit fills the slot first, and the main one replaces it for good once it has loaded.
class IronSourceBanner final : public IronSourceAdDisplayer<platform::BannerAd> {
public:
    IronSourceBanner(ads::AdsNetwork& network, DisplayConfig display);

    Vec2 Size() const override;
    void Load() override { LoadOnceStarted(); }
    void Show() override;
    void Hide() override;

private:
    // It can always be chosen, since being chosen is what makes it load.
    bool IsMainAdReady() const override { return true; }
    bool IsBackupAdReady() const override { return true; }

    std::shared_ptr<platform::BannerAd> CreateAd(const std::string& adUnitId) override;
    Task<> LoadOnceStarted();
    void OnLoaded(const platform::AdDetails& ad);

    std::shared_ptr<platform::BannerAd> showingAd;
};

} // namespace kessor::ads
