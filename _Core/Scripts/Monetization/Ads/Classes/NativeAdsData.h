#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Core/Numbers.h"
#include "_Core/Scripts/Monetization/Ads/AdsPlacementNames/PlacementNames.h"

namespace kessor::ads {

/// Where a native ad goes: screen units divided by the core scale factor, from the top-left corner.
struct AdsRect {
    float width = 0;
    float height = 0;
    float top = 0;
    float left = 0;
    float x = 0;
    float y = 0;

    AdsRect() = default;
    AdsRect(float atX, float atY, float wide, float high)
        : width(wide), height(high), top(atY), left(atX), x(atX), y(atY) {}

    std::string ToString() const {
        return platform::FormatPattern("(x:{0}, y:{1}, width:{2}, height:{3})", x, y, width, height);
    }
};

/// What a request to show or hide a native ad carries.
struct NativeAdsData {
    NativeAdsPlacementName placementName;
    NativeAdsType type = NativeAdsType::SMALL;
    AdsRect rect;
    platform::Color textColor;
    platform::Color actionColor;

    NativeAdsData() = default;
    explicit NativeAdsData(NativeAdsType size) : type(size) {}
    NativeAdsData(NativeAdsPlacementName placement, NativeAdsType size, AdsRect area, platform::Color text,
                  platform::Color action)
        : placementName(std::move(placement)), type(size), rect(area), textColor(text), actionColor(action) {}
};

} // namespace kessor::ads
