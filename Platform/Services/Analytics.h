#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/JsonValue.h"
#include "Platform/Core/Service.h"

#include <string>

namespace platform {

enum class ConsentStatus { Granted, Denied };
ENUM_NAMES(ConsentStatus, Granted, Denied)

/// What the player allows their data to be used for.
struct AnalyticsConsent {
    ConsentStatus analyticsStorage = ConsentStatus::Denied;
    ConsentStatus adStorage = ConsentStatus::Denied;
    ConsentStatus adUserData = ConsentStatus::Denied;
    ConsentStatus adPersonalization = ConsentStatus::Denied;

    bool operator==(const AnalyticsConsent&) const = default;
};

/// The product's usage statistics. Nothing is answered, and every call may be made before the cloud has started.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Each parameter is a text, an integer or a real; there may be none.
    virtual void LogEvent(const std::string& name, const JsonValue::Object& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    virtual void SetConsent(const AnalyticsConsent& consent) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeout(TimeSpan timeout) = 0;
};

} // namespace platform
