#pragma once

#include "Platform/Services/CloudFunctions.h"
#include "Platform/Services/Local/LocalService.h"

namespace platform {

/// The game's server functions, run on the device: timers, arena seasons, Apple tokens and the receipt check. Days
/// begin at the device's midnight.
class LocalCloudFunctions final : public CloudFunctions, public LocalService {
public:
    static constexpr int seasonDays = 30;

    LocalCloudFunctions() : LocalService(Reach::OverNetwork) {}

    Task<JsonValue> Call(std::string name, JsonValue request) override;

    /// Answers to give in place of running the function of that name, exactly as they stand.
    OrderedMap<std::string, JsonValue> fixedAnswers;
    /// The local store takes no money, so its purchases are reported as test purchases.
    bool purchasesAreSandbox = true;

private:
    JsonValue Run(const std::string& name, const JsonValue& request) const;
};

} // namespace platform
