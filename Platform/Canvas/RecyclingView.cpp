/*
 * Keeps a list's row lengths in a Fenwick tree, and converts between scroll offsets, rows and row
 * rectangles for a view that gives objects only to rows in sight. Jumps and animated moves both
 * end in PutAt, which clamps the offset, shifts the content and then has the derived class show
 * the rows there. An animation keeps its target as a row rather than an offset, so each step of
 * Glide measures it afresh. FitContent has to follow a change of rows, because the clamping reads
 * the content's size.
 */
#include "Platform/Canvas/RecyclingView.h"

#include "Platform/Core/Fields.h"

#include <algorithm>
#include <bit>

namespace platform {

// sums_[i] holds the rows from (i & (i + 1)) to i.

void RowLengths::Clear() {
    lengths_.clear();
    sums_.clear();
}

void RowLengths::Append(float length) {
    const int row = Count();
    // Row 3 stores rows 0 to 3, as 3 & 4 is 0; row 4 stores only itself.
    sums_.push_back(Start(row) - Start(row & (row + 1)) + length);
    lengths_.push_back(length);
}

void RowLengths::SetLength(int row, float length) {
    const double growth = static_cast<double>(length) - std::exchange(lengths_.at(row), length);
    // Visits just the sums that include this row: with 8 rows, row 4 updates 4, 5 and 7.
    for (int i = row; i < Count(); i |= i + 1) sums_[i] += growth;
}

double RowLengths::Start(int row) const {
    double sum = 0;
    // Dropping the lowest set bit jumps to the preceding block: Start(6) adds sums_[5], rows 4 and
    // 5, then sums_[3], rows 0 to 3.
    for (int i = row; i > 0; i &= i - 1) sum += sums_[i - 1];
    return sum;
}

// Descends the tree by halving steps, which relies on no length being negative. A distance on a
// boundary belongs to the later row: with lengths 10, 10, 10, distance 10 gives row 1 and 25 gives
// row 2. A negative distance or an empty list gives 0.
int RowLengths::RowAt(double distance) const {
    std::size_t row = 0;
    for (std::size_t step = std::bit_floor(sums_.size()); step > 0; step /= 2) {
        if (row + step > sums_.size() || sums_[row + step - 1] > distance) continue;
        row += step;
        distance -= sums_[row - 1];
    }
    return static_cast<int>(row);
}

void RecyclingParams::Describe(Fields& fields) {
    fields("spacing", spacing);
    padding.Describe(fields, "padding");
    fields("dragEnabled", dragEnabled);
    fields("scrollEnabled", scrollEnabled);
}

float RecyclingView::ScrollOffset() const {
    const Vec2 position = Content()->AnchoredPosition();
    return Axis() == 0 ? -position.x : position.y;
}

void RecyclingView::SetScrollOffset(float offset) {
    animation_.reset();
    PutAt(offset);
}

void RecyclingView::OnBeginDrag(const PointerEvent& event) {
    // With dragging off, a running animation is left to go on.
    if (!Settings().dragEnabled) return;
    animation_.reset();
    ScrollView::OnBeginDrag(event);
}

void RecyclingView::OnScroll(const PointerEvent& event) {
    if (!Settings().scrollEnabled) return;
    animation_.reset();
    ScrollView::OnScroll(event);
}

void RecyclingView::FitContent() {
    // Each stored length includes the spacing after its row, so the last one is taken off: three
    // rows of 100 spaced by 10 take 320, not 330.
    const double rows = RowCount() > 0 ? lengths_.Start(RowCount()) - Settings().spacing : 0;
    Vec2 size(0);
    size[Axis()] = static_cast<float>(rows) + Settings().padding.Total(Axis());
    RectTransform& content = *Content();
    content.SetAnchors(Axis() == 0 ? Vec2(0, 0) : Vec2(0, 1), Axis() == 0 ? Vec2(0, 1) : Vec2(1, 1));
    content.SetPivot({0, 1});
    const bool shrinks = size[Axis()] < content.SizeDelta()[Axis()];
    content.SetSizeDelta(size);
    const float last = std::max(0.0f, size[Axis()] - Viewport().Size()[Axis()]);
    // Only a shrinking content pulls the offset back, so a drag beyond the end is otherwise left
    // alone.
    if (shrinks && ScrollOffset() > last) ShiftOffset(last - ScrollOffset());
}

RecyclingView::RowRange RecyclingView::VisibleRows() const {
    const double start = static_cast<double>(ScrollOffset()) - Settings().padding.Start(Axis());
    // The small reduction keeps out a row that begins exactly at the viewport's end.
    const double end = start + Viewport().Size()[Axis()] - 0.01;
    // Adding the spacing skips a first row of which only the spacing after it is in sight.
    return {lengths_.RowAt(start + Settings().spacing), std::min(lengths_.RowAt(end) + 1, RowCount())};
}

void RecyclingView::PlaceRow(RectTransform& rectangle, int row) const {
    const Padding& padding = Settings().padding;
    const float start = RowStart(row);
    const float size = RowSize(row);
    const Vec2 pivot = rectangle.Pivot();
    if (Axis() == 0) {
        rectangle.SetAnchors({0, 0}, {0, 1});
        rectangle.SetSizeDelta({size, -padding.Total(1)});
        rectangle.SetAnchoredPosition({start + size * pivot.x, padding.bottom - padding.Total(1) * pivot.y});
    } else {
        rectangle.SetAnchors({0, 1}, {1, 1});
        rectangle.SetSizeDelta({-padding.Total(0), size});
        rectangle.SetAnchoredPosition({padding.left - padding.Total(0) * pivot.x, -start - size * (1 - pivot.y)});
    }
}

void RecyclingView::ShiftOffset(float distance) {
    ShiftContent(Axis() == 0 ? Vec2(-distance, 0) : Vec2(0, distance));
}

void RecyclingView::MoveTo(const Aim& aim, float seconds, Ease ease, Progress progress) {
    Layout::RebuildChanged();
    animation_.reset();
    if (seconds > 0) {
        animation_ = Animation{aim, ScrollOffset(), seconds, ease, std::move(progress)};
        return;
    }
    // Twice, since rows may find their real sizes only when they are shown.
    for (int pass = 0; pass < 2; ++pass) PutAt(OffsetFor(aim));
    if (progress) progress(1);
}

void RecyclingView::Glide(float seconds) {
    if (!animation_) {
        ScrollView::Glide(seconds);
        return;
    }
    animation_->elapsed += seconds;
    // A copy: filling rows and reporting progress may both start another animation.
    const Animation now = *animation_;
    const float t = Clamp01(now.elapsed / now.seconds);
    if (t == 1) {
        // Lands through the immediate path, which ends the animation and reports exactly 1.
        MoveTo(now.aim, 0, now.ease, now.progress);
        return;
    }
    const float covered = Eased(now.ease, t);
    PutAt(LerpUnclamped(now.from, OffsetFor(now.aim), covered));
    // An animation that the callback has just started has no elapsed time yet, so a false result
    // does not cancel it.
    if (now.progress && !now.progress(covered) && animation_ && animation_->elapsed > 0) animation_.reset();
}

float RecyclingView::RowStart(int row) const {
    return static_cast<float>(lengths_.Start(row) + Settings().padding.Start(Axis()));
}

float RecyclingView::OffsetFor(const Aim& aim) const {
    if (RowCount() == 0) return 0;
    const int row = Clamp(aim.row, 0, RowCount() - 1);
    const float margin = aim.withSpacing ? Settings().spacing : 0;
    const float view = Viewport().Size()[Axis()];
    // A row of 100 starting at 220, centred in a view of 300, has its point at 270 and so needs
    // offset 120.
    const float point = RowStart(row) - margin + (RowSize(row) + 2 * margin) * aim.rowPivot;
    return std::max(0.0f, std::min(point - view * aim.viewportOffset, Content()->Size()[Axis()] - view));
}

void RecyclingView::PutAt(float offset) {
    // The maximum is taken last, so content shorter than the viewport stays at 0.
    offset = std::max(0.0f, std::min(offset, Content()->Size()[Axis()] - Viewport().Size()[Axis()]));
    StopMovement();
    ShiftOffset(offset - ScrollOffset());
    ShowVisibleRows();
}

} // namespace platform
