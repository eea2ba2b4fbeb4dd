/*
 * Starts the ads from the authored settings and gates the formats by the player's level. The start
 * builds the networks, then the controllers, and then joins them by registering a displayer for
 * each usable network in a format's waterfall. HandleLevelChanged switches the controllers on or
 * off; if it runs before they exist it finds none, so the start runs it again. The lookups answer
 * null for what was not built, and the code here takes that as nothing to do.
 */
#include "_Core/Scripts/Monetization/Ads/Ads.h"

#include "_Core/Scripts/Backend/RemoteConfig.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Foundation/ThirdPartyConfig.h"
#include "_Core/Scripts/Monetization/Ads/AdsFactory.h"
#include "_Core/Scripts/Monetization/Ads/Base/AdsController.h"
#include "_Core/Scripts/Monetization/Ads/Base/AdsNetwork.h"
#include "_Core/Scripts/Monetization/Ads/Classes/RemoteConfigKey.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor::ads {
namespace {

// CreateControllers reads these: a true value leaves the format without a controller, and the
// fallback is false.
constexpr std::pair<AdsType, const char*> disabledAdsKeys[] = {
    {AdsType::BANNER, "disable_banner"},         {AdsType::INTERSTITIAL, "disable_interstitial"},
    {AdsType::REWARDED, "disable_rewarded_ads"}, {AdsType::APP_OPEN, "disable_app_open_ads"},
    {AdsType::NATIVE, "disable_native_ads"},     {AdsType::RWD_INTER, "disable_rewarded_interstitial"},
};

// RWD_INTER has no entry, so no level gates it here. HandleLevelChanged relies on that, because
// GetAdsSetting answers null for this format.
constexpr std::pair<AdsType, const char*> levelGateKeys[] = {
    {AdsType::APP_OPEN, RemoteConfigKey::kAppopen_ads_show_level},
    {AdsType::INTERSTITIAL, RemoteConfigKey::kInter_ads_show_level},
    {AdsType::REWARDED, RemoteConfigKey::kRewarded_ads_show_level},
    {AdsType::BANNER, RemoteConfigKey::kBanner_ads_show_level},
    {AdsType::NATIVE, RemoteConfigKey::kNative_ads_show_level},
};

} // namespace

// Both are defaulted here because the header only declares AdsController and AdsNetwork, and
// destroying the maps of unique_ptr needs the full types.
Ads::Ads() = default;
Ads::~Ads() = default;

void Ads::Init() {
    Ins()->Init_Internal();
}

void Ads::Init_Internal() {
    if (state->initialized) return;
    if (!GlobalConfig::Ins()->adsEnabled) {
        state->adsDisplayable = false;
        return;
    }
    const AdsConfig& adsConfig = Config();
    state->debugMode = GlobalConfig::DebugLog();
    // CopyOwnFields puts manualLoad and showAtLevel back to their defaults, so an authored level
    // of 10 reads as 3 in these copies. Take those two from GetAdsSetting.
    state->appOpenAdsConfig = CopyOwnFields(adsConfig.appOpenAds);
    state->bannerConfig = CopyOwnFields(adsConfig.banner);
    state->interstitialConfig = CopyOwnFields(adsConfig.interstitial);

    // The networks come first, because FillWaterfall skips a display whose network was not built.
    CreateNetworks();
    for (const auto& [id, network] : adsNetworks) network->Init();
    CreateControllers();
    for (const auto& [type, controller] : adsControllers) controller->Init();
    for (const AdsFormatConfig& format : adsConfig.android.formats) {
        if (AdsController* controller = GetAdsController(format.type)) FillWaterfall(format, *controller);
    }

    // The boot does not wait for us, so the level may have been looked at when there was nothing to gate.
    if (state->followsLevel) HandleLevelChanged();
    // Set before the event, so a handler that asks Initialized gets true, and one that calls Init
    // again changes nothing.
    state->initialized = true;
    OnInitialized->Raise();
}

void Ads::CreateNetworks() {
    for (const AdsNetworkConfig& network : Config().networks) {
        // Of two enabled entries with the same id, the first counts.
        if (!network.enabled || adsNetworks.Contains(network.id)) continue;
        try {
            adsNetworks.Add(network.id, AdsFactory::CreateAdsNetwork(network));
        } catch (const platform::MissingKeyError& error) {
            // The network stays out of the map, so its displays are skipped later, while the other
            // networks still start.
            platform::Log::Warning(error.what());
        }
    }
}

