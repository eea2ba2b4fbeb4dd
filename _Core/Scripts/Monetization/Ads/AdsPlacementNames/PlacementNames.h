#pragma once

#include "Platform/Core/Fields.h"
#include "_Core/Scripts/Monetization/Ads/Classes/AdsType.h"

namespace kessor::ads {

/// Names one place where a native ad can appear. It converts to and from its name.
struct NativeAdsPlacementName {
    std::string name;
    NativeAdsType type = NativeAdsType::SMALL;

    NativeAdsPlacementName() = default;
    NativeAdsPlacementName(std::string text) : name(std::move(text)) {}
    NativeAdsPlacementName(const char* text) : name(text) {}

    operator const std::string&() const { return name; }
    const std::string& ToString() const { return name; }

    void Describe(platform::Fields& fields) {
        fields("name", name);
        fields("type", type);
    }
};

/// Names one place that offers a rewarded ad. It converts to and from its name.
struct RewardsAdsPlacementName {
    std::string name;

    RewardsAdsPlacementName() = default;
    RewardsAdsPlacementName(std::string text) : name(std::move(text)) {}
    RewardsAdsPlacementName(const char* text) : name(text) {}

    operator const std::string&() const { return name; }
    const std::string& ToString() const { return name; }

    void Describe(platform::Fields& fields) { fields("name", name); }
};

} // namespace kessor::ads
