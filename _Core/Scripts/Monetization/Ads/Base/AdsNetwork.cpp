/*
 * Holds the start-up common to the network adapters: displayers are created once per format and
 * kept here, and CompleteInit ends the initialization.
 */
#include "_Core/Scripts/Monetization/Ads/Base/AdsNetwork.h"

#include "_Core/Scripts/Monetization/Ads/Base/AdsDisplayer.h"

namespace kessor::ads {

AdsNetwork::AdsNetwork(AdsNetworkConfig config, std::string name, std::string buildSymbol)
    : config_(std::move(config)), name_(std::move(name)), buildSymbol_(std::move(buildSymbol)) {}

// Defined here because destroying the owned displayers needs their complete type.
AdsNetwork::~AdsNetwork() = default;

AdsDisplayer& AdsNetwork::RegisterDisplayer(AdsType type, const DisplayConfig& displayConfig) {
    if (const auto* registered = displayers.Find(type)) return **registered;
    auto displayer = CreateAdsDisplayer(type, displayConfig);
    if (!displayer) {
        throw platform::NullReferenceError(buildSymbol_ + " not defined. Can not find creators of " +
                                           platform::EnumName(type));
    }
    return *displayers.Add(type, std::move(displayer));
}

std::unique_ptr<AdsDisplayer> AdsNetwork::CreateAdsDisplayer(AdsType, const DisplayConfig&) {
    return nullptr;
}

void AdsNetwork::CompleteInit() {
    // A repeated SDK callback must not start the displayers twice or set the result again.
    if (Initialized()) return;
    // The displayers start before the task ends, so code that waits for it finds them started.
    if (PendingDisplayerInit()) InitDisplayers();
    initializeSource_.SetResult(true);
}

void AdsNetwork::InitDisplayers() {
    // Guarded one by one, so an error in one displayer does not keep the rest from starting.
    for (const auto& entry : displayers) platform::Guarded([&] { entry.second->Init(); });
}

} // namespace kessor::ads
