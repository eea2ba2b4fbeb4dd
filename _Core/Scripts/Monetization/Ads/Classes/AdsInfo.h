/*
 * Declares a read-only snapshot of a loaded ad, built from the mediation's details.
 */
#pragma once

#include <optional>
#include <string>

namespace platform {
// A forward declaration is enough for the constructor's reference.
struct AdDetails;
}

namespace kessor::ads {

/// Describes an ad that the mediation has loaded.
struct AdsInfo {
    explicit AdsInfo(const platform::AdDetails& ad);

    std::string RevenueText() const;
    std::string ToString() const;

    // Const members allow copying the object but not assigning to it.
    const std::string AdId;
    const std::string AdUnitId;
    const std::string AdUnitName;
    const std::string AdFormat;
    const std::string PlacementName;
    const std::string SegmentName;
    const std::string AdNetwork;
    const std::string InstanceName;
    const std::string InstanceId;
    // Empty when no revenue was given, unlike a revenue of 0.
    const std::optional<double> Revenue;
    const std::string Precision;
    const std::string EncryptedCPM;
};

} // namespace kessor::ads
