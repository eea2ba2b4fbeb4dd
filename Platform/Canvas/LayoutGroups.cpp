/*
 * Turns what children ask for into rectangles, for a single line and for a grid. Both collect
 * their children with LayoutChildren, add up sizes in Measure, and pass starts and sizes to
 * PlaceChild from ApplyLayout. A line settles one axis in each pass; the grid places on both axes
 * in the vertical pass, because how many cells fit can depend on either size. The setters only
 * store a value and call SetDirty, so they move nothing themselves.
 */
#include "Platform/Canvas/Layout.h"
#include "Platform/Core/Fields.h"
#include "Platform/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Needs a divisor above zero. 7 children in lines of 3 give (7 + 2) / 3 = 3 lines.
int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

} // namespace

void Padding::Describe(Fields& fields, std::string_view name) {
    // The sides go out as one vector and are copied back, so a value that fields writes into it
    // reaches the padding.
    Vec4 sides(left, top, right, bottom);
    fields(name, sides);
    *this = {sides[0], sides[1], sides[2], sides[3]};
}

void LayoutGroup::SetPadding(const Padding& padding) {
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetAlignment(ChildAlignment alignment) {
    alignment_ = alignment;
    SetDirty();
}

void LayoutGroup::Describe(Fields& fields) {
    LayoutController::Describe(fields);
    padding_.Describe(fields, "padding");
    fields("alignment", alignment_);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    children.reserve(Object().ChildCount());
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        if (!child.IsActive() || !child.Rectangle()) continue;
        const Ref<LayoutElement> element = child.Get<LayoutElement>();
        if (!element || !element->IsEnabled() || !element->IgnoresLayout()) children.push_back(child.Rectangle().Get());
    }
    return children;
}

float LayoutGroup::AlignmentOn(int axis) const {
    // Relies on the enum's order, three rows of three: BottomLeft is 6, so 6 % 3 = 0 is the left,
    // and 6 / 3 = 2 halves to 1, the bottom.
    const int index = static_cast<int>(alignment_);
    const int step = axis == 0 ? index % 3 : index / 3;
    return static_cast<float>(step) / 2;
}

