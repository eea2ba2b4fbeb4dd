/*
 * Plays gains as units that fly to a counter, and moves that counter as they arrive. While a
 * handler is enabled, a notice from the collecting manager or a change of the popup queue leads to
 * PlayIfAllowed and, if the gates are open, to PlayAnim, which takes requests from the manager and
 * gives them to Play. The shape, animConfig, then reports arrivals to OnAnimDone, where the
 * subclasses for currencies and stats work out what their counter may show. The stat handler also
 * queues its own requests when its stat rises.
 */
#include "_Core/Scripts/UI/ColllectingAnimation/Handlers/CollectHandler.h"

#include "Platform/Navigation/Popup.h"
#include "_Core/Scripts/Foundation/SoundPlayer.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/UI/ColllectingAnimation/Animation/AnimConfig.h"
#include "_Core/Scripts/UI/UserProperty/UICurrency.h"
#include "_Core/Scripts/UI/UserProperty/UIUserStat.h"

#include <algorithm>

namespace kessor {

void CollectHandler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("type", type);
    fields("animConfig", animConfig);
    fields("startSfx", startSfx);
    fields("collectSfx", collectSfx);
}

void CollectHandler::WhenCreated() {
    if (!animConfig) animConfig = Object().FindInChildren<AnimConfig>();
    // Drops every earlier listener of the shape, so if two handlers used one shape, just the
    // handler created last would hear of arrivals.
    animConfig->onAnimDone.Clear();
    // OnAnimDone is virtual, so this one registration reaches the override of a subclass.
    animConfig->onAnimDone.Add(this, &CollectHandler::OnAnimDone);
}

void CollectHandler::WhenEnabled() {
    platform::Popups::QueueChanged().Add(this, &CollectHandler::PlayIfAllowed);
    CollectingManager::Ins()->Subcribe(this, type);
}

void CollectHandler::WhenDisabled() {
    platform::Popups::QueueChanged().Remove(this, &CollectHandler::PlayIfAllowed);
    if (const auto manager = CollectingManager::Existing()) manager->Unsubcribe(this);
}

bool CollectHandler::CanPlayCollect() const {
    const auto manager = CollectingManager::Ins();
    // AllowCollect is needed in every case; an open popup blocks only while AllowPopupCollect is
    // false. A refused request is not taken from the manager, and the next queue change or notice
    // tries again.
    return manager && manager->AllowCollect && (manager->AllowPopupCollect() || platform::Popups::QueueCount() == 0);
}

void CollectHandler::PlayIfAllowed() {
    if (CanPlayCollect()) PlayAnim();
}

void CollectHandler::Play(const CollectingManager::Requests& requests) {
    if (requests.empty()) return;
    if (startSfx) startSfx->Play();
    OnStart.Raise();
    for (const CollectRequest& request : requests) {
        // Prefab and icon belong to the shape, not to the call, so they are set anew before each
        // Collect. The last request's values stay behind.
        animConfig->Prefab = request.prefab;
        animConfig->Icon = request.icon;
        animConfig->Collect(request.amount);
    }
}

void CollectHandler::OnAnimDone(int count, float percent) {
    if (collectSfx) collectSfx->Play();
    OnProcess.Raise(count, percent);
    if (percent >= 1) OnEnd.Raise();
}

void CollectCurrencyHandler::Describe(Fields& fields) {
    CollectHandler::Describe(fields);
    fields.Required("uiCurrency", uiCurrency);
}

void CollectCurrencyHandler::WhenEnabled() {
    CollectHandler::WhenEnabled();
    uiCurrency->CollectHandlerListening = true;
}

void CollectCurrencyHandler::WhenDisabled() {
    CollectHandler::WhenDisabled();
    // The counter may be gone by the time the handler is disabled, hence the check that
    // WhenEnabled does without.
    if (uiCurrency) uiCurrency->CollectHandlerListening = false;
}

void CollectCurrencyHandler::PlayAnim() {
    // Comes before the request is taken, so a counter without a currency leaves it in the queue.
    if (!uiCurrency->Currency()) return;
    const auto request = CollectingManager::Ins()->FindCurrency(uiCurrency->currencyId, true);
    if (!request) return;
    // Counted as on its way from the moment it leaves the queue, so that the counter never sees it as arrived.
    const auto amount = static_cast<double>(request->amount);
    uiCurrency->AmountInFlight += amount;
    Play({*request});
    const int units = animConfig->MaxUnit();
    if (units > 0) {
        // LatestCollect means the request just played, which holds because Play was given exactly
        // one. OnAnimDone finds this record again by that number.
        landings_.push_back({.collect = animConfig->LatestCollect(), .amount = request->amount, .units = units});
    } else {
        // Too small a gain makes no unit, and then no arrival would bring the counter up to date.
        uiCurrency->AmountInFlight -= amount;
        uiCurrency->UpdateUI();
    }
}

