/*
 * Answers what a displayer needs from its network and resolves its ad units; the header only
 * declares AdsNetwork.
 */
#include "_Core/Scripts/Monetization/Ads/Base/AdsDisplayer.h"

#include "_Core/Scripts/Monetization/Ads/Base/AdsNetwork.h"

namespace kessor::ads {

AdsNetworkID AdsDisplayer::NetworkID() const {
    return network_.Id();
}

const std::string& AdsDisplayer::NetworkName() const {
    return network_.ToString();
}

std::vector<std::string> AdsDisplayer::Units(const std::string& single, const std::vector<std::string>& several) const {
    // The flag alone decides: single "a" with several "b", "c" gives "b", "c" when it is set,
    // otherwise "a".
    if (config_.useMultiPlacements) return several;
    if (single.empty()) return {};
    return {single};
}

} // namespace kessor::ads