// The required size leaves out the padding. In 100 units with 10 of padding at each end, centred
// content of 60 has 20 free and starts at 10 + 10 = 20. Content that is too large makes the free
// room negative, and when centred it overruns both ends equally.
float LayoutGroup::StartOffset(int axis, float requiredSize) const {
    const float free = Rectangle().Size()[axis] - padding_.Total(axis) - requiredSize;
    return padding_.Start(axis) + free * AlignmentOn(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float start, float size) {
    const Vec2 corner(0, 1);
    // Read before the anchors change, so that the size on the other axis is kept.
    Vec2 sizes = child.Size();
    sizes[axis] = size;
    if (child.AnchorMin() != corner || child.AnchorMax() != corner) child.SetAnchors(corner, corner);
    child.SetSizeDelta(sizes);
    Vec2 position = child.AnchoredPosition();
    // The start is an edge, but the position is the pivot's, and y grows upwards. A start of 10
    // and a size of 40 with a centred pivot give x = 30 or y = -30.
    position[axis] = axis == 0 ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

void LineLayout::SetSpacing(float spacing) {
    spacing_ = spacing;
    SetDirty();
}

// Sizes add up along the line, and the largest counts across it. Preferred sizes of 30 and 50,
// with a spacing of 10 and 10 of padding in all, give 100 along and 60 across.
LayoutSize LineLayout::Measure(int axis) {
    LayoutSize total{0, 0, 0};
    float gap = 0;
    for (const RectTransform* child : LayoutChildren()) {
        const LayoutSize size = MeasureChild(*child, axis);
        if (axis == mainAxis_) {
            total = {total.min + gap + size.min, total.preferred + gap + size.preferred,
                     total.flexible + size.flexible};
            gap = spacing_;
        } else {
            total = {std::max(total.min, size.min), std::max(total.preferred, size.preferred),
                     std::max(total.flexible, size.flexible)};
        }
    }
    const float padding = GetPadding().Total(axis);
    return {total.min + padding, total.preferred + padding, total.flexible};
}

void LineLayout::ApplyLayout(int axis) {
    std::vector<RectTransform*> children = LayoutChildren();
    if (reverse_) std::ranges::reverse(children);
    const float room = Rectangle().Size()[axis];
    const float padding = GetPadding().Total(axis);
    const auto placeInSlot = [&](RectTransform& child, const LayoutSize& wanted, float start, float slot) {
        // A child that is not controlled keeps its size and is only aligned within the slot.
        const float size = control_[axis] ? slot : wanted.preferred;
        PlaceChild(child, axis, start + (slot - size) * AlignmentOn(axis), size);
    };

    if (axis != mainAxis_) {
        for (RectTransform* child : children) {
            const LayoutSize size = MeasureChild(*child, axis);
            // A child without flexible weight stops at its preferred size, and its minimum holds
            // even where that overruns the room.
            const float slot = Clamp(room - padding, size.min, size.flexible > 0 ? room : size.preferred);
            placeInSlot(*child, size, StartOffset(axis, slot), slot);
        }
        return;
    }

    const LayoutSize total = Measure(axis);
    const float spare = std::max(0.0f, room - total.preferred);
    // Both totals include the same padding and gaps, which therefore cancel out. With totals of
    // 100 and 200 in a room of 150, growth is 0.5, and each slot lies halfway between the child's
    // minimum and preferred sizes.
    const float growth = InverseLerp(total.min, total.preferred, room);
    const float perWeight = total.flexible > 0 ? spare / total.flexible : 0;
    // Alignment matters only when room is left that no child takes up. The padding comes off the
    // total because StartOffset subtracts it again.
    float start =
        spare > 0 && total.flexible == 0 ? StartOffset(axis, total.preferred - padding) : GetPadding().Start(axis);
    for (RectTransform* child : children) {
        const LayoutSize size = MeasureChild(*child, axis);
        const float slot = Lerp(size.min, size.preferred, growth) + size.flexible * perWeight;
        placeInSlot(*child, size, start, slot);
        start += slot + spacing_;
    }
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing_);
    fields("reverse", reverse_);
    fields("controlWidth", control_[0]);
    fields("controlHeight", control_[1]);
    fields("expandWidth", expand_[0]);
    fields("expandHeight", expand_[1]);
}

LayoutSize LineLayout::MeasureChild(const RectTransform& child, int axis) const {
    const float own = child.Size()[axis];
    LayoutSize size{own, own, 0};
    if (control_[axis]) {
        size = Layout::Measure(child.Object(), axis);
    } else if (const Ref<SizeFitter> fitter = child.Object().Get<SizeFitter>();
               fitter && fitter->IsEnabled() && fitter->Fit(axis) != FitMode::Unconstrained) {
        // The child's own fitter has its turn after this group, so go by the size that it is about to take.
        const LayoutSize wanted = Layout::Measure(child.Object(), axis);
        size.min = size.preferred = fitter->Fit(axis) == FitMode::MinSize ? wanted.min : wanted.preferred;
    }
    // A weight of 3 stays 3, and 0 becomes 1. Where the group does not control the size, this
    // widens the slot but not the child.
    if (expand_[axis]) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

void GridLayout::SetCellSize(Vec2 size) {
    cellSize_ = size;
    SetDirty();
}

void GridLayout::SetConstraint(GridConstraint constraint, int count) {
    constraint_ = constraint;
    constraintCount_ = count;
    SetDirty();
}

LayoutSize GridLayout::Measure(int axis) {
    const int count = static_cast<int>(LayoutChildren().size());
    const int fixed = std::max(1, constraintCount_);
    const auto sizeOf = [&](int cells) { return Span(axis, cells) + GetPadding().Total(axis); };
    if (constraint_ == GridConstraint::Flexible && axis == 0) {
        // The preferred width aims at a square: 10 children ask for 4 columns, since the root of
        // 10 is rounded up.
        return {sizeOf(1), sizeOf(static_cast<int>(std::ceil(std::sqrt(count))))};
    }
    const bool fixedHere =
        constraint_ == (axis == 0 ? GridConstraint::FixedColumnCount : GridConstraint::FixedRowCount);
    // A flexible grid's height follows from the columns that fit its width, so the width must be
    // final by now. Either choice is at least 1, which the division needs.
    const int across = constraint_ == GridConstraint::Flexible ? CellsThatFit(0) : fixed;
    const float size = sizeOf(fixedHere ? fixed : DivideRoundingUp(count, across));
    return {size, size};
}

void GridLayout::ApplyLayout(int axis) {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    // An empty group must leave here, as the clamp below needs a count of at least 1.
    if (axis == 0 || count == 0) {
        for (RectTransform* child : children) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }

    const int along = startAxis_ == GridAxis::Horizontal ? 0 : 1;
    const int perLine = Clamp(CellsPerLine(count), 1, count);
    // Lines that do not fit run over the far edge, whatever the alignment.
    const int room = constraint_ == GridConstraint::Flexible ? CellsThatFit(1 - along) : count;
    const int lines = std::min(DivideRoundingUp(count, perLine), room);
    const int corner = static_cast<int>(startCorner_);
    const auto place = [&](RectTransform& child, int onAxis, int cell, int cells) {
        // An odd corner is on the right, and 2 or more is at the bottom. Counted from the far
        // side, cell 0 of 4 lies 3 steps in.
        const bool fromFarSide = (onAxis == 0 ? corner % 2 : corner / 2) == 1;
        const auto steps = static_cast<float>(fromFarSide ? cells - 1 - cell : cell);
        const float start = StartOffset(onAxis, Span(onAxis, cells)) + (cellSize_ + spacing_)[onAxis] * steps;
        PlaceChild(child, onAxis, start, cellSize_[onAxis]);
    };
    for (int i = 0; i < count; ++i) {
        const int line = i / perLine;
        place(*children[i], along, i % perLine, AlignedLength(std::min(perLine, count - line * perLine), perLine));
        place(*children[i], 1 - along, line, lines);
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize_);
    fields("spacing", spacing_);
    fields("startCorner", startCorner_);
    fields("startAxis", startAxis_);
    fields("constraint", constraint_);
    fields("constraintCount", constraintCount_);
}

int GridLayout::CellsPerLine(int childCount) const {
    const bool horizontal = startAxis_ == GridAxis::Horizontal;
    if (constraint_ == GridConstraint::Flexible) return CellsThatFit(horizontal ? 0 : 1);
    const int fixed = std::max(1, constraintCount_);
    // The fixed count is the line's own length if it counts cells along the line. Otherwise it is
    // the number of lines: 7 children in 2 fixed rows, filled horizontally, make lines of 4.
    return horizontal == (constraint_ == GridConstraint::FixedColumnCount) ? fixed
                                                                           : DivideRoundingUp(childCount, fixed);
}

int GridLayout::CellsThatFit(int axis) const {
    constexpr float unlimited = 1e6f;
    const float step = cellSize_[axis] + spacing_[axis];
    // The last cell needs no gap after it, so one spacing is added to the room: with cells of 100
    // and gaps of 10, 320 holds 330 / 110 = 3. The small extra keeps rounding from losing a cell
    // that fits exactly.
    const float room = Rectangle().Size()[axis] - GetPadding().Total(axis) + spacing_[axis] + 0.001f;
    // Clamped before the cast, to stay within int's range. Room for less than one cell still
    // counts as one.
    return static_cast<int>(step > 0 ? Clamp(room / step, 1.0f, unlimited) : unlimited);
}

float GridLayout::Span(int axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (cellSize_[axis] + spacing_[axis]) - spacing_[axis] : 0;
}

} // namespace platform
