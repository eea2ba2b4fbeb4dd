/*
 * Starts the attribution client and carries data between it and the game. Init copies the
 * settings, creates the object that receives the service's messages, subscribes to the client and
 * then starts it. Ad revenue is passed straight on, labelled with its mediation network. Deep
 * links take two routes, direct ones from the device and deferred ones from the client, and both
 * end in OnDeepLinkResolved. A launch link is raised during Init itself, so listeners have to be
 * attached before that.
 */
#include "_Core/Scripts/Tracking/AppsFlyerTracking.h"

#include "Platform/Device/Device.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Foundation/ThirdPartyConfig.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {
namespace {

using platform::Attribution;
using platform::MediationNetwork;

Attribution& Client() {
    return platform::Service<Attribution>();
}

// Carries the ad format beside the revenue record, which is filled with just the ad source,
// mediation network, currency and amount.
Attribution::Texts Placement(const std::string& adFormat) {
    return {{"placement", adFormat}};
}

// The log gets the label in logText and not the url, which could carry a session token.
void ProcessDirectDeepLink(const std::string& url, const std::string& logText) {
    Client().LogLine("ProcessDirectDeepLink", logText);
    AppsFlyerTracking::OnDeepLinkResolved->Raise(AppsFlyerTracking::ParseQueryString(url));
}

} // namespace

void AppsFlyerTracking::Init() {
    *AppFlyerConfig = ThirdPartyConfig::Ins()->trackingConfig.appFlyerConfig.value_or(tracking::AppFlyerConfig());
    // AppToken reads the settings copied above, so this check cannot come earlier. An empty token
    // ends Init before the receiver exists, and direct deep links are not registered either.
    if (AppToken().empty()) return Log::Error("AppToken of AppsFlyer is empty!!");
    // Enabled logging decides two things below: the client's debug mode and whether purchases are
    // observed in the sandbox.
    const bool debug = Log::IsEnabled();

    // The client is given this object by name, so the object has to outlive the scene in which
    // Init ran.
    const auto receiver = SceneObject::Create("AppsFlyer");
    receiver->Add<AppsFlyerHandler>();
    receiver->KeepAcrossScenes();

    Attribution& client = Client();
    client.Initialize(AppToken(), GlobalConfig::Ins()->iosAppId, receiver->Name());
    client.SetConsentDataCollection(true);
    client.SetDebugMode(debug);
    // Set before Start, so that the session begun there already has the player's id.
    client.SetCustomerUserId(UserData::UserId());
    // Subscribed before Start, so that a result arriving right afterwards finds its handler.
    client.deepLinkReceived.Add(&OnDeepLink);

    client.purchaseValidated.Add(Ins(), &AppsFlyerTracking::didReceivePurchaseRevenueValidationInfo);
    client.purchaseValidationFailed.Add(Ins(), &AppsFlyerTracking::didReceivePurchaseRevenueError);
    client.ObservePurchases({.store = "Google",
                             .sandbox = debug,
                             .logsSubscriptions = true,
                             .logsPurchases = true,
                             .reportsValidation = true});

    // The last moment for listeners to adjust the client before it starts.
    OnPreStart->Raise();
    client.Start();
    // Comes last because it can raise OnDeepLinkResolved before it returns.
    RegisterDirectDeepLink();
}

void AppsFlyerTracking::OnAdRevenueMax(Text monetizationNetwork, double eventRevenue, Text revenueCurrency,
                                       Text adFormat) {
    // The record takes the currency before the amount, the reverse of this method's parameters.
    Client().LogAdRevenue({monetizationNetwork, MediationNetwork::AppLovinMax, revenueCurrency, eventRevenue},
                          Placement(adFormat));
}

void AppsFlyerTracking::OnAdRevenueIronSource(Text monetizationNetwork, double eventRevenue, Text revenueCurrency,
                                              Text adFormat) {
    Client().LogAdRevenue({monetizationNetwork, MediationNetwork::IronSource, revenueCurrency, eventRevenue},
                          Placement(adFormat));
}

void AppsFlyerTracking::OnAdRevenueAdmob(Text monetizationNetwork, double eventRevenue, Text revenueCurrency,
                                         Text adFormat) {
    const platform::AdRevenue record{monetizationNetwork, MediationNetwork::GoogleAdMob, revenueCurrency, eventRevenue};
    Client().LogAdRevenue(record, Placement(adFormat));
    // Listeners get the same record and placement as the client, so their figures agree with it.
    OnTrackRevenue->Raise(record, Placement(adFormat));
}

