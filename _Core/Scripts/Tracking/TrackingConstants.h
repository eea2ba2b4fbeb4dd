#pragma once

/// The event names and parameter keys that dashboards know us by.
namespace kessor::tracking::TrackingConstants {

// Ad events
inline constexpr char kInterstitial[] = "interstitial";
inline constexpr char kInterstitialLoad[] = "interstitial_load";
inline constexpr char kInterstitialLoadFailed[] = "interstitial_load_fail";
inline constexpr char kInterstitialClick[] = "interstitial_click";
inline constexpr char kInterstitialNoFill[] = "interstitial_no_fill";
inline constexpr char kBanner[] = "banner";
inline constexpr char kBannerLoad[] = "banner_load";
inline constexpr char kBannerLoadFailed[] = "banner_load_fail";
inline constexpr char kBannerNoFill[] = "banner_no_fill";
inline constexpr char kRewardAds[] = "rewarded";
inline constexpr char kRewardAdsLoad[] = "rewarded_load";
inline constexpr char kRewardAdsLoadFailed[] = "rewarded_load_fail";
inline constexpr char kRewardAdsClick[] = "rewarded_click";
inline constexpr char kRewardAdsComplete[] = "rewarded_complete";
inline constexpr char kRewardAdsNoFill[] = "rewarded_no_fill";
inline constexpr char kRewardAdsCancel[] = "rewarded_cancel";
inline constexpr char kNative[] = "native";
inline constexpr char kNativeNoFill[] = "native_no_fill";
inline constexpr char kNativeLoadFailed[] = "native_load_failed";
inline constexpr char kAdsImpression[] = "ad_impression";
inline constexpr char kRewardInter[] = "reward_inter";
inline constexpr char kRewardInterComplete[] = "reward_inter_complete";
inline constexpr char kRewardInterNoFill[] = "reward_inter_no_fill";
inline constexpr char kRewardInterCancel[] = "reward_inter_cancel";
inline constexpr char kAppOpenAd[] = "appopen_ad";
inline constexpr char kAppOpenAdNoFill[] = "appopen_ad_no_fill";

// Purchase events
inline constexpr char kIAPStart[] = "iap_start";
inline constexpr char kIAPSuccess[] = "iap_success";
inline constexpr char kIAPFailed[] = "iap_failed";
inline constexpr char kFirstIAPPurchase[] = "in_app_purchase_1";

// Start-up, tutorial and screens
inline constexpr char kBootStep[] = "boot_step";
inline constexpr char kBootCompleted[] = "boot_completed";
inline constexpr char kStep[] = "step";
inline constexpr char kDayPlayed[] = "day_play";
inline constexpr char kTutorialBegin[] = "tutorial_begin";
inline constexpr char kTutorialSkipped[] = "tutorial_skip";
inline constexpr char kTutorialComplete[] = "tutorial_complete";
inline constexpr char kTutorialCompleteStep[] = "tutorial_step";
inline constexpr char kBtnClick[] = "btn_click";
inline constexpr char kEnterView[] = "enter_view";
inline constexpr char kOpenPopup[] = "open_popup";

// Levels
inline constexpr char kGameStart[] = "game_start";
inline constexpr char kLevelStart[] = "level_start";
inline constexpr char kLevelEnd[] = "level_end";
inline constexpr char kLevelContinue[] = "level_continue";
inline constexpr char kLevelFail[] = "level_fail";
inline constexpr char kLevelRestart[] = "level_restart";
inline constexpr char kLevelUp[] = "level_up";
inline constexpr char kMatchFinished[] = "match_finished";

// Currencies
inline constexpr char kEarnVirtualCurrency[] = "earn_virtual_currency";
inline constexpr char kSpendVirtualCurrency[] = "spend_virtual_currency";
inline constexpr char kItemName[] = "item_name";
inline constexpr char kVirtualCurrencyName[] = "virtual_currency_name";
inline constexpr char kSource[] = "source";
inline constexpr char kSourceContent[] = "source_content";

// Sign-in
inline constexpr char kAuthRequired[] = "auth_required";
inline constexpr char kAuthSuccess[] = "auth_success";
inline constexpr char kAuthFailed[] = "auth_failed";
inline constexpr char kUserLogin[] = "user_login";

// Revenue
inline constexpr char kAdFormat[] = "ad_format";
inline constexpr char kAdNetwork[] = "ad_network";
inline constexpr char kPlacement[] = "placement";
inline constexpr char kAdmobAdRevenue[] = "admob_ad_revenue";
inline constexpr char kAdmobNative[] = "admob_native";
inline constexpr char kIAPSdk[] = "iap_sdk";
inline constexpr char kAdsRevenueSdk[] = "ad_revenue_sdk";
inline constexpr char kAdsRevenueSdkError[] = "ad_revenue_sdk_error";

// Parameter keys
inline constexpr char kLevel[] = "level";
inline constexpr char kLevelMode[] = "level_mode";
inline constexpr char kAttemptNum[] = "attempt_num";
inline constexpr char kActionNum[] = "action_num";
inline constexpr char kContinueNum[] = "continue_num";
inline constexpr char kUseItemNum[] = "use_item_num";
inline constexpr char kLevelScore[] = "level_score";
inline constexpr char kLevelReward[] = "level_reward";
inline constexpr char kLoseCause[] = "lose_cause";
inline constexpr char kRemainTime[] = "remain_time";
inline constexpr char kRemainMove[] = "remain_move";
inline constexpr char kRemainSpace[] = "remain_space";
inline constexpr char kRemainItem[] = "remain_item";
inline constexpr char kProductId[] = "productId";
inline constexpr char kPlayTime[] = "play_time";
inline constexpr char kPhase[] = "phase";
inline constexpr char kItemUsed[] = "item_used";
inline constexpr char kInAppPurchase[] = "in_app_purchase";
inline constexpr char kRevenue[] = "revenue";
inline constexpr char kValue[] = "value";
inline constexpr char kCurrency[] = "currency";
inline constexpr char kQuantity[] = "quantity";
inline constexpr char kContentId[] = "content_id";
inline constexpr char kOrderId[] = "order_id";
inline constexpr char kReceiptId[] = "receipt_id";
inline constexpr char kSuccess[] = "success";
inline constexpr char kWin[] = "win";
inline constexpr char kTutorialId[] = "tutorial_id";
inline constexpr char kContent[] = "content";
inline constexpr char kValueMicros[] = "valuemicros";
inline constexpr char kPrecision[] = "precision";
inline constexpr char kAdunitid[] = "adunitid";
inline constexpr char kNetwork[] = "network";

} // namespace kessor::tracking::TrackingConstants
