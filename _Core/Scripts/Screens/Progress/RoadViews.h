#pragma once

#include "Platform/Canvas/ItemList.h"
#include "_Core/Scripts/Screens/Progress/ProgressRoad.h"

#include <map>
#include <set>

namespace kessor {

struct UserProgressorParams : platform::ItemListParams {};

/// One row of the road. Under its child "Container" it keeps a cell of every template that it has shown.
class ProgressDetailViewHolder : public platform::ItemView {
public:
    void SetData(const ProgressRoad& road, const Ref<UIStatProgress>& defaultTemplate);
    const Ref<UIStatProgress>& UIProgressNode() const { return node_; }

    void CollectViews() override { Container = Root()->FindChild("Container"); }
    void BeforeLayout() override { Rectangle().SetSize(SizeDelta); }

private:
    /// The milestones that have made their entrance in this run.
    static inline AppStatic<std::set<int>> animateds;

    Ref<SceneObject> Container;
    Ref<UIStatProgress> node_;
    Vec2 SizeDelta{0};
    std::map<const UIStatProgress*, Ref<UIStatProgress>> progressNodes;
};

/// The road of one stat's milestones, on an item list.
class UIUserProgressorList : public platform::ItemList<UserProgressorParams, ProgressDetailViewHolder> {
public:
    ProgressRoad road;
    /// The template of milestones that have none of their own.
    Ref<UIStatProgress> statProgress;
    /// The point of the current cell that is brought to the middle.
    float focusInset = 0.5f;

    void FocusCurrent(float duration);
    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void FirstFrame() override;
    void UpdateView(ProgressDetailViewHolder& view) override;
    void WhenScrolled() override;
    virtual void OnVisibleItemsChanged();

private:
    void CollectVisibleItems();
};

/// The same road on a cell scroller, which is its own source.
class UIUserProgressorScroller : public platform::CellScroller, public platform::CellSource {
public:
    ProgressRoad road;
    /// The template of milestones that have none of their own.
    Ref<UIStatProgress> defaultPrefab;

    void FocusCurrent(float duration);

    int CellCount() override { return road.Count(); }
    float CellSize(int dataIndex) override;
    Ref<platform::CellView> CellAt(int dataIndex) override;

    void Describe(Fields& fields) override;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void FirstFrame() override;
    void WhenScrolled() override;

private:
    void Load();
    void OnCellVisibilityChanged(const Ref<platform::CellView>& cell);
    void UpdateVisibleViews();

    bool hasStarted_ = false;
    bool willUpdateFillBarCorountine = false;
    std::set<int> animateds;
};

} // namespace kessor
