#pragma once

#include "Platform/Animation/TweenAnimation.h"
#include "_Core/Scripts/Definitions/ArenaAsset.h"
#include "_Core/Scripts/Foundation/ObserverProvider.h"
#include "_Core/Scripts/Screens/BattlePass/UIBaseRewardNode.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

namespace kessor {

using PassLevel = std::shared_ptr<const BattlePassLevel>;
using ShowAnimations = std::vector<Ref<platform::TweenAnimation>>;

/// What the list and the scroller have in common. A track has a row for each level, and then the final row.
namespace BattlePassRows {

/// The row that the player is working on; the first before any season.
int CurrentIndex();
/// Follows the stats under those scopes and the pass itself, which hears of a stat only after the observer has.
void Observe(const Ref<IObserver>& observer, const Scopes& statScopes);
void ObserveFinalReward(const Ref<IObserver>& observer);
void StopObserving(const Ref<IObserver>& observer);

} // namespace BattlePassRows

/// The free or the premium slot of a level.
class UIBattlePassReward : public UIBaseRewardNode {};

/// Shows one level of the pass and claims its two rewards. It is the body of both the list's row and the scroller's
/// cell, which are components of different kinds. Every part is optional.
class BattlePassLevelContent {
public:
    virtual ~BattlePassLevelContent() = default;

    const PassLevel& BattlePassLevel() const { return level_; }
    void UpdateUI(const kessor::BattlePassLevel& level);

protected:
    void Bind(PassLevel level);
    /// `self` is the component that this is a part of.
    void WireSlots(Component* self);
    void DescribeContent(Fields& fields);

    virtual void OnClaimedReward() { Claim(false); }
    virtual void OnClaimedPremiumReward() { Claim(true); }

    ShowAnimations showAnimations;

private:
    void Claim(bool premium);

    Ref<platform::Text> levelText;
    Ref<UIBattlePassReward> reward;
    Ref<UIBattlePassReward> premiumReward;
    Ref<SceneObject> unlockNode;
    Ref<SceneObject> lastestUnlockNode;
    PassLevel level_;
};

/// The content of a level's row in a UIBattlePassList.
class UIBattlePassLevel : public Component, public BattlePassLevelContent {
public:
    void SetData(PassLevel level) { Bind(std::move(level)); }
    virtual void PlayShowAnimation() { Elements::Restart(showAnimations); }

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override { WireSlots(this); }
};

/// The slot of the final reward, which can be earned again and again.
class UIBattlePassFinalReward : public UIBaseRewardNode, public IObserver {
public:
    bool CanClaimed() const { return canClaimed_; }

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override { BattlePassRows::ObserveFinalReward(this); }
    void WhenDisabled() override { BattlePassRows::StopObserving(this); }
    void OnClaimClicked() override;

private:
    Ref<SceneObject> highlightNode;
    bool canClaimed_ = false;
};

} // namespace kessor
