#include "_Core/Scripts/Tracking/TrackingConfig.h"

namespace kessor::tracking {

void AppFlyerConfig::Describe(Fields& fields) {
    fields("androidKey", androidKey);
    fields("iosKey", iosKey);
    fields("androidUriSchemes", androidUriSchemes);
    fields("iOSUrlIdentifier", iOSUrlIdentifier);
    fields("iOSUrlSchemes", iOSUrlSchemes);
    fields("iOSUniversalLinkDomains", iOSUniversalLinkDomains);
}

void AdjustConfig::Describe(Fields& fields) {
    fields("key", key);
    fields("iapEventToken", iapEventToken);
}

void VendorConfig::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields.Required("className", className);
    fields("enabled", enabled);
    fields("asDefault", asDefault);
}

void EventConfig::Describe(Fields& fields) {
    fields.Required("name", name);
    fields("vendorIds", vendorIds);
    fields("deletable", deletable);
}

void TrackingConfig::Describe(Fields& fields) {
    fields("debugLog", debugLog);
    fields("appFlyerConfig", appFlyerConfig);
    fields("androidAdjust", androidAdjust);
    fields("iosAdjust", iosAdjust);
    fields("useAdjustSandbox", useAdjustSandbox);
    fields("sendAdRevToAdjust", sendAdRevToAdjust);
    fields("ignoreGAMAdRev", ignoreGAMAdRev);
    fields("ignoreGAMAdImpression", ignoreGAMAdImpression);
    fields("vendors", vendors);
    fields("customEvents", customEvents);
}

} // namespace kessor::tracking
