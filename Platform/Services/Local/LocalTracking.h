#pragma once

#include "Platform/Services/Analytics.h"
#include "Platform/Services/Attribution.h"
#include "Platform/Services/Local/LocalService.h"

#include <optional>

namespace platform {

/// Sends nothing anywhere. Events are in the journal, under "LogEvent" with "name" and "parameters".
class LocalAnalytics final : public Analytics, public LocalService {
public:
    LocalAnalytics() : LocalService(Reach::OnDevice) {}

    void LogEvent(const std::string& name, const JsonValue::Object& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetConsent(const AnalyticsConsent& consent) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetSessionTimeout(TimeSpan timeout) override;

    /// The parameters of each event of that name that is still in the journal.
    std::vector<JsonValue> Events(std::string_view name) const;
    const OrderedMap<std::string, std::string>& UserProperties() const { return userProperties_; }
    const std::optional<AnalyticsConsent>& Consent() const { return consent_; }

private:
    OrderedMap<std::string, std::string> userProperties_;
    std::optional<AnalyticsConsent> consent_;
};

/// Sends nothing anywhere, and knows of no campaign: it speaks only when it is handed something to deliver.
class LocalAttribution final : public Attribution, public LocalService {
public:
    LocalAttribution() : LocalService(Reach::OnDevice) {}

    void Initialize(const std::string& developerKey, const std::string& iosAppId, const std::string& receiver) override;
    void SetConsentDataCollection(bool enabled) override;
    void SetDebugMode(bool enabled) override;
    void SetCustomerUserId(const std::string& userId) override;
    void ObservePurchases(const PurchaseObservation& observation) override;
    void Start() override;
    void SendEvent(const std::string& name, const Texts& values) override;
    void LogAdRevenue(const AdRevenue& revenue, const Texts& parameters) override;
    void SetUninstallToken(const std::string& token) override;
    void LogLine(const std::string& tag, const std::string& text) override;

    void DeliverDeepLink(const DeepLinkResult& result);
    /// Sends one of the conversion messages to the receiver.
    void DeliverConversion(const std::string& message, const std::string& text);

private:
    std::string receiver_;
    bool debugMode_ = false;
};

} // namespace platform
