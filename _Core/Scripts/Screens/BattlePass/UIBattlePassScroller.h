#pragma once

#include "Platform/Canvas/CellScroller.h"
#include "_Core/Scripts/Screens/BattlePass/BattlePassRows.h"

#include <set>

/// Either kind of cell of a UIBattlePassScroller.
class IBattlePassCell {
public:
    virtual ~IBattlePassCell() = default;

    virtual void SetData(kessor::PassLevel level) = 0;
    virtual void PlayShowAnimation() = 0;
};

/// The cell of one level.
class UIBattlePassCell : public platform::CellView, public IBattlePassCell, public kessor::BattlePassLevelContent {
public:
    void SetData(kessor::PassLevel level) override { Bind(std::move(level)); }
    void PlayShowAnimation() override { kessor::Elements::Restart(showAnimations); }

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override { WireSlots(this); }
};

/// Shows the final reward, highlighted while it can be claimed. Claiming it is left to the screen.
class UIBattlePassFinalCell : public platform::CellView, public IBattlePassCell, public kessor::IObserver {
public:
    void SetData(kessor::PassLevel level) override;
    void PlayShowAnimation() override { kessor::Elements::Restart(showAnimations); }
    const kessor::PassLevel& BattlePassLevel() const { return level_; }
    bool CanClaimed() const { return canClaimed_; }

    void OnNotify(kessor::IObservable& source, const kessor::Scopes& scopes) override;
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override { kessor::BattlePassRows::ObserveFinalReward(this); }
    void WhenDisabled() override { kessor::BattlePassRows::StopObserving(this); }

private:
    Ref<kessor::UIBattlePassReward> reward;
    Ref<SceneObject> highlightNode;
    kessor::ShowAnimations showAnimations;
    kessor::PassLevel level_;
    bool canClaimed_ = false;
};

/// The season pass as a cell scroller. Every change of the pass takes it back to the current level.
class UIBattlePassScroller : public platform::CellScroller, public platform::CellSource, public kessor::IObserver {
public:
    int CellCount() override { return static_cast<int>(levels.size()) + 1; }
    float CellSize(int dataIndex) override;
    Ref<platform::CellView> CellAt(int dataIndex) override;

    void OnNotify(kessor::IObservable& data, const kessor::Scopes& scopes) override;
    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;

private:
    bool IsFinal(int dataIndex) const { return dataIndex >= std::ssize(levels); }
    Ref<platform::CellView> TemplateOf(int dataIndex) const;
    void OnCellVisibilityChanged(const Ref<platform::CellView>& cell);

    Ref<UIBattlePassCell> levelCell;
    Ref<UIBattlePassFinalCell> finalCell;
    std::vector<kessor::PassLevel> levels;
    std::set<int> animateds;
};