void CollectCurrencyHandler::OnAnimDone(int count, float percent) {
    if (collectSfx) collectSfx->Play();
    // Gains can overlap, so an arrival is matched to its own gain. One without a record changes no
    // amount and just refreshes the counter.
    const auto landing = std::ranges::find(landings_, animConfig->ArrivingCollect(), &Landing::collect);
    if (landing != landings_.end()) {
        const std::int64_t whole = landing->amount / landing->units;
        const std::int64_t part = landing->amount % landing->units;
        // The total landed after this unit, rounded down until the last unit brings the exact
        // amount. For 11 in 3 units, whole is 3 and part is 2, so the totals are 3, 6 + 4 / 3 = 7,
        // and 11. Splitting the amount avoids amount * count, which could overflow for a large
        // gain.
        const std::int64_t landed =
            count >= landing->units ? landing->amount : whole * count + part * count / landing->units;
        // Only the step since the previous arrival is subtracted: 3, 4 and 4 in that example,
        // which add up to the 11 that PlayAnim put in flight.
        uiCurrency->AmountInFlight -= static_cast<double>(landed - landing->landed);
        landing->landed = landed;
        // Ends the iterator's validity, so it has to stay the last use of the record.
        if (count >= landing->units) landings_.erase(landing);
    }
    uiCurrency->ShowBalance();
    platform::Deref(uiCurrency->Currency()).NewValueChanged = false;
    UserCurrency::Ins()->dirty = true;
    if (percent >= 1) OnEnd.Raise();
}

void CollectItemHandler::Describe(Fields& fields) {
    CollectHandler::Describe(fields);
    fields("itemType", itemType);
}

void CollectStatHandler::Describe(Fields& fields) {
    CollectHandler::Describe(fields);
    fields("uiUserStat", uiUserStat);
    fields("statId", statId);
}

void CollectStatHandler::WhenEnabled() {
    CollectHandler::WhenEnabled();
    if (uiUserStat && uiUserStat->stat != -1) statId = uiUserStat->stat;
    // A stat of -1 means none: the handler still listens to the manager, but watches no stat.
    if (statId == -1) return;
    // All three start equal, so a call of OnStatChanged without a real change finds a diff of 0
    // and starts no flight.
    shown_ = currentValue = lastValue = UserData::Stat(statId).AsInt();
    UserData::Ins()->Subscribe(statId.ToString(), {this, &CollectStatHandler::OnStatChanged}, true);
}

void CollectStatHandler::WhenDisabled() {
    CollectHandler::WhenDisabled();
    if (const auto profile = UserData::Ins())
        profile->Unsubscribe(statId.ToString(), {this, &CollectStatHandler::OnStatChanged});
}

void CollectStatHandler::OnStatChanged() {
    lastValue = std::exchange(currentValue, UserData::Stat(statId).AsInt());
    // Subtracted as double, since two ints can lie further apart than an int can hold.
    diff = platform::Saturate<int>(static_cast<double>(currentValue) - lastValue);
    // A label of this stat shows it itself on every change; a gain that flies takes it back to where the flight starts.
    shown_ = uiUserStat && uiUserStat->stat == statId ? currentValue : std::min<double>(shown_, currentValue);
    // No flight for a fall or an unchanged value, for a shape that is not live, or while a request
    // for this stat already waits in the manager.
    if (diff <= 0 || !animConfig->IsLive() || CollectingManager::Ins()->FindStat(statId)) return;
    // ShowValue refuses anything below shown_, so this must go back too, or the first units would
    // be ignored. For a rise from 100 to 150 the flight starts at 100.
    shown_ = lastValue;
    if (uiUserStat) uiUserStat->UpdateText(platform::ToText(lastValue));
    // The gain is captured by value because another change may overwrite diff before the next
    // frame.
    executer.DelayExecuteByFrame(
        1, [this, gain = diff] { CollectingManager::Ins()->AddRequest(CollectStat(statId, gain)); });
}

void CollectStatHandler::PlayAnim() {
    const auto request = CollectingManager::Ins()->FindStat(statId, true);
    if (!request) return;
    Play({*request});
    // Without units OnAnimDone is not called, and the label would stay at the value that
    // OnStatChanged took it back to.
    if (animConfig->MaxUnit() < 1) {
        const int value = UserData::Stat(statId).AsInt();
        ShowValue(value, platform::ToText(value));
    }
}

void CollectStatHandler::OnAnimDone(int count, float percent) {
    CollectHandler::OnAnimDone(count, percent);
    // With lastValue 100 and diff 50, a percent of 0.5 gives 125. The final value is taken from
    // currentValue instead, since a float cannot hold every large int exactly.
    const float partWay = static_cast<float>(diff) * percent + static_cast<float>(lastValue);
    if (percent >= 1) {
        ShowValue(currentValue, platform::ToText(currentValue));
    } else {
        ShowValue(partWay, platform::ToText(partWay));
    }
}

// With shown_ at 120 and the stat at 150, a value of 110 is dropped, 130 is shown as it is, and
// 160 is shown as 150.
void CollectStatHandler::ShowValue(double value, const std::string& text) {
    // Units of gains that overlap arrive in turn, each bringing the share of its own gain, so that a later gain's
    // first units would take the label back. A unit still on its way after the stat fell would take it above the stat.
    if (!uiUserStat || value < shown_) return;
    const bool above = value > currentValue;
    shown_ = above ? currentValue : value;
    uiUserStat->UpdateText(above ? platform::ToText(currentValue) : text);
}

} // namespace kessor
