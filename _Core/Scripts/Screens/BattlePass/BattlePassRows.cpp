/*
 * Draws the levels of the battle pass and its final reward from UserArena, and sends claims back
 * to it. Bind stores a level and UpdateUI works out which of its two slots are unlocked, waiting
 * or claimed. The final reward is redrawn by notifications, for which the observer has to be
 * subscribed to both the profile and the arena.
 */
#include "_Core/Scripts/Screens/BattlePass/BattlePassRows.h"

#include "Platform/Canvas/Text.h"
#include "_Core/Scripts/PlayerData/UserArena.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {
namespace {

void ShowSlot(UIBattlePassReward& slot, const BattlePassLevel& level, bool premium, bool unlocked) {
    const UserArena& arena = *UserArena::Ins();
    if (const RewardDetail* detail = arena.GetReward(&level, premium)) slot.SetReward(*detail);
    // There is no separate question for a claimed reward: an unlocked slot with nothing left to
    // claim counts as claimed. A locked slot shows neither state.
    const bool waiting = arena.CanClaimReward(level.level, premium);
    slot.SetUnlocked(unlocked);
    slot.SetCanClaim(unlocked && waiting);
    slot.SetClaimed(unlocked && !waiting);
}

} // namespace

int BattlePassRows::CurrentIndex() {
    // Level 5 gives index 4, and level 0 is held at 0. The upper bound is the number of levels:
    // with 30 of them, level 31 gives 30, so the result is not always an index into levels.
    return std::clamp(UserArena::Ins()->Level() - 1, 0, static_cast<int>(ArenaAsset::Ins()->levels.size()));
}

void BattlePassRows::Observe(const Ref<IObserver>& observer, const Scopes& statScopes) {
    UserData::Ins()->Subscribe(observer, statScopes);
    UserArena::Ins()->Subscribe(observer);
}

void BattlePassRows::ObserveFinalReward(const Ref<IObserver>& observer) {
    Observe(observer, {"Battle Pass", std::to_string(ArenaAsset::Ins()->requireStatId)});
}

void BattlePassRows::StopObserving(const Ref<IObserver>& observer) {
    // The checks allow an observer to leave when a module is no longer there.
    if (const auto profile = UserData::Ins()) profile->Unsubscribe(observer);
    if (const auto arena = UserArena::Ins()) arena->Unsubscribe(observer);
}

void BattlePassLevelContent::Bind(PassLevel level) {
    level_ = std::move(level);
    // The level must not be null here; only Claim allows for a row that has none.
    UpdateUI(platform::Deref(level_));
}

void BattlePassLevelContent::UpdateUI(const kessor::BattlePassLevel& level) {
    const UserArena& arena = *UserArena::Ins();
    // A level is passed once the player is beyond it: at arena level 5, levels 1 to 4 are passed
    // and only 4 is marked as the latest.
    const bool passed = level.level < arena.Level();
    Elements::SetText(levelText, std::to_string(level.level));
    Elements::Show(unlockNode, passed);
    Elements::Show(lastestUnlockNode, level.level == arena.Level() - 1);
    if (reward) ShowSlot(*reward, level, false, passed);
    // The premium slot needs both the passed level and the paid pass.
    if (premiumReward) ShowSlot(*premiumReward, level, true, passed && arena.PaidPremium());
}

void BattlePassLevelContent::WireSlots(Component* self) {
    if (reward) reward->onClaimClicked.Add(self, [this] { OnClaimedReward(); });
    if (premiumReward) premiumReward->onClaimClicked.Add(self, [this] { OnClaimedPremiumReward(); });
}

void BattlePassLevelContent::Claim(bool premium) {
    // A click can arrive before a level has been bound.
    if (!level_) return;
    UserArena::Ins()->ClaimReward(level_->level, premium);
    // The claim refills the track, so by now this may show another level.
    UpdateUI(*level_);
}

void BattlePassLevelContent::DescribeContent(Fields& fields) {
    fields("levelText", levelText);
    fields("reward", reward);
    fields("premiumReward", premiumReward);
    fields("unlockNode", unlockNode);
    fields("lastestUnlockNode", lastestUnlockNode);
    fields("showAnimations", showAnimations);
}

void UIBattlePassLevel::Describe(Fields& fields) {
    Component::Describe(fields);
    DescribeContent(fields);
}

void UIBattlePassFinalReward::OnNotify(IObservable&, const Scopes&) {
    // Kept in a field as well as shown, so the state is as recent as the last notification.
    canClaimed_ = UserArena::Ins()->CanClaimFinalReward();
    Elements::Show(highlightNode, canClaimed_);
}

void UIBattlePassFinalReward::OnClaimClicked() {
    UIBaseRewardNode::OnClaimClicked();
    UserArena::Ins()->ClaimFinalReward();
}

void UIBattlePassFinalReward::Describe(Fields& fields) {
    UIBaseRewardNode::Describe(fields);
    fields("highlightNode", highlightNode);
}

} // namespace kessor
