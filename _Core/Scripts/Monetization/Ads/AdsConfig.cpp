/*
 * Names the authored ad settings to Fields and looks up single entries in them. The settings form
 * a tree: AdsConfig holds the rules of the formats, the networks and the waterfalls of each
 * platform, and each level describes its own fields. The Find methods share one search, and their
 * pointers reach into the vectors of the configuration, so they hold only while those stay
 * unchanged.
 */
#include "_Core/Scripts/Monetization/Ads/AdsConfig.h"

namespace kessor::ads {
namespace {

// Answers the first match, or null when there is none. With two entries for one key the second is
// never found. The result points into the vector itself, so pass one that outlives it, and do not
// keep the pointer across an insertion.
template <class Entry, class Key>
const Entry* FirstWith(const std::vector<Entry>& entries, Key Entry::* member, Key key) {
    const auto found = std::ranges::find(entries, key, member);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

// Describe is not virtual, so a derived struct that has its own hides this one and must call it,
// or manualLoad and showAtLevel would be left out. RewardAdConfig adds no fields and uses this one
// as it is.
void BaseAdsSetting::Describe(Fields& fields) {
    fields("manualLoad", manualLoad);
    fields("showAtLevel", showAtLevel);
}

void BannerConfig::Describe(Fields& fields) {
    BaseAdsSetting::Describe(fields);
    fields("reloadInterval", reloadInterval);
    fields("refreshInterval", refreshInterval);
    fields("useCollapsible", useCollapsible);
}

void InterstitialConfig::Describe(Fields& fields) {
    BaseAdsSetting::Describe(fields);
    fields("showTimeGap", showTimeGap);
    fields("showTimeRewardedAdsGap", showTimeRewardedAdsGap);
}

void AppOpenAdsConfig::Describe(Fields& fields) {
    BaseAdsSetting::Describe(fields);
    fields("showTimeGap", showTimeGap);
    fields("skipDayZero", skipDayZero);
    fields("showAtLaunch", showAtLaunch);
    fields("showAtLaunchTimeout", showAtLaunchTimeout);
    fields("showAtFirstLaunch", showAtFirstLaunch);
}

void NativeAdsConfig::Describe(Fields& fields) {
    BaseAdsSetting::Describe(fields);
    fields("noDelayRefresh", noDelayRefresh);
    fields("delayRefreshSeconds", delayRefreshSeconds);
}

void AdsPlacementNames::Describe(Fields& fields) {
    fields("type", type);
    fields("names", names);
}

void AdsNetworkConfig::Describe(Fields& fields) {
    fields("id", id);
    fields("enabled", enabled);
    fields("enableSDKKey", enableSDKKey);
    fields("ios", ios);
    fields("android", android);
    fields("web", web);
    fields("adsPlacementNames", adsPlacementNames);
    fields("adsPlacement2ndNames", adsPlacement2ndNames);
}

// The network's name, a bar and the order, so a display of order 2 ends in "|2".
std::string DisplayConfig::ToString() const {
    return fmt::format("{}|{}", platform::EnumName(networkId), order);
}

// The single units and the lists are both described whatever useMultiPlacements says, so switching
// it loses neither.
void DisplayConfig::Describe(Fields& fields) {
    fields("networkId", networkId);
    fields("order", order);
    fields("placement", placement);
    fields("placement2nd", placement2nd);
    fields("useMultiPlacements", useMultiPlacements);
    fields("placements", placements);
    fields("placement2nds", placement2nds);
}

const DisplayConfig* AdsFormatConfig::FindDisplay(AdsNetworkID networkId) const {
    return FirstWith(displays, &DisplayConfig::networkId, networkId);
}

void AdsFormatConfig::Describe(Fields& fields) {
    fields("type", type);
    fields("displays", displays);
}

void FormatUsage::Describe(Fields& fields) {
    fields("type", type);
    fields("order", order);
}

const OrderedMap<AdsType, FormatUsage>& NetworkUsage::Formats() const {
    // An empty map counts as not built. Once filled it is not built again, so formats must be
    // complete before the first call; a usage added later would not show.
    if (_dict.empty()) {
        // BANNER listed as MAIN and then as BACKUP ends up as BACKUP.
        for (const FormatUsage& usage : formats) _dict.Set(usage.type, usage);
    }
    return _dict;
}

void NetworkUsage::Describe(Fields& fields) {
    fields("id", id);
    fields("formats", formats);
}

const AdsFormatConfig* AdsPlatformConfig::FindAdsFormat(AdsType type) const {
    return FirstWith(formats, &AdsFormatConfig::type, type);
}

void AdsPlatformConfig::Describe(Fields& fields) {
    fields("formats", formats);
    fields("usages", usages);
}

// Only the id is compared, so a disabled network is found too.
const AdsNetworkConfig* AdsConfig::FindAdsNetwork(AdsNetworkID id) const {
    return FirstWith(networks, &AdsNetworkConfig::id, id);
}

// The carried settings are named along with the live ones, because they belong to the stored form.
// The strings are the names used there, so they must stay as they are even if a member is renamed.
void AdsConfig::Describe(Fields& fields) {
    fields("maxSDKDebug", maxSDKDebug);
    fields("genAdmobId", genAdmobId);
    fields("optimized_ads_loading", optimized_ads_loading);
    fields("simulateAdsTest", simulateAdsTest);
    fields("simulateShowFailed", simulateShowFailed);
    fields("simulateNoInterstitial", simulateNoInterstitial);
    fields("simulateNoRewardAds", simulateNoRewardAds);
    fields("simulateNoRewardInterAds", simulateNoRewardInterAds);
    fields("showTestSuite", showTestSuite);
    fields("interstitial", interstitial);
    fields("banner", banner);
    fields("rewardedAds", rewardedAds);
    fields("appOpenAds", appOpenAds);
    fields("nativeAds", nativeAds);
    fields("networks", networks);
    fields("ios", ios);
    fields("android", android);
    fields("web", web);
    fields("huawei", huawei);
}

} // namespace kessor::ads
