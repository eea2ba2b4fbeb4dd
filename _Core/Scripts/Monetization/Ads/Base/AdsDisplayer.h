#pragma once

#include "_Core/Scripts/Monetization/Ads/AdsConfig.h"

#include <string>
#include <vector>

namespace kessor::ads {

class AdsNetwork;
struct AdsInfo;

/// Loads, shows and hides one network's ads of one format, and reports what happens to them on the main thread.
class AdsDisplayer : public platform::Tracked {
public:
    AdsDisplayer(AdsType type, ads::AdsNetwork& network, DisplayConfig display)
        : type_(type), network_(network), config_(std::move(display)) {}

    AdsType Type() const { return type_; }
    ads::AdsNetwork& AdsNetwork() const { return network_; }
    AdsNetworkID NetworkID() const;
    const std::string& NetworkName() const;
    const DisplayConfig& Config() const { return config_; }

    /// The main and the backup ad units. The lists never hold an unset single unit.
    const std::string& Placement() const { return config_.placement; }
    const std::string& Placement2nd() const { return config_.placement2nd; }
    std::vector<std::string> Placements() const { return Units(config_.placement, config_.placements); }
    std::vector<std::string> Placement2nds() const { return Units(config_.placement2nd, config_.placement2nds); }

    /// In screen pixels.
    virtual Vec2 Size() const { return {}; }
    virtual bool AdsAvailable() const { return IsAdReady; }

    virtual void Init() = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    /// Set on the one app-open or native displayer that is used; the other formats ignore it.
    bool Enabled = false;
    bool ManualLoad = false;
    /// The controller sets it before Show.
    std::string adsPlacementName;

    Event<> onAdsClicked;
    /// Null from a network that does not describe its ads.
    Event<const AdsInfo*> onAdsLoaded;
    Event<> onAdsShow;
    Event<> onAdsShowFailed;
    /// A rewarded ad closed, with its reward earned or not.
    Event<> onAdsShowCompleted;
    Event<> onAdsCancel;
    /// Also follows a failed show.
    Event<> onAdsHide;
    /// With the network's error code and message.
    Event<int, const std::string&> onAdsLoadFailed;

protected:
    bool IsAdReady = false;

private:
    std::vector<std::string> Units(const std::string& single, const std::vector<std::string>& several) const;

    AdsType type_;
    ads::AdsNetwork& network_;
    DisplayConfig config_;
};

/// A displayer of full-screen ads, which only the player takes off the screen.
class AutoHideDisplayer : public AdsDisplayer {
public:
    using AdsDisplayer::AdsDisplayer;

    void Hide() override {}
};

} // namespace kessor::ads
