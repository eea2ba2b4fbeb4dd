#pragma once

#include "Platform/Services/AdMediation.h"
#include "Platform/Services/Local/LocalService.h"

#include <set>

namespace platform {

/// Fills every unit with a placeholder ad that earns nothing. Besides its own methods, "Load" and "Show" are its
/// operations, noted with "unitId" and "placementName". A malformed load names no revenue.
class LocalAdMediation final : public AdMediation, public LocalService {
public:
    enum ErrorCode { NotStarted = 1, NoFill, NoConnection, NotLoaded, ScreenBusy, Refused };

    LocalAdMediation() : LocalService(Reach::OverNetwork) {}

    void SetConsent(bool given) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void Start(const std::string& appKey, const std::string& userId) override;
    void SetGamePaused(bool paused) override;
    void ValidateIntegration() override;
    void SetAdapterDebugging(bool enabled) override;
    void LaunchTestSuite() override;

    std::shared_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<FullScreenAd> CreateRewarded(const std::string& unitId) override;
    std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId, const BannerOptions& options) override;

    /// The ad object last made for a unit, if it still exists, so that its events can be raised by hand.
    std::shared_ptr<MediatedAd> AdOf(const std::string& unitId) const { return ads_.GetOr(unitId).lock(); }

    /// What the ads that a unit loads from now on claim to earn.
    OrderedMap<std::string, std::optional<double>> revenueByUnit;
    /// Units whose loads fail for want of an ad.
    std::set<std::string> unfilledUnits;

private:
    template <class Interface>
    class Unit;
    class FullScreenUnit;
    class BannerUnit;

    template <class Ad>
    std::shared_ptr<Ad> Keep(std::shared_ptr<Ad> ad);

    OrderedMap<std::string, std::weak_ptr<MediatedAd>> ads_;
    int adsServed_ = 0;
    bool running_ = false;
};

} // namespace platform
