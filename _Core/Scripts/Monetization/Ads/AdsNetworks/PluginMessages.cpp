/*
 * Checks the text payloads of the ad plug-ins and hands their parts to Relay, which queues the
 * event for the main thread. Each function tests the field count or the numbers first, so
 * listeners don't get half-filled values. Paid messages of native ads share the parsing in
 * RelayPaid and differ just in event and format name.
 */
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/PluginMessages.h"

#include "_Core/Scripts/Monetization/Ads/Events/AdsEvents.h"

#include <cmath>

namespace kessor::ads {

using platform::ParseInt;
using platform::Split;

void PluginMessages::RelayPaid(AppStatic<Event<const AdsValue&>>& event, const std::string& adsFormat,
                               const std::string& payload) {
    const auto fields = Split(payload, '_');
    // Fields past the fifth are ignored.
    if (fields.size() < 5) return;
    // The plug-in writes the number in the device's locale.
    const auto micros = platform::ParseDouble(platform::ReplaceAll(fields[2], ",", "."));
    const auto precision = ParseInt(fields[4]);
    if (!micros || !std::isfinite(*micros) || !precision) return;
    // "unit_src_2500,0_USD_1" becomes 2500.0 millionths after the comma is replaced, so the value
    // is 0.0025 USD with precision 1.
    Relay(event, AdsValue{fields[0], adsFormat, fields[1], *micros / 1e6, fields[3], *precision});
}

void PluginMessages::RelayReward(AppStatic<Event<const std::string&, int>>& event, const std::string& payload) {
    const auto fields = Split(payload, '_');
    if (fields.size() < 2) return;
    if (const auto amount = ParseInt(fields[1])) Relay(event, fields[0], *amount);
}

void PluginMessages::RelayNativeLoaded(const std::string& payload) {
    // The parse is just a test: the event carries the key as text, and NativeAdsDisplayer parses
    // it again to find the size.
    if (ParseInt(payload)) Relay(NativeAdsEvent::OnAdLoaded, payload);
}

void PluginMessages::RelayNativeFailed(const std::string& payload) {
    const auto fields = Split(payload, '_');
    if (fields.size() >= 2 && ParseInt(fields[0])) Relay(NativeAdsEvent::OnAdLoadedFailed, fields[0], fields[1]);
}

void PluginMessages::RelayNativePaid(const std::string& payload) {
    RelayPaid(NativeAdsEvent::onAdsPaidEvent, "native", payload);
}

} // namespace kessor::ads
