#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Service.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

/// An ad that a unit has loaded.
struct AdDetails {
    std::string adId;
    std::string adUnitId;
    std::string adUnitName;
    std::string adFormat;
    std::string placementName;
    std::string segmentName;
    std::string adNetwork;
    std::string instanceName;
    std::string instanceId;
    std::optional<double> revenue;
    std::string precision;
    std::string encryptedCpm;
};

struct AdFailure {
    std::string adUnitId;
    int code = 0;
    std::string message;
};

/// An ad that was seen, and what it earned in US dollars.
struct AdImpression {
    std::string adNetwork;
    std::string adFormat;
    std::string adUnitId;
    std::string instanceName;
    std::string country;
    std::string auctionId;
    std::optional<double> revenue;
};

/// The ads of one unit, one at a time. Events are raised on the main thread in a later frame, also while game time
/// stands still, and a handler may destroy or drop the ad that raised it.
class MediatedAd {
public:
    virtual ~MediatedAd() = default;

    virtual const std::string& UnitId() const = 0;
    /// Loaded and not yet shown.
    virtual bool IsReady() const = 0;
    /// Ends in `loaded` or `loadFailed`. Asking again while a load runs changes nothing.
    virtual void Load() = 0;

    Event<const AdDetails&> loaded;
    Event<const AdFailure&> loadFailed;
    Event<const AdDetails&> displayed;
    Event<const AdFailure&> displayFailed;
    Event<const AdDetails&> clicked;
};

/// An interstitial or a rewarded ad.
class FullScreenAd : public MediatedAd {
public:
    /// Uses up the loaded ad. Ends in `displayFailed`, or in `displayed` and later `closed`.
    virtual void Show(const std::string& placementName) = 0;

    /// For a rewarded ad that was watched to its end; always before `closed`.
    Event<const AdDetails&> rewarded;
    Event<const AdDetails&> closed;
};

/// A banner shows itself as soon as it has loaded, unless it was hidden before.
class BannerAd : public MediatedAd {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Takes it off the screen for good; it raises nothing after this.
    virtual void Destroy() = 0;

    Event<const AdDetails&> expanded;
    Event<const AdDetails&> collapsed;
    Event<const AdDetails&> leftApplication;
};

struct BannerOptions {
    enum class Position { BottomCenter, TopCenter };

    /// The width that the banner adapts its height to; -1 is that of the screen.
    int adaptiveWidth = -1;
    Position position = Position::BottomCenter;
    std::string placementName;
};

/// The network that auctions banner, interstitial and rewarded ads among many others.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetConsent(bool given) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    /// Ends, in a later frame, in `started` or `startFailed`. No ad loads before `started`.
    virtual void Start(const std::string& appKey, const std::string& userId) = 0;
    virtual void SetGamePaused(bool paused) = 0;

    virtual void ValidateIntegration() = 0;
    virtual void SetAdapterDebugging(bool enabled) = 0;
    virtual void LaunchTestSuite() = 0;

    virtual std::shared_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<FullScreenAd> CreateRewarded(const std::string& unitId) = 0;
    virtual std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId, const BannerOptions& options) = 0;

    Event<> started;
    /// With the error's message.
    Event<const std::string&> startFailed;
    Event<const AdImpression&> impression;
};

} // namespace platform
