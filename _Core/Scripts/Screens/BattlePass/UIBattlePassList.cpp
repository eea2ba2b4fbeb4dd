/*
 * Lists the pass's levels in recycled rows, with the final reward as one more row at the end. A
 * notification resets the list, UpdateView fills a row by its index, and a row whose content
 * changes kind notes the size it needs. The list then asks for a size pass, and BeforeLayout
 * applies the noted size once.
 */
#include "_Core/Scripts/Screens/BattlePass/UIBattlePassList.h"

#include "_Core/Scripts/PlayerData/UserArena.h"

namespace kessor {

void BattlePassViewHolder::CollectViews() {
    const auto authored = Root()->FindAllInChildren<kessor::UIBattlePassLevel>(platform::Inactive::Include);
    // A level view already under the root is used, even an inactive one; only without one is the
    // list's template copied.
    UIBattlePassLevel = authored.empty() ? Instantiate(battlePassList->battlePassLevel, Root()) : authored.front();
}

void BattlePassViewHolder::SetData(const PassLevel& level) {
    Elements::Show(UIBattlePassLevel, true);
    UIBattlePassLevel->SetData(level);
    // Only a row that held the final reward needs this: its level content is back, and so must be
    // the size.
    if (const auto old = std::exchange(FinalReward, {})) {
        Elements::Show(old, false);
        old->Object().Destroy();
        RequestSizeOf(*UIBattlePassLevel);
    }
    // The insertion succeeds only for a level not yet in the set, so a recycled row does not
    // replay the animation.
    if (animateds->insert(level->level).second) UIBattlePassLevel->PlayShowAnimation();
}

void BattlePassViewHolder::SetFinalReward(const RewardDetail& reward) {
    Elements::Show(UIBattlePassLevel, false);
    if (!FinalReward) {
        FinalReward = Instantiate(battlePassList->finalReward, Root());
        // The list's FirstFrame hides the template, so the copy is shown explicitly.
        Elements::Show(FinalReward, true);
        FinalReward->Rectangle().SetAnchoredPosition({0, 0});
        FinalReward->SetReward(reward);
    }
    // Every time, because a reset gives all rows the default size again.
    RequestSizeOf(*FinalReward);
}

void BattlePassViewHolder::RequestSizeOf(const Component& content) {
    RequestUpdateSize = true;
    SizeDelta = content.Rectangle().Size();
}

void BattlePassViewHolder::BeforeLayout() {
    if (std::exchange(RequestUpdateSize, false)) Rectangle().SetSize(SizeDelta);
}

void UIBattlePassList::FirstFrame() {
    ItemList::FirstFrame();
    Elements::Show(params.itemTemplate, false);
    Elements::Show(finalReward, false);
    UserArena::Ins()->Subscribe(this);
    FocusCurrent(0);
}

void UIBattlePassList::WhenEnabled() {
    ItemList::WhenEnabled();
    // Before initialisation the focusing is left to FirstFrame.
    if (IsInitialized()) FocusCurrent(0);
}

void UIBattlePassList::OnNotify(IObservable&, const Scopes&) {
    // With 30 levels there are 31 rows, and index 30 is the final reward.
    const int count = static_cast<int>(ArenaAsset::Ins()->levels.size()) + 1;
    const bool sameRows = count == ItemCount();
    const float offset = ScrollOffset();
    ResetItems(count);
    // A tall final row shrinks for a moment during the reset, which pulls the list back from its end.
    if (sameRows && ScrollOffset() != offset) SetScrollOffset(offset);
}

void UIBattlePassList::FocusCurrent(float duration) {
    SmoothScrollTo(BattlePassRows::CurrentIndex(), duration, 0.5f, 0);
}

std::unique_ptr<BattlePassViewHolder> UIBattlePassList::CreateView(int index) {
    auto view = std::make_unique<BattlePassViewHolder>(this);
    InitView(*view, index);
    return view;
}

void UIBattlePassList::UpdateView(BattlePassViewHolder& view) {
    const ArenaAsset& asset = *ArenaAsset::Ins();
    if (view.ItemIndex() < std::ssize(asset.levels)) {
        view.SetData(asset.levels[view.ItemIndex()]);
    } else {
        view.SetFinalReward(*asset.finalLevel->reward);
    }
    if (view.RequestUpdateSize) RequestSizePass();
}

void UIBattlePassList::Describe(Fields& fields) {
    ItemList::Describe(fields);
    fields("battlePassLevel", battlePassLevel);
    fields("finalReward", finalReward);
}

} // namespace kessor
