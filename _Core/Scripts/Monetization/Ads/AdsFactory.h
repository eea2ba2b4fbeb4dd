#pragma once

#include "_Core/Scripts/Monetization/Ads/AdsConfig.h"

#include <memory>

namespace kessor::ads {

class AdsController;
class AdsNetwork;

/// Knows the class of each network and format. For one without a class it raises MissingKeyError.
namespace AdsFactory {

std::unique_ptr<AdsNetwork> CreateAdsNetwork(const AdsNetworkConfig& config);
std::unique_ptr<AdsController> CreateAdsController(AdsType adsType, const BaseAdsSetting* adsSetting);

} // namespace AdsFactory

} // namespace kessor::ads
