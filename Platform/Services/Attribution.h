#pragma once

#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/JsonValue.h"
#include "Platform/Core/Service.h"

#include <string>

namespace platform {

enum class MediationNetwork { GoogleAdMob, IronSource, AppLovinMax };
ENUM_NAMES(MediationNetwork, GoogleAdMob, IronSource, AppLovinMax)

struct AdRevenue {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::GoogleAdMob;
    std::string currency;
    double revenue = 0;
};

struct DeepLinkResult {
    enum class Status { Found, NotFound, Error };

    Status status = Status::NotFound;
    /// Whether the link was followed before the game was installed.
    bool isDeferred = false;
    JsonValue::Object parameters;
};

/// How the attribution service is to report the store's purchases by itself.
struct PurchaseObservation {
    std::string store;
    bool sandbox = false;
    bool logsSubscriptions = false;
    bool logsPurchases = false;
    /// Whether `purchaseValidated` and `purchaseValidationFailed` are raised.
    bool reportsValidation = false;
};

/// Tells which campaign brought a player, and what that player earned. It accepts events and revenue whether or not
/// it has been started. Everything that it raises or sends arrives on the main thread, in a later frame.
class Attribution {
public:
    using Texts = OrderedMap<std::string, std::string>;

    virtual ~Attribution() = default;

    /// Conversion results go as messages with one text to the scene object named `receiver`: onConversionDataSuccess,
    /// onConversionDataFail, onAppOpenAttribution, onAppOpenAttributionFailure, onInviteLinkGenerated,
    /// onInviteLinkGeneratedFailure and onOpenStoreLinkGenerated.
    virtual void Initialize(const std::string& developerKey, const std::string& iosAppId,
                            const std::string& receiver) = 0;
    virtual void SetConsentDataCollection(bool enabled) = 0;
    virtual void SetDebugMode(bool enabled) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void ObservePurchases(const PurchaseObservation& observation) = 0;
    virtual void Start() = 0;

    virtual void SendEvent(const std::string& name, const Texts& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const Texts& parameters) = 0;
    virtual void SetUninstallToken(const std::string& token) = 0;
    /// Writes the tag and the text to the log, in debug mode only.
    virtual void LogLine(const std::string& tag, const std::string& text) = 0;

    Event<const DeepLinkResult&> deepLinkReceived;
    Event<const std::string&> purchaseValidated;
    Event<const std::string&> purchaseValidationFailed;
};

} // namespace platform
