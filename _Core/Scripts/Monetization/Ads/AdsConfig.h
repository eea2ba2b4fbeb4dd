#pragma once

#include "_Core/Scripts/Base/BaseData.h"
#include "_Core/Scripts/Monetization/Ads/Classes/AdsType.h"

#include <string>
#include <vector>

// The authored settings of the ads. Only the Android entries are used, on every platform. Fields marked as carried
// belong to the stored form and control nothing.
namespace kessor::ads {

/// The rules that every format has.
struct BaseAdsSetting {
    /// The format's displayers load only when they are asked to.
    bool manualLoad = false;
    int showAtLevel = 3;

    void Describe(Fields& fields);
};

struct RewardAdConfig : BaseAdsSetting {};

/// Its own fields are carried.
struct BannerConfig : BaseAdsSetting {
    float reloadInterval = 3;
    float refreshInterval = 30;
    bool useCollapsible = false;

    void Describe(Fields& fields);
};

struct InterstitialConfig : BaseAdsSetting {
    /// Seconds without an interstitial after one has closed, and after a rewarded ad has.
    int showTimeGap = 60;
    int showTimeRewardedAdsGap = 60;

    void Describe(Fields& fields);
};

struct AppOpenAdsConfig : BaseAdsSetting {
    /// Seconds without an app-open ad after one, or after an interstitial or a rewarded ad.
    int showTimeGap = 60;
    /// None on the UTC day of the first start.
    bool skipDayZero = false;
    /// Show the first ad that loads, if it does so within the timeout; 0 seconds means no limit.
    bool showAtLaunch = false;
    float showAtLaunchTimeout = 5;
    bool showAtFirstLaunch = false;

    void Describe(Fields& fields);
};

struct NativeAdsConfig : BaseAdsSetting {
    bool noDelayRefresh = false;
    int delayRefreshSeconds = 30;

    void Describe(Fields& fields);
};

/// A copy of a format's own fields, with the defaults for those of the base.
template <std::derived_from<BaseAdsSetting> Setting>
Setting CopyOwnFields(Setting setting) {
    static_cast<BaseAdsSetting&>(setting) = {};
    return setting;
}

struct PlatformConfig {
    std::string sdkKey;

    void Describe(Fields& fields) { fields("sdkKey", sdkKey); }
};

class AdsPlacementNameDefine final : public BaseData {
public:
    using BaseData::BaseData;
};

struct AdsPlacementNames {
    AdsType type = AdsType::BANNER;
    std::vector<AdsPlacementNameDefine> names{};

    void Describe(Fields& fields);
};

/// One ad network and its application key.
struct AdsNetworkConfig {
    AdsNetworkID id = AdsNetworkID::APPLOVIN;
    bool enabled = false;
    ads::PlatformConfig android;

    // Carried.
    bool enableSDKKey = true;
    ads::PlatformConfig ios;
    ads::PlatformConfig web;
    std::vector<AdsPlacementNames> adsPlacementNames;
    std::vector<AdsPlacementNames> adsPlacement2ndNames;

    const ads::PlatformConfig& PlatformConfig() const { return android; }
    void Describe(Fields& fields);
};

/// One network's place in a format's waterfall, and its ad units there.
struct DisplayConfig {
    AdsNetworkID networkId = AdsNetworkID::APPLOVIN;
    /// Lower orders are asked first, but app-open and native ads use only the largest.
    int order = 1;
    /// The main and the backup unit; the lists stand in for them with `useMultiPlacements`.
    std::string placement;
    std::string placement2nd;
    bool useMultiPlacements = false;
    std::vector<std::string> placements;
    std::vector<std::string> placement2nds;

    std::string ToString() const;
    void Describe(Fields& fields);
};

/// The waterfall of one format.
struct AdsFormatConfig {
    AdsType type = AdsType::BANNER;
    std::vector<DisplayConfig> displays;

    const DisplayConfig* FindDisplay(AdsNetworkID networkId) const;
    void Describe(Fields& fields);
};

/// No usage is stored as "__", a name that C++ keeps for itself.
enum class ORDER : std::uint8_t { NONE, MAIN, BACKUP };
inline const platform::EnumTable& EnumTableOf [[maybe_unused]] (ORDER) {
    static const platform::EnumTable table("___, MAIN, BACKUP", {ORDER::NONE, ORDER::MAIN, ORDER::BACKUP});
    return table;
}

struct FormatUsage {
    AdsType type = AdsType::BANNER;
    ORDER order = ORDER::NONE;

    void Describe(Fields& fields);
};

/// What a network is meant to serve. Carried.
class NetworkUsage {
public:
    AdsNetworkID id = AdsNetworkID::APPLOVIN;
    std::vector<FormatUsage> formats;

    /// Built on first use. Of two usages of one format, the later counts.
    const OrderedMap<AdsType, FormatUsage>& Formats() const;
    void Describe(Fields& fields);

private:
    mutable OrderedMap<AdsType, FormatUsage> _dict;
};

struct AdsPlatformConfig {
    std::vector<AdsFormatConfig> formats;
    std::vector<NetworkUsage> usages;

    const AdsFormatConfig* FindAdsFormat(AdsType type) const;
    void Describe(Fields& fields);
};

struct AdTypeConfig {
    std::string placement;
    int value = 0;
};

struct AdsActiveConfig {
    Ref<platform::Tracked> adsNetwork;
};

/// Which networks exist, which formats they serve, and the rules of each format. It is read when the ads start, and
/// must not change afterwards.
struct AdsConfig {
    /// App-open and native ads come from the network's public test units.
    bool simulateAdsTest = false;
    /// In debug mode, the mediation's test suite opens once it has started.
    bool showTestSuite = false;

    InterstitialConfig interstitial;
    BannerConfig banner;
    RewardAdConfig rewardedAds;
    AppOpenAdsConfig appOpenAds;
    NativeAdsConfig nativeAds;
    std::vector<AdsNetworkConfig> networks;
    AdsPlatformConfig android;

    // Carried.
    bool maxSDKDebug = false;
    bool genAdmobId = false;
    bool optimized_ads_loading = false;
    bool simulateShowFailed = false;
    bool simulateNoInterstitial = false;
    bool simulateNoRewardAds = false;
    bool simulateNoRewardInterAds = false;
    AdsPlatformConfig ios;
    AdsPlatformConfig web;
    AdsPlatformConfig huawei;

    const AdsNetworkConfig* FindAdsNetwork(AdsNetworkID id) const;
    const AdsPlatformConfig& AdsPlatform() const { return android; }
    void Describe(Fields& fields);
};

} // namespace kessor::ads
