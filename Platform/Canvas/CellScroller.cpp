/*
 * Shows a long list with cells for the visible rows only, moving them between an active list and a
 * pool. A reload recycles cells, asks the source for every size and rebuilds the rows.
 * ShowVisibleRows then recycles what has left the range and takes a cell for each missing row.
 * SetSource only marks a reload as due; Glide or a jump carries it out.
 */
#include "Platform/Canvas/CellScroller.h"

#include "Platform/Core/Fields.h"
#include "Platform/Scene/Template.h"

#include <algorithm>

namespace platform {

void CellScroller::SetSource(const Ref<CellSource>& source) {
    source_ = source;
    reloadDue_ = true;
}

void CellScroller::ReloadData(float scrollFactor) {
    // Cleared first, because ShowVisibleRows does nothing while a reload is due.
    reloadDue_ = false;
    RecycleOutside({});
    ClearRows();
    const int count = source_ ? source_->CellCount() : 0;
    for (int i = 0; i < count; ++i) AppendRow(source_->CellSize(i));
    FitContent();
    // With content of 1000 and a viewport of 400, a factor of 0.5 scrolls to 300.
    SetScrollOffset(scrollFactor * (Content()->Size() - Viewport().Size())[Axis()]);
}

void CellScroller::RefreshActiveCells() {
    // Iterates over a copy, since a cell's refresh may scroll or reload and so change the active
    // list.
    for (const Ref<CellView>& cell : std::vector(active_)) cell->RefreshCellView();
}

void CellScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing, Ease ease,
                                   float seconds, std::function<void()> completed) {
    if (reloadDue_) ReloadData();
    MoveTo({dataIndex, scrollerOffset, cellOffset, useSpacing}, seconds, ease,
           [completed = std::move(completed)](float t) {
               if (t == 1 && completed) completed();
               return true;
           });
}

void CellScroller::Describe(Fields& fields) {
    RecyclingView::Describe(fields);
    fields("params", params);
}

void CellScroller::Glide(float seconds) {
    if (reloadDue_) ReloadData();
    RecyclingView::Glide(seconds);
}

void CellScroller::ShowVisibleRows() {
    if (!source_ || reloadDue_) return;
    RecycleOutside(VisibleRows());
    // One cell at a time, looking afresh: a visibility handler may scroll or reload.
    while (true) {
        const RowRange range = VisibleRows();
        int missing = range.first;
        // Finds the first gap, relying on the list being sorted by data index: from row 3 with
        // cells 3, 4 and 6, it stops at 5.
        for (const Ref<CellView>& cell : active_) missing += cell->dataIndex_ == missing;
        if (missing >= range.end) return;

        const Ref<CellView> cell = source_->CellAt(missing);
        cell->dataIndex_ = missing;
        cell->shown_ = true;
        PlaceRow(cell->Rectangle(), missing);
        active_.insert(
            std::ranges::lower_bound(active_, missing, {}, [](const auto& other) { return other->dataIndex_; }), cell);
        cellVisibilityChanged.Raise(cell);
    }
}

Ref<CellView> CellScroller::TakeUntypedCell(const Ref<CellView>& cellTemplate) {
    // Pooled cells that no longer exist are skipped, and a cell is reused only for the template it
    // was made from.
    const auto pooled =
        std::ranges::find_if(pool_, [&](const auto& cell) { return cell && cell->template_ == cellTemplate; });
    Ref<CellView> cell;
    if (pooled != pool_.end()) {
        cell = *pooled;
        pool_.erase(pooled);
    } else {
        cell = Instantiate(cellTemplate, Content()->Object());
        cell->template_ = cellTemplate;
    }
    cell->Object().SetActive(true);
    return cell;
}

void CellScroller::RecycleOutside(RowRange range) {
    std::erase_if(active_, [](const Ref<CellView>& cell) { return !cell; });
    // The search starts again after each cell, because a visibility handler may change the list.
    // The cell is already in the pool and inactive when the handler hears of it.
    while (true) {
        const auto outside =
            std::ranges::find_if(active_, [&](const auto& cell) { return !range.Contains(cell->dataIndex_); });
        if (outside == active_.end()) return;
        const Ref<CellView> cell = *outside;
        active_.erase(outside);
        pool_.push_back(cell);
        cell->shown_ = false;
        cell->Object().SetActive(false);
        cellVisibilityChanged.Raise(cell);
    }
}

} // namespace platform
