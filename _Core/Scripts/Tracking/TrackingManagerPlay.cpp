/*
 * Reports what the player does, from start-up to the end of a level, mostly by packing the
 * arguments into a named event. Some reports also change shared state: OnEnterView sets a default
 * event parameter, and the level reports store the level and mode that revenue and purchase events
 * read later. The reports of days and matches keep counters in the preferences, so their numbers
 * carry on across sessions, and they fall silent above a limit.
 */
#include "Platform/Storage/Preferences.h"
#include "_Core/Scripts/Tracking/TrackingConstants.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

// The catalogue of events about play: start-up, screens, sign-in, tutorials, currencies and levels.
namespace kessor::tracking {
namespace {

namespace K = TrackingConstants;

// Both limits are inclusive: day 30 and match 70 are still sent, day 31 and match 71 are not.
constexpr int lastReportedDay = 30;
constexpr int lastReportedMatch = 70;

/// Adds one to a stored counter and gives the new count, or 0 if the preferences cannot be read.
int CountUp(std::string_view key) {
    // Stays 0 if the read fails, which the callers' lower bounds filter out. If only the write
    // fails, the new count is still returned but not stored, so the next call gives the same
    // number again.
    int count = 0;
    platform::Guarded([&] {
        // Saturating, so a counter at the largest int stays there and does not wrap round to a
        // negative number.
        count = platform::SaturatingAdd(platform::Preferences::GetInt(key), 1);
        platform::Preferences::SetInt(key, count);
    });
    return count;
}

// Stores the level and mode before sending, so that the shared state already matches the event
// when it goes out. Later ad revenue and purchase events take their level from here, which is why
// a new level report should go through this function.
void SendLevelEvent(const char* name, int level, const std::string& levelMode, const ParameterList& contents) {
    TrackingManager::SetLevel(level);
    TrackingManager::SetLevelMode(levelMode);
    TrackingManager::SendEvent(name, contents);
}

} // namespace

void TrackingManager::OnBootStep(int step) {
    SendEvent(K::kBootStep, {K::kStep, step});
}

void TrackingManager::OnBootCompleted() {
    SendEvent(K::kBootCompleted);
}

// Looks at no date: each call counts as one day, so the caller must call it once per day played.
// The first call stores 1 and sends nothing, the second sends day 2, and the 31st still counts but
// is silent. Days without play are not counted.
void TrackingManager::OnFirstLoginDay() {
    const int day = CountUp("kessorscore_played_day");
    if (day >= 2 && day <= lastReportedDay) SendEvent(K::kDayPlayed, {"day", day});
}

// The view is made a default event parameter before its own event is sent. BaseView::OnShow
// reports here each time a view starts to show.
void TrackingManager::OnEnterView(Text view) {
    SetDefaultEventParameters("view", view);
    SendEvent(K::kEnterView, {"view", view});
}

void TrackingManager::OnOpenPopup(Text name) {
    SendEvent(K::kOpenPopup, {"popup", name});
}

void TrackingManager::OnButtonClick(Text category, Text name) {
    SendEvent(K::kBtnClick, {"category", category, "name", name});
}

void TrackingManager::OnAuthRequired() {
    SendEvent(K::kAuthRequired);
}

void TrackingManager::OnAuthSuccess() {
    SendEvent(K::kAuthSuccess);
}

void TrackingManager::OnAuthFailed() {
    SendEvent(K::kAuthFailed);
}

void TrackingManager::OnTutorialBegin(Text trackingId) {
    SendEvent(K::kTutorialBegin, {K::kTutorialId, trackingId});
}

void TrackingManager::OnTutorialStepCompleted(Text trackingId, int step) {
    SendEvent(K::kTutorialCompleteStep, {K::kTutorialId, trackingId, K::kStep, step});
}

void TrackingManager::OnTutorialCompleted(Text trackingId) {
    SendEvent(K::kTutorialComplete, {K::kTutorialId, trackingId});
}

void TrackingManager::OnTutorialSkipped(Text trackingId, int step) {
    SendEvent(K::kTutorialSkipped, {K::kTutorialId, trackingId, K::kStep, step});
}

// Earning and spending use the same keys, and the amount is sent with the sign it came with, so
// only the event name tells the two apart.
void TrackingManager::OnEarnCurrency(std::int64_t value, Text currency, Text source, Text sourceContent) {
    SendEvent(K::kEarnVirtualCurrency, {K::kValue, value, K::kVirtualCurrencyName, currency, K::kSource, source,
                                        K::kSourceContent, sourceContent});
}

void TrackingManager::OnSpendCurrency(std::int64_t value, Text currency, Text source, Text sourceContent) {
    SendEvent(K::kSpendVirtualCurrency, {K::kValue, value, K::kVirtualCurrencyName, currency, K::kSource, source,
                                         K::kSourceContent, sourceContent});
}

// The level goes out twice, as the level and as the event's value. The score is optional here,
// whereas OnLevelEnd requires one.
void TrackingManager::OnLevelStart(int level, Text levelMode, int attemptNum, std::optional<int> score) {
    SendLevelEvent(K::kLevelStart, level, levelMode,
                   {K::kLevel, level, K::kValue, level, K::kLevelMode, levelMode, K::kLevelScore, score, K::kAttemptNum,
                    attemptNum});
}

void TrackingManager::OnLevelContinue(int level, Text levelMode, int attemptNum, Text itemUsed, Text phase,
                                      std::optional<int> score) {
    SendLevelEvent(K::kLevelContinue, level, levelMode,
                   {K::kLevel, level, K::kValue, level, K::kLevelMode, levelMode, K::kLevelScore, score, K::kAttemptNum,
                    attemptNum, K::kPhase, phase, K::kItemUsed, itemUsed});
}

void TrackingManager::OnLevelEnd(int level, Text levelMode, int attemptNum, int score, bool win, int playTime,
                                 int actionNum, int continueNum, int useItemNum, Text loseCause, int remainTime,
                                 int remainMove, int remainItem, int remainSpace) {
    SendLevelEvent(K::kLevelEnd, level, levelMode,
                   {K::kLevel,       level,       K::kValue,      level,      K::kLevelMode,   levelMode,
                    K::kLevelScore,  score,       K::kAttemptNum, attemptNum, K::kActionNum,   actionNum,
                    K::kContinueNum, continueNum, K::kUseItemNum, useItemNum, K::kPlayTime,    playTime,
                    K::kRemainItem,  remainItem,  K::kRemainMove, remainMove, K::kRemainSpace, remainSpace,
                    K::kRemainTime,  remainTime,  K::kWin,        win,        K::kLoseCause,   loseCause});
}

// Sends no value key, unlike the start, continue and end reports; OnLevelRestart does the same.
void TrackingManager::OnLevelFail(int level, Text levelMode, int attemptNum, std::optional<int> score) {
    SendLevelEvent(K::kLevelFail, level, levelMode,
                   {K::kLevel, level, K::kLevelMode, levelMode, K::kAttemptNum, attemptNum, K::kLevelScore, score});
}

void TrackingManager::OnLevelRestart(int level, Text levelMode, int attemptNum, std::optional<int> score) {
    SendLevelEvent(K::kLevelRestart, level, levelMode,
                   {K::kLevel, level, K::kLevelMode, levelMode, K::kAttemptNum, attemptNum, K::kLevelScore, score});
}

// The lower bound drops the 0 that CountUp gives when the counter cannot be read. Unlike the first
// day, the first match is reported: counts 1 to 70 are sent.
void TrackingManager::OnMatchFinished() {
    const int count = CountUp("kessorscore_match_count");
    if (count >= 1 && count <= lastReportedMatch) SendEvent(K::kMatchFinished, {"count", count});
}

} // namespace kessor::tracking
