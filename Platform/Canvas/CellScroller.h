#pragma once

#include "Platform/Canvas/RecyclingView.h"

#include <any>
#include <functional>
#include <vector>

namespace platform {

class CellScroller;

/// The component on the root of a cell's template.
class CellView : public Component {
public:
    /// Free for the data source's use.
    std::any data;

    int DataIndex() const { return dataIndex_; }
    /// Whether the cell is in sight rather than in the pool.
    bool IsShown() const { return shown_; }
    virtual void RefreshCellView() {}

private:
    friend class CellScroller;

    Ref<CellView> template_;
    int dataIndex_ = -1;
    bool shown_ = false;
};

/// Tells a scroller what it shows.
class CellSource {
public:
    virtual ~CellSource() = default;

    virtual int CellCount() = 0;
    /// Along the scroller.
    virtual float CellSize(int dataIndex) = 0;
    /// Takes a cell from the scroller's pool and fills it. It must not reload the scroller.
    virtual Ref<CellView> CellAt(int dataIndex) = 0;
};

/// A recycling list whose cells come from any number of templates, with a pool for each.
class CellScroller : public RecyclingView {
public:
    /// A cell came into sight or left it; `IsShown` says which.
    Event<const Ref<CellView>&> cellVisibilityChanged;
    RecyclingParams params;

    /// The data is loaded late in the frame, unless `ReloadData` comes first.
    void SetSource(const Ref<CellSource>& source);
    /// Asks the source for everything again, and scrolls to a place from 0 at the start to 1 at the end.
    void ReloadData(float scrollFactor = 0);
    void RefreshActiveCells();

    /// A pooled cell of that template, or a new one.
    template <std::derived_from<CellView> T>
    Ref<T> TakeCell(const Ref<T>& cellTemplate) {
        return TakeUntypedCell(cellTemplate).template As<T>();
    }
    /// The cells in sight, in the order of their data.
    const std::vector<Ref<CellView>>& ActiveCells() const { return active_; }

    /// Puts a point of the cell on a point of the viewport, as far as the ends allow. Both run from 0 at the start to
    /// 1 at the end.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                         Ease ease = Ease::Linear, float seconds = 0, std::function<void()> completed = {});

    /// "params".
    void Describe(Fields& fields) override;

protected:
    void Glide(float seconds) override;

private:
    const RecyclingParams& Settings() const final { return params; }
    void ShowVisibleRows() final;
    Ref<CellView> TakeUntypedCell(const Ref<CellView>& cellTemplate);
    void RecycleOutside(RowRange range);

    Ref<CellSource> source_;
    std::vector<Ref<CellView>> active_;
    std::vector<Ref<CellView>> pool_;
    bool reloadDue_ = false;
};

} // namespace platform
