/*
 * Keeps one profile in memory, built on first use, and answers the getters from it. Counters,
 * flags and ad settings go through Store, which writes a preference when the value changes, while
 * coin, ruby and lastRewardAds sit in a record that only SaveProfile(true) writes out. LoadProfile
 * fills part of the profile from the preferences when it is built, and again on Reset.
 */
#include "_Game/Scripts/Migration/LocalPlayerProfile.h"

#include "Platform/Storage/Preferences.h"
#include "_Core/Scripts/Engine.h"

namespace {

namespace Preferences = platform::Preferences;

constexpr auto dataInfoKey = "DataInfo";

// The starting values 5 and 20 hold in every run, as LoadProfile leaves the record alone. Describe
// names the fields for the JSON that SaveProfile writes.
struct DataInfo {
    int m_coin = 5;
    int m_ruby = 20;
    std::int64_t m_lastRewardAds = 0;

    void Describe(Fields& fields) {
        fields("m_coin", m_coin);
        fields("m_ruby", m_ruby);
        fields("m_lastRewardAds", m_lastRewardAds);
    }
};

struct Profile {
    // The field defaults are set before this body runs, so whatever LoadProfile does not read
    // keeps them.
    Profile() { LocalPlayerProfile::LoadProfile(); }

    int m_playCount = 0;
    int m_nextRate = 0;
    bool m_canPush = false;
    bool m_doneTutorial = false;
    std::int64_t m_adInterLastShow = 0;
    int m_adInterInterval = 0;
    int m_adInterFree = 0;
    int m_adPriority = 0;
    bool m_adShowBanner = false;
    int m_adTotalView = 0;
    DataInfo m_dataInfo;
    bool m_bHasChanged = false;
};

AppStatic<Profile> profile;

template <class T>
void Store(const char* key, T& field, T value) {
    // The exchange puts in the new value and returns the old one, so setting an equal value writes
    // nothing.
    if (std::exchange(field, value) == value) return;
    // 64-bit values are kept as text, which LoadProfile parses back; int and bool go through
    // SetInt, a bool as 0 or 1.
    if constexpr (std::same_as<T, std::int64_t>) {
        Preferences::SetText(key, platform::ToText(value));
    } else {
        Preferences::SetInt(key, value);
    }
}

} // namespace

int LocalPlayerProfile::PlayCount() {
    return profile->m_playCount;
}

void LocalPlayerProfile::SetPlayCount(int value) {
    Store(PLAY_COUNT, profile->m_playCount, value);
}

int LocalPlayerProfile::NextRate() {
    return profile->m_nextRate;
}

void LocalPlayerProfile::SetNextRate(int value) {
    Store(NEXT_RATE, profile->m_nextRate, value);
}

bool LocalPlayerProfile::CanPush() {
    return profile->m_canPush;
}

void LocalPlayerProfile::SetCanPush(bool value) {
    Store(CAN_PUSH, profile->m_canPush, value);
}

bool LocalPlayerProfile::DoneTutorial() {
    return profile->m_doneTutorial;
}

void LocalPlayerProfile::SetDoneTutorial(bool value) {
    Store(DONE_TUTORIAL, profile->m_doneTutorial, value);
}

std::int64_t LocalPlayerProfile::AdInterLastShow() {
    return profile->m_adInterLastShow;
}

void LocalPlayerProfile::SetAdInterLastShow(std::int64_t value) {
    Store(AD_INTER_LAST_SHOW, profile->m_adInterLastShow, value);
}

int LocalPlayerProfile::AdInterInterval() {
    return profile->m_adInterInterval;
}

void LocalPlayerProfile::SetAdInterInterval(int value) {
    Store(AD_INTER_INTERVAL, profile->m_adInterInterval, value);
}

int LocalPlayerProfile::AdInterFree() {
    return profile->m_adInterFree;
}

void LocalPlayerProfile::SetAdInterFree(int value) {
    Store(AD_INTER_FREE, profile->m_adInterFree, value);
}

int LocalPlayerProfile::AdPriority() {
    return profile->m_adPriority;
}

void LocalPlayerProfile::SetAdPriority(int value) {
    Store(AD_PRIORITY, profile->m_adPriority, value);
}

bool LocalPlayerProfile::AdShowBanner() {
    return profile->m_adShowBanner;
}

void LocalPlayerProfile::SetAdShowBanner(bool value) {
    Store(AD_SHOW_BANNER, profile->m_adShowBanner, value);
}

int LocalPlayerProfile::AdTotalView() {
    return profile->m_adTotalView;
}

void LocalPlayerProfile::SetAdTotalView(int value) {
    Store(AD_TOTAL_VIEW, profile->m_adTotalView, value);
}

int LocalPlayerProfile::coin() {
    return profile->m_dataInfo.m_coin;
}

void LocalPlayerProfile::SetCoin(int value) {
    profile->m_dataInfo.m_coin = value;
    SaveProfile();
}

int LocalPlayerProfile::ruby() {
    return profile->m_dataInfo.m_ruby;
}

void LocalPlayerProfile::SetRuby(int value) {
    profile->m_dataInfo.m_ruby = value;
    SaveProfile();
}

std::int64_t LocalPlayerProfile::lastRewardAds() {
    return profile->m_dataInfo.m_lastRewardAds;
}

void LocalPlayerProfile::SetLastRewardAds(std::int64_t value) {
    profile->m_dataInfo.m_lastRewardAds = value;
    SaveProfile();
}

void LocalPlayerProfile::LoadProfile() {
    profile->m_playCount = Preferences::GetInt(PLAY_COUNT);
    profile->m_nextRate = Preferences::GetInt(NEXT_RATE, 5);
    profile->m_canPush = Preferences::GetInt(CAN_PUSH) != 0;
    profile->m_doneTutorial = Preferences::GetInt(DONE_TUTORIAL) != 0;
    // Text that does not parse gives 0 rather than stopping the load.
    profile->m_adInterLastShow = platform::ParseLong(Preferences::GetText(AD_INTER_LAST_SHOW)).value_or(0);
    profile->m_adTotalView = Preferences::GetInt(AD_TOTAL_VIEW);
    // A reload drops the mark but keeps the record's values, so after Reset a forced save writes
    // nothing until a setter marks the record again.
    profile->m_bHasChanged = false;
}

void LocalPlayerProfile::SaveProfile(bool bForce) {
    // The setters call this with false, which only sets the mark. With true, a marked record is
    // written and the mark cleared, so a second forced call in a row writes nothing.
    if (bForce && profile->m_bHasChanged) {
        Preferences::SetText(dataInfoKey, platform::ToJson(profile->m_dataInfo).ToString());
    }
    profile->m_bHasChanged = !bForce;
}

bool LocalPlayerProfile::CheckCanShowRating() {
    // A negative NextRate switches the rating off. With the default of 5, a play count of 4 gives
    // false and 5 gives true.
    return NextRate() >= 0 && PlayCount() >= NextRate();
}

void LocalPlayerProfile::ClearPrefs() {
    // Only the stored record goes; the values in memory and the other preferences stay.
    Preferences::DeleteKey(dataInfoKey);
}
