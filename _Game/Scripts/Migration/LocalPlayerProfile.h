#pragma once

#include <cstdint>

/// Counters and flags kept as preferences. Each is written as soon as it changes. The four ad settings and the
/// DataInfo record are never read back, so they start anew in every run; the creature offers rely on that.
class LocalPlayerProfile {
public:
    static constexpr auto PLAY_COUNT = "PlayCount";
    static constexpr auto NEXT_RATE = "NextRate";
    static constexpr auto CAN_PUSH = "CanPush";
    static constexpr auto DONE_TUTORIAL = "DoneTutorial";
    static constexpr auto AD_INTER_LAST_SHOW = "AdInterLastShow";
    static constexpr auto AD_INTER_INTERVAL = "AdInterInterval";
    static constexpr auto AD_INTER_FREE = "AdInterFree";
    static constexpr auto AD_PRIORITY = "AdPriority";
    static constexpr auto AD_SHOW_BANNER = "AdShowBanner";
    static constexpr auto AD_TOTAL_VIEW = "AdTotalView";

    static int PlayCount();
    static void SetPlayCount(int value);
    static int NextRate();
    static void SetNextRate(int value);
    static bool CanPush();
    static void SetCanPush(bool value);
    static bool DoneTutorial();
    static void SetDoneTutorial(bool value);
    static std::int64_t AdInterLastShow();
    static void SetAdInterLastShow(std::int64_t value);
    static int AdInterInterval();
    static void SetAdInterInterval(int value);
    static int AdInterFree();
    static void SetAdInterFree(int value);
    static int AdPriority();
    static void SetAdPriority(int value);
    static bool AdShowBanner();
    static void SetAdShowBanner(bool value);
    static int AdTotalView();
    static void SetAdTotalView(int value);

    // The DataInfo record: setting marks it for SaveProfile.
    static int coin();
    static void SetCoin(int value);
    static int ruby();
    static void SetRuby(int value);
    /// The UTC ticks of the last creature reward, with bit 62 set to say that they are UTC; 0 before the first.
    static std::int64_t lastRewardAds();
    static void SetLastRewardAds(std::int64_t value);

    /// Runs by itself on first use.
    static void LoadProfile();
    /// Only marks the record, unless forced.
    static void SaveProfile(bool bForce = false);
    static bool CheckCanShowRating();
    static void Reset() { LoadProfile(); }
    static void ClearAll() {}
    static void ClearPrefs();
};