void Ads::CreateControllers() {
    for (const AdsFormatConfig& format : Config().android.formats) {
        if (ForceDisabledByRemoteConfig(format.type)) {
            platform::Log::Warning("{} is disabled by Remote Config", platform::EnumName(format.type));
        } else if (!adsControllers.Contains(format.type)) {
            adsControllers.Add(format.type, AdsFactory::CreateAdsController(format.type, GetAdsSetting(format.type)));
        }
    }
}

void Ads::FillWaterfall(const AdsFormatConfig& format, AdsController& controller) {
    for (const DisplayConfig& display : format.displays) {
        AdsNetwork* network = GetAdsNetwork(display.networkId);
        // A network gets one displayer per format, so a second display for it is ignored.
        if (!network || controller.FindAdDisplayer(display.networkId)) continue;
        platform::Guarded([&] {
            AdsDisplayer& displayer = network->RegisterDisplayer(format.type, display);
            controller.AddDisplayer(displayer);
            if (!network->PendingDisplayerInit()) displayer.Init();
        });
    }
    // Reached even when no display could be added.
    controller.OnAllSet();
}

bool Ads::ForceDisabledByRemoteConfig(AdsType type) {
    for (const auto& [format, key] : disabledAdsKeys) {
        if (format == type) return RemoteConfig::GetBool(key, false);
    }
    return false;
}

void Ads::HandleRemoteConfig() {
    if (!UserData::HaveStat(kLevel)) return;
    state->followsLevel = true;
    UserData::Ins()->Subscribe(kLevel, &Ads::HandleLevelChanged, true);
}

// _firstHandleLevelChangedCalled starts as true and is cleared by the first pass that finds a
// banner controller, so that pass does not show the banner. Later passes ask for it at each level
// change while the format is enabled and displayable.
void Ads::HandleLevelChanged() {
    const int level = UserData::Stat(kLevel).AsInt();
    for (const auto& [type, key] : levelGateKeys) {
        AdsController* controller = GetAdsController(type);
        if (!controller) continue;
        // The limit is inclusive: with the authored default of 3 and no remote value, level 2
        // keeps the format off and level 3 turns it on.
        controller->SetEnabled(level >= RemoteConfig::GetInt(key, GetAdsSetting(type)->showAtLevel));
        // The first evaluation comes during the boot, which is no time for a banner.
        if (type == AdsType::BANNER && !std::exchange(state->_firstHandleLevelChangedCalled, false) &&
            controller->Enabled() && IsDisplayable(AdsType::BANNER)) {
            controller->ShowAds();
        }
    }
}

const AdsConfig& Ads::Config() {
    return ThirdPartyConfig::Ins()->adsConfig;
}

const BaseAdsSetting* Ads::GetAdsSetting(AdsType type) {
    switch (type) {
    case AdsType::BANNER: return &Config().banner;
    case AdsType::INTERSTITIAL: return &Config().interstitial;
    case AdsType::REWARDED: return &Config().rewardedAds;
    case AdsType::NATIVE: return &Config().nativeAds;
    case AdsType::APP_OPEN: return &Config().appOpenAds;
    // This format has no authored setting, so CreateControllers hands the factory a null for it.
    case AdsType::RWD_INTER: break;
    }
    return nullptr;
}

AdsController* Ads::GetAdsController(AdsType type) {
    const Ref<Ads> ads = Existing();
    const auto* controller = ads ? ads->adsControllers.Find(type) : nullptr;
    return controller ? controller->get() : nullptr;
}

AdsNetwork* Ads::GetAdsNetwork(AdsNetworkID id) {
    const Ref<Ads> ads = Existing();
    const auto* network = ads ? ads->adsNetworks.Find(id) : nullptr;
    return network ? network->get() : nullptr;
}

void Ads::WhenPaused(bool paused) {
    // Raised in both directions, and on a return before the app-open ad is asked for.
    onApplicationPause->Raise(paused);
    // Only the format's own rules apply to a return, not the global switch.
    AdsController* appOpen = GetAdsController(AdsType::APP_OPEN);
    if (appOpen && !paused) appOpen->ShowAds();
}

} // namespace kessor::ads
