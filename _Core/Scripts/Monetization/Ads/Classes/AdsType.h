/*
 * Defines the enums that ad code uses to select a format, network or native size, with their text
 * names.
 */
#pragma once

#include "Platform/Core/EnumNames.h"

#include <cstdint>

namespace kessor::ads {

/// The ad formats. Their names double as observer scopes.
enum class AdsType : std::uint8_t { BANNER, INTERSTITIAL, REWARDED, NATIVE, RWD_INTER, APP_OPEN };
ENUM_NAMES(AdsType, BANNER, INTERSTITIAL, REWARDED, NATIVE, RWD_INTER, APP_OPEN)

enum class AdsNetworkID : std::uint8_t { APPLOVIN, CORVEN, IRONSRC, ADMOB, FB_INSTANT, AMAZON, JOLIBOX, ADSBYGOOGLE };
ENUM_NAMES(AdsNetworkID, APPLOVIN, CORVEN, IRONSRC, ADMOB, FB_INSTANT, AMAZON, JOLIBOX, ADSBYGOOGLE)

enum class NativeAdsType : std::uint8_t { SMALL, MEDIUM };
// Native messages carry these sizes as numbers, SMALL 0 and MEDIUM 1, so reordering them would
// break the match.
ENUM_NAMES(NativeAdsType, SMALL, MEDIUM)

} // namespace kessor::ads
