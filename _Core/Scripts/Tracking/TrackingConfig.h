#pragma once

#include "_Core/Scripts/Base/BaseData.h"
#include "_Core/Scripts/Engine.h"

namespace kessor::tracking {

/// The attribution service's keys. Only `androidKey` is read at run time; the rest is for packaging.
struct AppFlyerConfig {
    std::string androidKey;
    std::string iosKey;
    std::vector<std::string> androidUriSchemes;
    std::string iOSUrlIdentifier;
    std::vector<std::string> iOSUrlSchemes;
    std::vector<std::string> iOSUniversalLinkDomains;

    void Describe(Fields& fields);
};

/// The keys of the second attribution service, which is not connected.
struct AdjustConfig {
    std::string key;
    std::string iapEventToken;

    void Describe(Fields& fields);
};

/// One analytics destination.
struct VendorConfig : BaseData {
    VendorConfig() = default;
    explicit VendorConfig(std::string vendorName) : BaseData(std::move(vendorName)) {}

    /// A class in kessor::tracking, without the namespace.
    std::string className;
    bool enabled = true;
    /// Receives every event that has no override, and the login and quit reports.
    bool asDefault = true;

    void Describe(Fields& fields) override;
};

/// Sends one event to these vendors in place of the default ones. With no ids it goes nowhere.
struct EventConfig {
    std::string name;
    std::vector<int> vendorIds;
    bool deletable = false;

    void Describe(Fields& fields);
};

/// Which analytics vendors exist and what each receives. The hub reads it once, when it starts.
struct TrackingConfig {
    bool debugLog = false;
    std::optional<AppFlyerConfig> appFlyerConfig;
    std::optional<AdjustConfig> androidAdjust;
    std::optional<AdjustConfig> iosAdjust;
    bool useAdjustSandbox = false;
    bool sendAdRevToAdjust = false;
    bool ignoreGAMAdRev = true;
    bool ignoreGAMAdImpression = false;
    std::vector<VendorConfig> vendors;
    std::vector<EventConfig> customEvents;

    void Describe(Fields& fields);
};

} // namespace kessor::tracking
