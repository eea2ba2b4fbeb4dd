#pragma once

#include "_Core/Scripts/Monetization/Ads/AdsConfig.h"

#include <memory>
#include <string>

namespace kessor::ads {

class AdsDisplayer;

/// The adapter of one ad network. It starts the network's SDK, and owns a displayer for each format that it serves.
class AdsNetwork : public platform::Tracked {
public:
    ~AdsNetwork() override;

    AdsNetworkID Id() const { return config_.id; }
    const AdsNetworkConfig& Config() const { return config_; }
    const ads::PlatformConfig& PlatformConfig() const { return config_.PlatformConfig(); }
    /// The network's name in analytics.
    const std::string& ToString() const { return name_; }

    virtual void Init() = 0;
    /// The displayers start when the SDK is ready, rather than when they are registered.
    virtual bool PendingDisplayerInit() const { return false; }
    bool Initialized() const { return initializeSource_.IsDone(); }
    /// Ends with true when the SDK is ready, which may be never.
    Task<bool> InitializeTask() const { return initializeSource_.AsTask(); }

    /// Makes the format's displayer, or gives the one that there is and ignores `displayConfig`. Raises
    /// NullReferenceError for a format that the network does not serve.
    AdsDisplayer& RegisterDisplayer(AdsType type, const DisplayConfig& displayConfig);

protected:
    /// `buildSymbol` is the switch that an error blames for a missing format.
    AdsNetwork(AdsNetworkConfig config, std::string name, std::string buildSymbol);

    /// Null for a format that the network does not serve.
    virtual std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig);
    /// For when the SDK is ready.
    void CompleteInit();

private:
    void InitDisplayers();

    AdsNetworkConfig config_;
    std::string name_;
    std::string buildSymbol_;
    TaskSource<bool> initializeSource_;
    OrderedMap<AdsType, std::unique_ptr<AdsDisplayer>> displayers;
};

} // namespace kessor::ads
