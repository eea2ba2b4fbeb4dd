#pragma once

#include <string>

namespace kessor::ads {

/// What one impression earned, as its network reported it.
struct AdsValue {
    const std::string AdUnit;
    /// "app_open", "native" or "reward_inter".
    const std::string AdsFormat;
    const std::string AdsSourceName;
    /// In whole currency units, despite the name: the bridge has already divided by a million.
    const double ValueMicros = 0;
    const std::string CurrencyCode;
    const int PrecisionType = 0;
};

} // namespace kessor::ads
