/*
 * Copies the mediation's description of an ad into an AdsInfo and renders it as text for output.
 */
#include "_Core/Scripts/Monetization/Ads/Classes/AdsInfo.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Services/AdMediation.h"

namespace kessor::ads {

// The fields are const, so they are filled in here and stay as they were at that moment.
AdsInfo::AdsInfo(const platform::AdDetails& ad)
    : AdId(ad.adId), AdUnitId(ad.adUnitId), AdUnitName(ad.adUnitName), AdFormat(ad.adFormat),
      PlacementName(ad.placementName), SegmentName(ad.segmentName), AdNetwork(ad.adNetwork),
      InstanceName(ad.instanceName), InstanceId(ad.instanceId), Revenue(ad.revenue), Precision(ad.precision),
      EncryptedCPM(ad.encryptedCpm) {}

std::string AdsInfo::RevenueText() const {
    // An absent revenue becomes empty text rather than "0", which keeps it apart from an ad that
    // earned nothing.
    return Revenue ? platform::ToText(*Revenue) : "";
}

std::string AdsInfo::ToString() const {
    // The numbers in braces are positions in the argument list, so a field added in the middle
    // shifts those after it.
    return platform::FormatPattern("adId: {0}, adUnitId: {1}, adUnitName: {2}, adFormat: {3}, placementName: {4}, "
                                   "segmentName: {5}, adNetwork: {6}, instanceName: {7}, instanceId: {8}, "
                                   "revenue: {9}, precision: {10}, encryptedCPM: {11}",
                                   AdId, AdUnitId, AdUnitName, AdFormat, PlacementName, SegmentName, AdNetwork,
                                   InstanceName, InstanceId, RevenueText(), Precision, EncryptedCPM);
}

} // namespace kessor::ads
