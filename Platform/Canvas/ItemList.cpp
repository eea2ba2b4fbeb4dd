/*
 * Shows the rows in sight of a long list with a small set of views that are used again as rows
 * leave and enter. Row positions and sizes come from RecyclingView; this code binds views to row
 * indexes. Resetting, appending and scrolling lead to ShowVisibleRows, which recycles views out of
 * range and fills gaps until none is left. Each view is owned by views_ and, between steps, listed
 * in either visible_ or spare_. visible_ must stay sorted by item index.
 */
#include "Platform/Canvas/ItemList.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/Template.h"

#include <algorithm>

namespace platform {

void ItemListParams::Describe(Fields& fields) {
    RecyclingParams::Describe(fields);
    fields("itemTemplate", itemTemplate);
    fields("defaultItemSize", defaultItemSize);
}

void ItemListBase::ResetItems(int count) {
    ClearRows();
    // Set before the rows are added, so that the pass in AppendItems fills even those views whose
    // index is still in sight.
    refillDue_ = true;
    AppendItems(count);
}

void ItemListBase::AppendItems(int count) {
    Initialize();
    for (int i = 0; i < count; ++i) AppendRow(BaseParams().defaultItemSize);
    FitContent();
    ShowVisibleRows();
}

void ItemListBase::JumpTo(int index, float viewportOffset, float itemPivot) {
    MoveTo({index, viewportOffset, itemPivot}, 0, Ease::Linear, {});
}

bool ItemListBase::SmoothScrollTo(int index, float seconds, float viewportOffset, float itemPivot, Progress progress,
                                  bool replaceRunning) {
    if (IsScrollAnimating() && !replaceRunning) return false;
    MoveTo({index, viewportOffset, itemPivot}, seconds, Ease::InOutSine, std::move(progress));
    return true;
}

ItemView* ItemListBase::UntypedViewOf(int index) const {
    const auto found = std::ranges::find(visible_, index, &ItemView::itemIndex_);
    return found == visible_.end() ? nullptr : *found;
}

void ItemListBase::InitView(ItemView& view, int index) {
    view.root_ = Instantiate(BaseParams().itemTemplate, Content()->Object());
    // The template may be inactive, so its copy is switched on here. CollectViews comes last
    // because it looks up parts under the root.
    view.root_->SetActive(true);
    view.itemIndex_ = index;
    view.CollectViews();
}

void ItemListBase::Initialize() {
    // The first frame and the first reset both come here; whichever is earlier does the work.
    if (std::exchange(initialized_, true)) return;
    ItemListParams& params = BaseParams();
    if (params.defaultItemSize <= 0) params.defaultItemSize = params.itemTemplate->Rectangle()->Size()[Axis()];
    // A template that lies inside the list would otherwise show up as a stray row.
    if (params.itemTemplate && params.itemTemplate->IsWithin(Object())) params.itemTemplate->SetActive(false);
    FitContent();
}

void ItemListBase::ShowVisibleRows() {
    // Filling a view may change the list. The loop below then sees that, so it is never entered twice.
    if (std::exchange(showing_, true)) return;
    Guarded([this] {
        while (true) {
            // An empty range holds no index, so every view goes to the spares and is filled again
            // when shown.
            if (std::exchange(refillDue_, false)) RecycleOutside({});
            // Asked again on each round, because filling a view can add rows, and a size pass can
            // change how many fit.
            const RowRange range = VisibleRows();
            RecycleOutside(range);
            int missing = range.first;
            // Finds the first gap in one walk, thanks to the sorted order. With a range from 3 to
            // 7 and items 3, 4 and 6 visible, missing goes 3, 4, 5 and stays there, so row 5 is
            // shown next.
            for (const ItemView* view : visible_) missing += view->itemIndex_ == missing;
            if (missing >= range.end) break;
            Show(missing);
            // While a refill is due, the request stays set and waits, since the present views are
            // about to be filled anew.
            if (!refillDue_ && std::exchange(sizePassDue_, false)) RunSizePass();
        }
    });
    // Done after the loop, so that a view recycled and used again in one pass is never switched
    // off in between.
    for (ItemView* view : spare_) view->root_->SetActive(false);
    showing_ = false;
}

void ItemListBase::RecycleOutside(RowRange range) {
    // From the end, so that after a reset each view gets back the item that it had.
    for (auto at = visible_.end(); at != visible_.begin();) {
        if (range.Contains((*--at)->itemIndex_)) continue;
        spare_.push_back(*at);
        // erase returns the place after the removed view, so the next step back reaches the one
        // before it.
        at = visible_.erase(at);
    }
}

void ItemListBase::Show(int index) {
    // A view is made when no spare is left. The raw pointers in the other lists stay good as
    // views_ grows, because only the owning pointers move.
    if (spare_.empty()) spare_.push_back(views_.emplace_back(CreateUntypedView(index)).get());
    ItemView* view = spare_.back();
    spare_.pop_back();
    view->itemIndex_ = index;
    visible_.insert(std::ranges::lower_bound(visible_, index, {}, &ItemView::itemIndex_), view);
    PlaceRow(view->Rectangle(), index);
    view->root_->SetActive(true);
    // Filled last, when the view is placed, active and in visible_, so UpdateView can already find
    // it through ViewOf.
    Guarded([&] { UpdateUntypedView(*view); });
}

void ItemListBase::RunSizePass() {
    // Views may set sizes here, so all of them come before the rebuild, and the rebuild before the
    // sizes are read.
    for (ItemView* view : visible_) view->BeforeLayout();
    Layout::RebuildChanged();
    for (ItemView* view : visible_) {
        const float growth = view->Rectangle().Size()[Axis()] - RowSize(view->itemIndex_);
        SetRowSize(view->itemIndex_, view->Rectangle().Size()[Axis()]);
        // A row that comes in at the start grows away from the ones that the player is looking at.
        if (view == visible_.front() && visible_.size() > 1 && ScrollOffset() > 0) ShiftOffset(growth);
    }
    FitContent();
    // A new size moves the rows after it, so all visible ones are placed again.
    for (ItemView* view : visible_) PlaceRow(view->Rectangle(), view->itemIndex_);
}

} // namespace platform
