#pragma once

#include "Platform/Services/Attribution.h"
#include "_Core/Scripts/Foundation/SingletonMono.h"
#include "_Core/Scripts/Tracking/LinkParameters.h"
#include "_Core/Scripts/Tracking/TrackingConfig.h"

namespace kessor {

/// The bridge to the attribution service: it starts the client, passes ad revenue on and turns deep links into events.
/// A link may carry a session token, so none is ever logged.
class AppsFlyerTracking : public SingletonMono<AppsFlyerTracking> {
public:
    using Text = const std::string&;

    static inline AppStatic<tracking::AppFlyerConfig> AppFlyerConfig;
    static inline AppStatic<Event<>> OnPreStart;
    static inline AppStatic<Event<const LinkParameters&>> OnDeepLinkResolved;
    static inline AppStatic<Event<>> OnDeepLinkEmpty;
    /// Raised for the revenue of `OnAdRevenueAdmob` only.
    static inline AppStatic<Event<const platform::AdRevenue&, const platform::Attribution::Texts&>> OnTrackRevenue;

    static std::string AppToken() { return AppFlyerConfig->androidKey; }

    /// Call it once. Without a developer key the service stays off.
    static void Init();

    static void OnAdRevenueMax(Text monetizationNetwork, double eventRevenue, Text revenueCurrency, Text adFormat);
    static void OnAdRevenueIronSource(Text monetizationNetwork, double eventRevenue, Text revenueCurrency,
                                      Text adFormat);
    static void OnAdRevenueAdmob(Text monetizationNetwork, double eventRevenue, Text revenueCurrency, Text adFormat);

    static LinkParameters ParseQueryString(std::string_view url) { return LinkParameters::Parse(url); }
    static void RegisterDirectDeepLink();
    static void OnDeepLink(const platform::DeepLinkResult& args);

    virtual void didReceivePurchaseRevenueValidationInfo(Text validationInfo);
    virtual void didReceivePurchaseRevenueError(Text error);
};

/// Receives the attribution service's conversion messages, and only logs them.
class AppsFlyerHandler final : public Component {
public:
    using Text = const std::string&;

    void onConversionDataSuccess(Text conversionData);
    void onConversionDataFail(Text error);
    void onAppOpenAttribution(Text attributionData);
    void onAppOpenAttributionFailure(Text error);
    void onInviteLinkGenerated(Text link);
    void onInviteLinkGeneratedFailure(Text error);
    void onOpenStoreLinkGenerated(Text link);

    void Describe(Fields& fields) override;
};

/// Where a second attribution service would be connected. None is, so every report ends here.
class AdjustTracking final : public SingletonMono<AdjustTracking> {
public:
    using Text = const std::string&;

    void Init() {}
    // Each takes the ad source, the revenue, the currency, the ad unit and the ad format.
    static void OnAdRevenueMax(Text, double, Text, Text, Text) {}
    static void OnAdRevenueIronSource(Text, double, Text, Text, Text) {}
    static void OnAdRevenueAdmob(Text, double, Text, Text, Text) {}
    static void SendIAPRevenue(double /*price*/, Text /*currency*/) {}
};

} // namespace kessor
