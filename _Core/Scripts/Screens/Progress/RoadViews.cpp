/*
 * Puts the milestone road on screen in two forms, one on an item list and one on a cell scroller.
 * Both fill their cells from a ProgressRoad and hand it the cells in sight, over which it draws
 * the fill bar. The road has to be loaded before items are counted, and the cells collected before
 * the fill is drawn. Loading is tried on the first frame and again on later enabling until the
 * progression is found.
 */
#include "_Core/Scripts/Screens/Progress/RoadViews.h"

#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/Definitions/StatProgressAsset.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

namespace kessor {
namespace {

Ref<UIStatProgress> TemplateOf(const ProgressDetail& milestone, const Ref<UIStatProgress>& defaultTemplate) {
    return milestone.customTemplate ? milestone.customTemplate->Get<UIStatProgress>() : defaultTemplate;
}

// Serves both views, which share the names road and FocusCurrent. The button starts hidden, and
// FollowScroll shows it once the value is out of sight.
void WireFocusButton(auto& view) {
    if (!view.road.focusButton) return;
    Elements::Show(view.road.focusButton, false);
    view.road.focusButton->onClick.Add(&view, [&view] { view.FocusCurrent(ProgressRoad::focusSeconds); });
}

} // namespace

// A row is reused for different milestones, so it keeps one cell per template and creates one when
// a template first comes up. The cell shown before is hidden if the template changed.
void ProgressDetailViewHolder::SetData(const ProgressRoad& road, const Ref<UIStatProgress>& defaultTemplate) {
    const ProgressDetail& milestone = road.Milestone(ItemIndex());
    const Ref<UIStatProgress> original = TemplateOf(milestone, defaultTemplate);
    Ref<UIStatProgress>& cell = progressNodes[original.Get()];
    if (!cell) cell = Instantiate(original, Container);
    if (node_ != cell) Elements::Show(node_, false);
    node_ = cell;
    Elements::Show(node_, true);
    road.Fill(*node_, ItemIndex());
    // The insert succeeds once per milestone id. The set is shared by all rows, so a milestone
    // that returns in another row does not animate again.
    if (animateds->insert(milestone.id).second) node_->PlayShowAnimation();
    // Kept for BeforeLayout, which gives the row the size of its cell.
    SizeDelta = node_->Rectangle().Size();
}

void UIUserProgressorList::Describe(Fields& fields) {
    ItemList::Describe(fields);
    road.Describe(fields);
    fields("statProgress", statProgress);
    fields("focusInset", focusInset);
}

void UIUserProgressorList::WhenCreated() {
    ItemList::WhenCreated();
    // A default cell that is an object of the scene would show up beside its copies.
    if (statProgress && !statProgress->Object().IsTemplate()) Elements::Show(statProgress, false);
    WireFocusButton(*this);
}

void UIUserProgressorList::FirstFrame() {
    ItemList::FirstFrame();
    road.UpdateProgresses();
    // Resets whatever UpdateProgresses returned, because WhenEnabled may have loaded the road
    // before the list was initialized.
    ResetItems(road.Count());
    FocusCurrent(0);
}

void UIUserProgressorList::WhenEnabled() {
    ItemList::WhenEnabled();
    const bool found = road.UpdateProgresses();
    if (!IsInitialized()) return;
    if (found) ResetItems(road.Count());
    CollectVisibleItems();
    // Reads the value, which FocusCurrent needs to find the current milestone.
    road.Refresh();
    FocusCurrent(0);
}

void UIUserProgressorList::UpdateView(ProgressDetailViewHolder& view) {
    view.SetData(road, statProgress);
    // Rows can differ in size with their templates, so a new cell calls for a new measurement.
    RequestSizePass();
}

void UIUserProgressorList::WhenScrolled() {
    ItemList::WhenScrolled();
    OnVisibleItemsChanged();
}

void UIUserProgressorList::OnVisibleItemsChanged() {
    if (!road.fillBar) return;
    road.ReadCurrentValue();
    CollectVisibleItems();
    road.FollowScroll();
}

// Goes through the rows in view order, as the road takes the first cell for the lowest milestone.
// Rows without a cell are left out.
void UIUserProgressorList::CollectVisibleItems() {
    std::vector<Ref<UIStatProgress>> cells;
    for (int i = 0; i < VisibleCount(); ++i) {
        if (const auto& cell = VisibleView(i).UIProgressNode()) cells.push_back(cell);
    }
    road.SetVisibleItems(std::move(cells));
}

void UIUserProgressorList::FocusCurrent(float duration) {
    if (ItemCount() > 0) SmoothScrollTo(road.CurrentIndex(), duration, 0.5f, focusInset);
}

void UIUserProgressorScroller::Describe(Fields& fields) {
    CellScroller::Describe(fields);
    road.Describe(fields);
    fields("defaultPrefab", defaultPrefab);
}

void UIUserProgressorScroller::WhenCreated() {
    CellScroller::WhenCreated();
    WireFocusButton(*this);
}

void UIUserProgressorScroller::FirstFrame() {
    CellScroller::FirstFrame();
    hasStarted_ = true;
    SetSource(this);
    // Source and handler are in place before Load, whose reload asks for cells.
    cellVisibilityChanged.Add(this, &UIUserProgressorScroller::OnCellVisibilityChanged);
    Load();
}

void UIUserProgressorScroller::WhenEnabled() {
    CellScroller::WhenEnabled();
    // On the first enabling the source is not set yet, and FirstFrame does the loading.
    if (!hasStarted_) return;
    Load();
    road.Refresh();
    FocusCurrent(0);
}

void UIUserProgressorScroller::Load() {
    if (!road.UpdateProgresses()) return;
    road.ReadCurrentValue();
    ReloadData(0);
    FocusCurrent(0);
}

// Measured on the template, so no cell has to exist for it.
float UIUserProgressorScroller::CellSize(int dataIndex) {
    return TemplateOf(road.Milestone(dataIndex), defaultPrefab)->Rectangle().Size()[Axis()];
}

Ref<platform::CellView> UIUserProgressorScroller::CellAt(int dataIndex) {
    const Ref<UIStatProgress> cell = TakeCell(TemplateOf(road.Milestone(dataIndex), defaultPrefab));
    road.Fill(*cell, dataIndex);
    return cell;
}

void UIUserProgressorScroller::FocusCurrent(float duration) {
    if (road.Count() > 0) JumpToDataIndex(road.CurrentIndex(), 0.5f, 0.5f, true, platform::Ease::OutSine, duration);
}

void UIUserProgressorScroller::WhenScrolled() {
    CellScroller::WhenScrolled();
    // An update already waiting for the next frame will follow the scroll as well.
    if (!willUpdateFillBarCorountine) road.FollowScroll();
}

void UIUserProgressorScroller::OnCellVisibilityChanged(const Ref<platform::CellView>& cell) {
    UpdateVisibleViews();
    // Several cells that change before the next frame lead to one redraw, since the flag stays up
    // until the callback runs.
    if (!std::exchange(willUpdateFillBarCorountine, true)) {
        CallAfter(NextFrame(), this, [this] {
            willUpdateFillBarCorountine = false;
            road.FollowScroll();
        });
    }
    const auto milestone = cell.As<UIStatProgress>();
    // This set belongs to the one scroller, unlike the set that the list rows share.
    if (cell->IsShown() && animateds.insert(milestone->Detail().id).second) milestone->PlayShowAnimation();
}

void UIUserProgressorScroller::UpdateVisibleViews() {
    std::vector<Ref<UIStatProgress>> cells;
    for (const auto& cell : ActiveCells()) cells.push_back(cell.As<UIStatProgress>());
    road.SetVisibleItems(std::move(cells));
}

} // namespace kessor
