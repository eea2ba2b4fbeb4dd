/*
 * Collects gains from currencies, items and chest keys as requests, stored by kind, and tells the
 * observers of that kind. Observers then fetch requests through the Find methods, which return
 * copies and take the originals out only when asked to. Notifying checks neither `AllowCollect`
 * nor the popup flags; that is left to whoever plays the requests.
 */
#include "_Core/Scripts/UI/ColllectingAnimation/CollectingManager.h"

#include "_Core/Scripts/Definitions/ChestAsset.h"
#include "_Core/Scripts/Definitions/ConsumedRewards.h"
#include "_Core/Scripts/Definitions/UserPropertyAsset.h"
#include "_Core/Scripts/Foundation/ListExt.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"

namespace kessor {

CollectCurrency::CollectCurrency(const Currency& currency, std::int64_t amount)
    : CollectRequest{CollectType::Currency, amount, currency.Icon(), {}, currency.Id()} {}

// An unknown stat still makes a request, but one without an icon.
CollectStat::CollectStat(int statId, int amount) : CollectRequest{CollectType::Stat, amount, {}, {}, statId} {
    if (const auto* stat = UserPropertyAsset::Ins()->FindStat(statId)) icon = stat->displayIcon;
}

void CollectingManager::Init() {
    UserCurrency::Ins()->OnCurrencyAdded.Add(this, &CollectingManager::OnCurrencyAdded);
    UserInventory::Ins()->onItemAdded.Add(this, &CollectingManager::OnItemAdded);
    UserInventory::Ins()->OnChestKeyUpdated.Add(this, &CollectingManager::OnChestKeyUpdated);
}

void CollectingManager::OnCurrencyAdded(Currency& currency) {
    // Only increases count; a change of zero or less makes no request.
    if (currency.Modifier() <= 0 || Ignores(currency.Id())) return;
    // The static type picks the merging overload. A plain CollectRequest of the currency kind
    // would be appended separately.
    AddRequest(CollectCurrency(currency, platform::Saturate<std::int64_t>(currency.Modifier())));
}

void CollectingManager::OnItemAdded(Item& item, int amount) {
    const ItemDetail& detail = platform::Deref(item.Detail());
    // Items are not merged: two gains of the same kind wait as two requests, which FindItems
    // returns together.
    AddRequest(CollectItem(detail.definitionId, amount, detail.icon, detail.UITemplate()));
}

void CollectingManager::OnChestKeyUpdated(ChestKey& chestKey, int amount) {
    const ChestDetail* chest = chestKey.Detail();
    // `subjectId` stays -1, so key requests can be fetched by kind but not by chest.
    if (amount > 0) AddRequest(CollectRequest{CollectType::ChestKey, amount, chest ? chest->keyIcon : nullptr});
}

// Flags form a stack, so nested screens work: after two pushes and one pop, popup collects are
// still allowed.
void CollectingManager::PopAllowPopup() {
    ListExt::Pop(Ins()->allowFlags);
}

// Ignoring is not counted: one removal undoes any number of additions.
void CollectingManager::AddIgnoredCurrency(int currencyId) {
    if (!Ignores(currencyId)) ignoreCurrencies.push_back(currencyId);
}

bool CollectingManager::Ignores(int currencyId) const {
    return std::ranges::count(ignoreCurrencies, currencyId) > 0;
}

void CollectingManager::AddRequest(const CollectRequest& request, bool notify) {
    requests[request.type].push_back(request);
    if (notify) Notify(request.type);
}

void CollectingManager::AddRequest(const CollectCurrency& request, bool notify) {
    Requests& waiting = requests[CollectType::Currency];
    const auto same = std::ranges::find(waiting, request.subjectId, &CollectRequest::subjectId);
    if (same == waiting.end()) {
        waiting.push_back(request);
    } else {
        // A waiting 500 and a new 200 become one request of 700, which keeps the first one's icon.
        // A sum beyond the range stays at the limit instead of wrapping.
        same->amount = platform::SaturatingAdd(same->amount, request.amount);
    }
    if (notify) Notify(CollectType::Currency);
}

void CollectingManager::AddRequest(const ConsumedReward& reward) {
    if (reward.Type() != RewardType::Chest) return;
    // Passing false leaves the request waiting until something else notifies this kind.
    AddRequest(CollectRequest{CollectType::ChestKey, reward.Amount(), reward.Icon()}, false);
}

CollectingManager::Requests CollectingManager::Find(CollectType type, bool andRemove) {
    // Taking them swaps in an empty list, so a second call does not get the same requests again.
    return andRemove ? std::exchange(requests[type], {}) : requests[type];
}

std::optional<CollectRequest> CollectingManager::FindFirst(CollectType type, int subjectId, bool andRemove) {
    Requests& waiting = requests[type];
    const auto match = std::ranges::find(waiting, subjectId, &CollectRequest::subjectId);
    if (match == waiting.end()) return std::nullopt;
    // Copied before the erase, which invalidates `match`.
    CollectRequest found = *match;
    if (andRemove) waiting.erase(match);
    return found;
}

std::optional<CollectRequest> CollectingManager::FindCurrency(int currencyId, bool andRemove) {
    return FindFirst(CollectType::Currency, currencyId, andRemove);
}

std::optional<CollectRequest> CollectingManager::FindStat(int statId, bool andRemove) {
    return FindFirst(CollectType::Stat, statId, andRemove);
}

CollectingManager::Requests CollectingManager::FindItems(int definitionId, bool andRemove) {
    const auto matches = [=](const CollectRequest& request) { return request.subjectId == definitionId; };
    Requests found;
    // Copied before the removal, in the order in which they were added.
    std::ranges::copy_if(requests[CollectType::Item], std::back_inserter(found), matches);
    if (andRemove) std::erase_if(requests[CollectType::Item], matches);
    return found;
}

// Drops every request for the stat, whereas FindStat with removal takes only the first.
void CollectingManager::RemoveStat(int statId) {
    std::erase_if(requests[CollectType::Stat], [=](const auto& request) { return request.subjectId == statId; });
}

void CollectingManager::NotifyAll() {
    for (const CollectType type : platform::EnumValues<CollectType>()) Notify(type);
}

void CollectingManager::Subcribe(const Ref<IObserver>& observer, CollectType type) {
    // Must be the same name that Notify passes, or later notifications would miss this observer.
    const Scopes scopes{platform::EnumName(type)};
    provider.Subscribe(observer, scopes);
    // Called directly, so that observers already subscribed are not notified again.
    observer->OnNotify(*this, scopes);
}

} // namespace kessor
