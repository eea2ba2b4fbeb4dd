/*
 * Stands in for analytics and attribution by passing each call, with its arguments, to the
 * LocalService bookkeeping, from which Events reads logged events back. A few settings are also
 * kept as fields because later calls depend on them. The Deliver methods work in the other
 * direction: they play the outside service's answer to the game, delayed through Later and altered
 * by whatever fault it reports.
 */
#include "Platform/Services/Local/LocalTracking.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/Scene.h"

namespace platform {

void LocalAnalytics::LogEvent(const std::string& name, const JsonValue::Object& parameters) {
    Accept("LogEvent", {{"name", name}, {"parameters", parameters}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Accept("SetUserProperty", {{"name", name}, {"value", value}});
    userProperties_.Set(name, value);
}

void LocalAnalytics::SetConsent(const AnalyticsConsent& consent) {
    Accept("SetConsent");
    // The recorded call carries no details of the consent, so this field is where they are kept.
    consent_ = consent;
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    Accept("SetCollectionEnabled", {{"enabled", enabled}});
}

void LocalAnalytics::SetSessionTimeout(TimeSpan timeout) {
    Accept("SetSessionTimeout", {{"seconds", timeout.TotalSeconds()}});
}

std::vector<JsonValue> LocalAnalytics::Events(std::string_view name) const {
    std::vector<JsonValue> found;
    for (const JsonValue& event : Calls("LogEvent")) {
        // Relies on the keys under which LogEvent records its arguments; the two methods have to
        // change together.
        if (event["name"].AsText() == name) found.push_back(event["parameters"]);
    }
    return found;
}

void LocalAttribution::Initialize(const std::string& developerKey, const std::string& iosAppId,
                                  const std::string& receiver) {
    Accept("Initialize", {{"developerKey", developerKey}, {"iosAppId", iosAppId}, {"receiver", receiver}});
    // DeliverConversion posts to this receiver, so Initialize has to come before any conversion
    // answer.
    receiver_ = receiver;
}

void LocalAttribution::SetConsentDataCollection(bool enabled) {
    Accept("SetConsentDataCollection", {{"enabled", enabled}});
}

void LocalAttribution::SetDebugMode(bool enabled) {
    Accept("SetDebugMode", {{"enabled", enabled}});
    debugMode_ = enabled;
}

void LocalAttribution::SetCustomerUserId(const std::string& userId) {
    Accept("SetCustomerUserId", {{"userId", userId}});
}

void LocalAttribution::ObservePurchases(const PurchaseObservation& observation) {
    Accept("ObservePurchases", {{"store", observation.store},
                                {"sandbox", observation.sandbox},
                                {"logsSubscriptions", observation.logsSubscriptions},
                                {"logsPurchases", observation.logsPurchases},
                                {"reportsValidation", observation.reportsValidation}});
}

void LocalAttribution::Start() {
    Accept("Start");
}

void LocalAttribution::SendEvent(const std::string& name, const Texts& values) {
    Accept("SendEvent", {{"name", name}, {"values", ToJson(values)}});
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const Texts& parameters) {
    Accept("LogAdRevenue", {{"monetizationNetwork", revenue.monetizationNetwork},
                            {"mediationNetwork", EnumName(revenue.mediationNetwork)},
                            {"currency", revenue.currency},
                            {"revenue", revenue.revenue},
                            {"parameters", ToJson(parameters)}});
}

void LocalAttribution::SetUninstallToken(const std::string& token) {
    Accept("SetUninstallToken", {{"token", token}});
}

void LocalAttribution::LogLine(const std::string& tag, const std::string& text) {
    Note("LogLine", {{"tag", tag}, {"text", text}});
    // The line is recorded in either case; debug mode decides just whether it also reaches the
    // log.
    if (debugMode_) Log::Info("{} {}", tag, text);
}

void LocalAttribution::DeliverDeepLink(const DeepLinkResult& result) {
    Later("DeliverDeepLink", [this, result](Fault fault) {
        // Every fault, a malformed answer included, arrives as a result with the status Error, so
        // listeners are called in each case. The result is captured by value because it is used
        // after this method has returned.
        deepLinkReceived.Raise(fault == Fault::None ? result : DeepLinkResult{DeepLinkResult::Status::Error});
    });
}

void LocalAttribution::DeliverConversion(const std::string& message, const std::string& text) {
    Later("DeliverConversion", [this, message, text](Fault fault) {
        // A failure goes to a different handler, with the error text as its argument. A malformed
        // answer goes to the normal handler with JSON that breaks off inside a string, so that the
        // receiver's own parsing has to cope with it.
        if (IsFailure(fault)) {
            Scene::Post(receiver_, "onConversionDataFail", MessageOf(FailureFor(fault)));
        } else {
            Scene::Post(receiver_, message, fault == Fault::Malformed ? "{\"cut short" : text);
        }
    });
}

} // namespace platform
