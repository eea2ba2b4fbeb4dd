/*
 * Keeps a badge's object active while its kind of reward waits. On the first frame `notify` picks
 * one observer class and the user data module it listens to; each notice makes that observer test
 * its `HasNews` rule afresh and switch the object. The badge owns the observer and drops it when
 * destroyed.
 */
#include "_Core/Scripts/UI/UIComponents/UINotify.h"

#include "_Core/Scripts/PlayerData/UserAchievement.h"
#include "_Core/Scripts/PlayerData/UserArena.h"
#include "_Core/Scripts/PlayerData/UserQuest.h"
#include "_Core/Scripts/PlayerData/UserShop.h"
#include "_Core/Scripts/PlayerData/UserStore.h"

namespace kessor {

/// Shows or hides the badge that owns it, by the rule of one kind.
class UINotify::Observer : public platform::Tracked, public IObserver {
public:
    // What the notice says is ignored: the rule reads the present state, so a repeated notice
    // gives the same result.
    void OnNotify(IObservable&, const Scopes&) final { served->Object().SetActive(HasNews(*served)); }

    Ref<UINotify> served;

private:
    virtual bool HasNews(const UINotify& badge) const = 0;
};

class UINotify::AchievementGroupObserver final : public Observer {
    bool HasNews(const UINotify& badge) const override {
        const auto achievements = UserAchievement::Ins();
        // The group is looked up first, so the reward is asked for only in a group that exists.
        return achievements->FindGroup(badge.achievementGroupId) &&
               achievements->HaveAchievementReward(badge.achievementGroupId);
    }
};

class UINotify::QuestGroupObserver final : public Observer {
    bool HasNews(const UINotify& badge) const override {
        const auto quests = UserQuest::Ins();
        const int id = badge.questGroupId;
        // Either kind of reward is enough once the group exists.
        return quests->FindGroup(id) && (quests->HaveReward(id) || quests->HavePointReward(id));
    }
};

class UINotify::BattlePassObserver final : public Observer {
    bool HasNews(const UINotify&) const override { return UserArena::Ins()->HaveRewardCanClaim(); }
};

class UINotify::IAPGroupObserver final : public Observer {
    bool HasNews(const UINotify& badge) const override {
        return UserStore::Ins()->FindGroup(badge.iapGroupId) && UserStore::Ins()->HaveFreePackage(badge.iapGroupId);
    }
};

class UINotify::ShopObserver final : public Observer {
    bool HasNews(const UINotify& badge) const override {
        const auto shop = UserShop::Ins()->Find(badge.shopId);
        return shop && shop->HaveFreeItem();
    }
};

class UINotify::QuestObserver final : public Observer {
    bool HasNews(const UINotify& badge) const override {
        const auto quest = UserQuest::Ins()->Find(badge.questId);
        // A claimed quest no longer counts, even if `CanClaim` still holds.
        return quest && quest->CanClaim() && !quest->Claimed();
    }
};

template <class Kind, class Module>
void UINotify::Watch(const std::string& scope) {
    auto made = std::make_unique<Kind>();
    // The observer reaches its badge through `served` at every notice, so this is set before
    // `Subscribe`.
    made->served = this;
    // Taken before the move, which leaves `made` empty; the module gets this plain pointer, while
    // `observer_` owns the object.
    IObserver* const observer = made.get();
    observer_ = std::move(made);
    Module::Ins()->Subscribe(observer, scope);
}

void UINotify::FirstFrame() {
    // The kind and the scope are fixed here; a later change to an id field would reach the rule
    // but not the subscription.
    switch (notify) {
    case NotifyType::Achievement:
        return Watch<AchievementGroupObserver, UserAchievement>(achievementGroupId.ToString());
    case NotifyType::QuestGroup: return Watch<QuestGroupObserver, UserQuest>(questGroupId.ToString());
    case NotifyType::BattlePass: return Watch<BattlePassObserver, UserArena>({});
    case NotifyType::IAP: return Watch<IAPGroupObserver, UserStore>(iapGroupId.ToString());
    case NotifyType::Shop: return Watch<ShopObserver, UserShop>(shopId.ToString());
    case NotifyType::Quest: return Watch<QuestObserver, UserQuest>(questId.ToString());
    }
}

void UINotify::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("notify", notify);
    fields("achievementGroupId", achievementGroupId);
    fields("questGroupId", questGroupId);
    fields("shopId", shopId);
    fields("iapGroupId", iapGroupId);
    fields("questId", questId);
}

} // namespace kessor
