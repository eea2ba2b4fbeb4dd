/*
 * Feeds the pass's levels and its final reward to a cell scroller. A notification copies the level
 * list, reloads and jumps to the current row; sizes and cells are then given by index, and a cell
 * is filled through IBattlePassCell, whichever kind it is. When a cell becomes visible, its
 * level's number decides whether its show animation still has to play.
 */
#include "_Core/Scripts/Screens/BattlePass/UIBattlePassScroller.h"

#include "_Core/Scripts/PlayerData/UserArena.h"

void UIBattlePassCell::Describe(Fields& fields) {
    CellView::Describe(fields);
    DescribeContent(fields);
}

void UIBattlePassFinalCell::SetData(kessor::PassLevel level) {
    level_ = std::move(level);
    if (reward) reward->SetReward(*platform::Deref(level_).reward);
}

void UIBattlePassFinalCell::OnNotify(kessor::IObservable&, const kessor::Scopes&) {
    canClaimed_ = kessor::UserArena::Ins()->CanClaimFinalReward();
    kessor::Elements::Show(highlightNode, canClaimed_);
}

void UIBattlePassFinalCell::Describe(Fields& fields) {
    CellView::Describe(fields);
    fields("reward", reward);
    fields("highlightNode", highlightNode);
    fields("showAnimations", showAnimations);
}

void UIBattlePassScroller::FirstFrame() {
    CellScroller::FirstFrame();
    SetSource(this);
    cellVisibilityChanged.Add(this, &UIBattlePassScroller::OnCellVisibilityChanged);
    kessor::UserArena::Ins()->Subscribe(this);
}

void UIBattlePassScroller::OnNotify(kessor::IObservable&, const kessor::Scopes&) {
    const auto& authored = kessor::ArenaAsset::Ins()->levels;
    // Done before the reload, since the count, the sizes and the cells all depend on this copy.
    levels.assign(authored.begin(), authored.end());
    ReloadData(0);
    JumpToDataIndex(kessor::BattlePassRows::CurrentIndex(), 0.5f, 0);
}

Ref<platform::CellView> UIBattlePassScroller::TemplateOf(int dataIndex) const {
    if (IsFinal(dataIndex)) return finalCell;
    return levelCell;
}

float UIBattlePassScroller::CellSize(int dataIndex) {
    return TemplateOf(dataIndex)->Rectangle().Size().y;
}

Ref<platform::CellView> UIBattlePassScroller::CellAt(int dataIndex) {
    kessor::PassLevel level = kessor::ArenaAsset::Ins()->finalLevel;
    if (!IsFinal(dataIndex)) level = levels[dataIndex];
    const Ref<platform::CellView> cell = TakeCell(TemplateOf(dataIndex));
    // The visibility handler reads this back with any_cast, which throws unless the stored type is
    // exactly PassLevel.
    cell->data = level;
    dynamic_cast<IBattlePassCell&>(*cell).SetData(level);
    return cell;
}

void UIBattlePassScroller::OnCellVisibilityChanged(const Ref<platform::CellView>& cell) {
    // A hidden cell is turned away before the insertion, so its level is not marked as played.
    if (!cell->IsShown() || !animateds.insert(std::any_cast<kessor::PassLevel>(cell->data)->level).second) return;
    dynamic_cast<IBattlePassCell&>(*cell).PlayShowAnimation();
}

void UIBattlePassScroller::Describe(Fields& fields) {
    CellScroller::Describe(fields);
    fields("levelCell", levelCell);
    fields("finalCell", finalCell);
}