void AppsFlyerTracking::RegisterDirectDeepLink() {
    // Handles links that arrive while the app runs. The handler has no owner and is not removed
    // here, so a second registration would raise each of those links twice.
    platform::Device::DeepLinkActivated().Add(NoOwner, [](Text url) {
        if (!url.empty()) ProcessDirectDeepLink(url, "deepLinkActivated: ");
    });
    // The link that launched the app came before the handler was added, so it is fetched
    // separately. An empty url means a normal launch.
    if (const std::string url = platform::Device::LaunchUrl(); !url.empty()) ProcessDirectDeepLink(url, "");
}

void AppsFlyerTracking::OnDeepLink(const platform::DeepLinkResult& args) {
    using Status = platform::DeepLinkResult::Status;
    const auto log = [](Text text) { Client().LogLine("OnDeepLink", text); };
    // A missing link and an error differ in the log alone; listeners get OnDeepLinkEmpty for both.
    if (args.status != Status::Found) {
        log(args.status == Status::NotFound ? "Deep link not found" : "Deep link error");
        return OnDeepLinkEmpty->Raise();
    }
    // A direct link also arrives from the device, and is raised from there.
    if (!args.isDeferred) return log("This is a direct deep link: ");

    log("This is a deferred deep link: ");
    LinkParameters parameters;
    for (const auto& [key, value] : args.parameters) {
        // A null value still sets its key, with an empty text. Values of other kinds, such as a
        // number, are written out as text.
        parameters.Set(key, value.IsText() ? value.AsText() : value.IsNull() ? "" : value.ToString());
    }
    // Takes the same form as a parsed direct link, so listeners need not tell the two routes
    // apart.
    OnDeepLinkResolved->Raise(parameters);
}

// The validation result is logged and changes nothing in the player's data; the same goes for the
// error below.
void AppsFlyerTracking::didReceivePurchaseRevenueValidationInfo(Text validationInfo) {
    Log::Info("didReceivePurchaseRevenueValidationInfo {}", validationInfo);
}

void AppsFlyerTracking::didReceivePurchaseRevenueError(Text error) {
    Log::Info("didReceivePurchaseRevenueError {}", error);
}

void AppsFlyerHandler::onConversionDataSuccess(Text conversionData) {
    // The log label differs from the method's name, as it does in onConversionDataFail, so search
    // the log for the label.
    Client().LogLine("didReceiveConversionData", conversionData);
}

void AppsFlyerHandler::onConversionDataFail(Text error) {
    Client().LogLine("didReceiveConversionDataWithError", error);
}

void AppsFlyerHandler::onAppOpenAttribution(Text attributionData) {
    Client().LogLine("onAppOpenAttribution", attributionData);
}

void AppsFlyerHandler::onAppOpenAttributionFailure(Text error) {
    Client().LogLine("onAppOpenAttributionFailure", error);
}

void AppsFlyerHandler::onInviteLinkGenerated(Text link) {
    Client().LogLine("onInviteLinkGenerated", link);
}

void AppsFlyerHandler::onInviteLinkGeneratedFailure(Text error) {
    Client().LogLine("onInviteLinkGeneratedFailure", error);
}

void AppsFlyerHandler::onOpenStoreLinkGenerated(Text link) {
    Client().LogLine("onOpenStoreLinkGenerated", link);
}

void AppsFlyerHandler::Describe(Fields& fields) {
    Component::Describe(fields);
    // These strings are the names under which the methods can be called from outside, so renaming
    // a method must leave its string as it is.
    fields.Operation("onConversionDataSuccess", this, &AppsFlyerHandler::onConversionDataSuccess);
    fields.Operation("onConversionDataFail", this, &AppsFlyerHandler::onConversionDataFail);
    fields.Operation("onAppOpenAttribution", this, &AppsFlyerHandler::onAppOpenAttribution);
    fields.Operation("onAppOpenAttributionFailure", this, &AppsFlyerHandler::onAppOpenAttributionFailure);
    fields.Operation("onInviteLinkGenerated", this, &AppsFlyerHandler::onInviteLinkGenerated);
    fields.Operation("onInviteLinkGeneratedFailure", this, &AppsFlyerHandler::onInviteLinkGeneratedFailure);
    fields.Operation("onOpenStoreLinkGenerated", this, &AppsFlyerHandler::onOpenStoreLinkGenerated);
}

} // namespace kessor
