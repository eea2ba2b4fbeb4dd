#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/Foundation/SingletonMono.h"

class ConsumedReward;

namespace platform {
class Sprite;
}

namespace kessor {

class ChestKey;
class Currency;
class Item;

/// A kind of gain. Its name is the scope that its handlers observe.
enum class CollectType { Currency, Item, ChestKey, Stat };
ENUM_NAMES(CollectType, Currency, Item, ChestKey, Stat)

/// A gain that waits to fly to its counter.
struct CollectRequest {
    CollectType type = CollectType::ChestKey;
    std::int64_t amount = 0;
    std::shared_ptr<platform::Sprite> icon;
    /// Used for the units instead of the icon.
    Ref<SceneObject> prefab;
    /// Which counter it is for: the currency, the item's kind or the stat.
    int subjectId = -1;
};

struct CollectCurrency : CollectRequest {
    CollectCurrency(const Currency& currency, std::int64_t amount);
    CurrencyId currencyId() const { return subjectId; }
};

struct CollectItem : CollectRequest {
    CollectItem(int definitionId, int amount, std::shared_ptr<platform::Sprite> icon, const Ref<SceneObject>& prefab)
        : CollectRequest{CollectType::Item, amount, std::move(icon), prefab, definitionId} {}
};

struct CollectStat : CollectRequest {
    CollectStat(int statId, int amount);
};

/// Turns the player's gains into collect requests, and keeps them until a handler of their kind may play them.
class CollectingManager final : public SingletonMono<CollectingManager>, public IObservable {
public:
    using Requests = std::vector<CollectRequest>;

    /// Starts listening to the currencies and the inventory. The core hub calls it.
    void Init();

    /// While false, nothing plays and the requests wait.
    bool AllowCollect = true;

    /// A screen that shows counters of its own lets animations play although popups are queued.
    static void PushAllowPopup() { Ins()->allowFlags.push_back(true); }
    static void PopAllowPopup();
    bool AllowPopupCollect() const { return !allowFlags.empty() && allowFlags.back(); }

    /// Gains of an ignored currency make no request.
    void AddIgnoredCurrency(int currencyId);
    void RemoveIgnoredCurrency(int currencyId) { std::erase(ignoreCurrencies, currencyId); }
    bool Ignores(int currencyId) const;

    void AddRequest(const CollectRequest& request, bool notify = true);
    /// Merges with a waiting request for the same currency.
    void AddRequest(const CollectCurrency& request, bool notify = true);
    /// Only a chest's keys, and without notifying.
    void AddRequest(const ConsumedReward& reward);

    Requests Find(CollectType type, bool andRemove = false);
    std::optional<CollectRequest> FindCurrency(int currencyId, bool andRemove = false);
    Requests FindItems(int definitionId, bool andRemove = false);
    std::optional<CollectRequest> FindStat(int statId, bool andRemove = false);
    void RemoveCurrency(int currencyId) { FindCurrency(currencyId, true); }
    void RemoveItems(int definitionId) { FindItems(definitionId, true); }
    void RemoveStat(int statId);

    void Notify(CollectType type) { provider.Notify(*this, platform::EnumName(type)); }
    void NotifyAll();
    /// The observer is notified at once, so that what is waiting can play.
    void Subcribe(const Ref<IObserver>& observer, CollectType type);
    void Unsubcribe(const Ref<IObserver>& observer) { provider.Unsubscribe(observer); }

private:
    void OnCurrencyAdded(Currency& currency);
    void OnItemAdded(Item& item, int amount);
    void OnChestKeyUpdated(ChestKey& chestKey, int amount);
    std::optional<CollectRequest> FindFirst(CollectType type, int subjectId, bool andRemove);

    OrderedMap<CollectType, Requests> requests;
    std::vector<bool> allowFlags;
    std::vector<int> ignoreCurrencies;
    ObserverProvider<CollectingManager> provider;
};

} // namespace kessor
