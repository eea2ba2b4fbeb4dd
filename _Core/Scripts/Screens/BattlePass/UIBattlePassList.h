#pragma once

#include "Platform/Canvas/ItemList.h"
#include "_Core/Scripts/Screens/BattlePass/BattlePassRows.h"

#include <set>

namespace kessor {

class UIBattlePassList;

/// One row of a UIBattlePassList. It keeps its level content, and has final content only while it is the last row.
class BattlePassViewHolder : public platform::ItemView {
public:
    explicit BattlePassViewHolder(UIBattlePassList* list = nullptr) : battlePassList(list) {}

    void SetData(const PassLevel& level);
    void SetFinalReward(const RewardDetail& reward);

    void CollectViews() override;
    void BeforeLayout() override;

    Ref<UIBattlePassFinalReward> FinalReward;
    Ref<kessor::UIBattlePassLevel> UIBattlePassLevel;
    bool RequestUpdateSize = false;
    Vec2 SizeDelta;

private:
    void RequestSizeOf(const Component& content);

    /// The levels whose show animation has played in this run, on any list.
    static inline AppStatic<std::set<int>> animateds;

    UIBattlePassList* battlePassList; // owns this view
};

/// The season pass as a recycling list. It opens on the current level, and keeps its place when the pass changes.
class UIBattlePassList : public platform::ItemList<platform::ItemListParams, BattlePassViewHolder>, public IObserver {
public:
    void FocusCurrent(float duration);

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& fields) override;

    Ref<UIBattlePassLevel> battlePassLevel;
    Ref<UIBattlePassFinalReward> finalReward;

protected:
    void FirstFrame() override;
    void WhenEnabled() override;
    std::unique_ptr<BattlePassViewHolder> CreateView(int index) override;
    void UpdateView(BattlePassViewHolder& view) override;
};

} // namespace kessor
