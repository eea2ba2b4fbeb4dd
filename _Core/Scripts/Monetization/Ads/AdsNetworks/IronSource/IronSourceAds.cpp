/*
 * Starts the LevelPlay mediation and builds the displayers that draw on it. Init hands over
 * consent and privacy data, attaches its listeners and only then calls Start. The start is
 * reported back to OnStarted, which completes the network's initialization, so Init returning does
 * not mean that the network is ready.
 */
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/IronSource/IronSourceAds.h"

#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/IronSource/IronSourceDisplayers.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/Tracking/ConsentInfoUpdator.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor::ads {
namespace {

// The game is not directed at children, and each mediated network wants to hear so in its own words.
constexpr std::pair<const char*, const char*> privacyMetaData[] = {
    {"is_child_directed", "false"},
    {"do_not_sell", "false"},
    {"BidMachine_COPPA", "false"},
    {"Chartboost_Coppa", "false"},
    {"AdMob_TFCD", "false"},
    {"AdMob_TFUA", "false"},
    {"DT_IsChild", "false"},
    {"DT_COPPA", "false"},
    {"HyprMX_ageRestricted", "false"},
    {"InMobi_AgeRestricted", "false"},
    {"Vungle_coppa", "false"},
    {"Mintegral_COPPA", "false"},
    {"Moloco_COPPA", "false"},
    {"Pangle_COPPA", "0"},
    {"CorvenAds_coppa", "false"},
    {"Yandex_COPPA", "false"},
    {"LevelPlay_ChildDirected", "false"},
};

// Looked up at each use, so no reference to the service is kept here.
platform::AdMediation& Mediation() {
    return platform::Service<platform::AdMediation>();
}

} // namespace

IronSourceAds::IronSourceAds(const AdsNetworkConfig& config) : AdsNetwork(config, "ironsrc", "USE_IRONSRC_ADS") {
    // Attached in the constructor and not in Init, so the mediation hears of pauses even before it
    // has been started.
    Ads::onApplicationPause->Add(this, [](bool paused) { Mediation().SetGamePaused(paused); });
}

void IronSourceAds::Init() {
    platform::AdMediation& mediation = Mediation();
    const auto consent = ConsentInfoUpdator::PurposeConsentsResult();
    // Consent is withheld only when purpose consents exist and LevelPlay's is false. With no
    // purpose consents at all the value sent is true, whatever IsLevelPlayConsent holds.
    mediation.SetConsent(!consent.HavePurposeConsents() || consent.IsLevelPlayConsent);
    // Sent before Start, so that the values are in place when the mediation starts up.
    for (const auto& [key, value] : privacyMetaData) mediation.SetMetaData(key, value);

    // The listeners come before Start, or a result reported at once would be missed.
    mediation.started.Add(this, &IronSourceAds::OnStarted);
    // A failed start is logged and does not reach CompleteInit.
    mediation.startFailed.Add(this, [](const std::string& message) { Log::Error(message); });
    // An impression that comes without a revenue is still reported, as 0 USD.
    mediation.impression.Add(this, [this](const platform::AdImpression& impression) {
        Ads::Log("IronSourceEvents_onImpressionSuccessEvent");
        // The reports have always had the unit's id in the place of the format.
        tracking::TrackingManager::OnAdsImpress("ironSource", ToString(), impression.adNetwork, impression.instanceName,
                                                impression.adUnitId, "USD", impression.revenue.value_or(0));
    });
    mediation.Start(PlatformConfig().sdkKey, UserData::UserId());

    if (Ads::DebugMode()) {
        mediation.SetMetaData("is_test_suite", "enable");
        mediation.ValidateIntegration();
        mediation.SetAdapterDebugging(true);
    }
}

void IronSourceAds::OnStarted() {
    // Needs both debug mode and the showTestSuite setting. Initialization completes right after
    // the launch call, with or without the suite.
    if (Ads::DebugMode() && Ads::Config().showTestSuite) Mediation().LaunchTestSuite();
    CompleteInit();
}

std::unique_ptr<AdsDisplayer> IronSourceAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) {
    switch (type) {
    case AdsType::BANNER: return std::make_unique<IronSourceBanner>(*this, displayConfig);
    case AdsType::INTERSTITIAL: return std::make_unique<IronSourceInterstitial>(*this, displayConfig);
    case AdsType::REWARDED: return std::make_unique<IronSourceRewardAds>(*this, displayConfig);
    // Formats without a case, such as APP_OPEN and NATIVE, get null.
    default: return nullptr;
    }
}

} // namespace kessor::ads
