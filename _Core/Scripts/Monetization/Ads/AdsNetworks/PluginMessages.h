#pragma once

#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Foundation/MainThreadDispatcher.h"
#include "_Core/Scripts/Monetization/Ads/Classes/AdsValue.h"

#include <string>

namespace kessor::ads {

/// Turns the ad plug-ins' messages into events on the main thread. A payload's fields are joined by "_", and a message
/// whose payload does not fit is dropped.
namespace PluginMessages {

template <class... Parameters, class... Arguments>
void Relay(AppStatic<Event<Parameters...>>& event, const Arguments&... arguments) {
    MainThreadDispatcher::Enqueue([&event, arguments...] { event->Raise(arguments...); });
}

/// Ad unit, source name, value in millionths, currency and precision.
void RelayPaid(AppStatic<Event<const AdsValue&>>& event, const std::string& adsFormat, const std::string& payload);
/// The reward's type and amount.
void RelayReward(AppStatic<Event<const std::string&, int>>& event, const std::string& payload);

/// The number of the size.
void RelayNativeLoaded(const std::string& payload);
/// The number of the size, and the placement.
void RelayNativeFailed(const std::string& payload);
void RelayNativePaid(const std::string& payload);

} // namespace PluginMessages

} // namespace kessor::ads
