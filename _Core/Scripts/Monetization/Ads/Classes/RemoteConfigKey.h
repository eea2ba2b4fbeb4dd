#pragma once

namespace kessor::ads {

/// The remote settings that override the authored rules of the ads. Gaps are in seconds.
struct RemoteConfigKey {
    static constexpr char kAppopen_ads_show_gap[] = "appopen_ads_show_gap";
    static constexpr char kAppopen_ads_show_level[] = "appopen_ads_show_level";
    static constexpr char kShow_app_open_ads_first_launch[] = "show_app_open_ads_first_launch";
    static constexpr char kInter_ads_show_level[] = "interstitial_ads_show_level";
    static constexpr char kInter_ads_show_gap[] = "interstitial_ads_show_gap";
    static constexpr char kRewarded_ads_show_level[] = "rewarded_ads_show_level";
    static constexpr char kRewarded_ads_show_gap_inter[] = "rewarded_ads_show_gap_inter";
    /// Not read: rewarded ads have no cooldown.
    static constexpr char kRewarded_ads_show_gap[] = "rewarded_ads_show_gap";
    static constexpr char kBanner_ads_show_level[] = "banner_ads_show_level";
    static constexpr char kNative_ads_show_level[] = "native_ads_show_level";
    static constexpr char kNative_delay_refresh[] = "native_delay_refresh";
};

} // namespace kessor::ads
