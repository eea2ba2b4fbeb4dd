/*
 * Holds the milestones of one progression in ascending order and ends a fill bar at the player's
 * value, measured over the cells in sight. The owner loads the milestones with UpdateProgresses,
 * passes in the visible cells and then asks for a redraw. FollowScroll works with the value last
 * read, while Refresh reads it anew. The end of the fill is found as a point in a cell, taken
 * through world space into the bar and turned into a fraction of its length.
 */
#include "_Core/Scripts/Screens/Progress/ProgressRoad.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserProgress.h"
#include "_Core/Scripts/UI/Helper/Elements.h"

#include <fmt/core.h>

namespace kessor {

void ProgressRoad::Describe(Fields& fields) {
    fields("stat", stat);
    fields("currentValueText", currentValueText);
    fields("fillBar", fillBar);
    fields("cursor", cursor);
    fields("focusButton", focusButton);
}

bool ProgressRoad::UpdateProgresses() {
    if (groupDetail) return false;
    if (stat == -1) throw platform::ArgumentError("Stat == -1");
    groupDetail = StatProgressAsset::Ins()->FindGroup(stat);
    if (!groupDetail) return false;
    // A linked group replaces the one found, so from here on the value is read from the stat of
    // that group, which may differ from the stat set on the owner.
    if (const auto* linked = groupDetail->LinkedGroup()) groupDetail = linked;
    for (const auto& milestone : groupDetail->progresses) progresses.push_back(milestone.get());
    // CurrentIndex searches by halves and needs this order.
    std::ranges::sort(progresses, {}, &ProgressDetail::requireValue);
    group = UserProgress::Ins()->FindGroup(groupDetail->id);
    return true;
}

void ProgressRoad::ReadCurrentValue() {
    if (groupDetail) currentValue = UserData::Stat(groupDetail->statId).AsInt();
}

// With milestones at 0, 10 and 20, a value of 15 finds 20 as the first above and gives index 1.
// The result is also 0 below the first milestone and for an empty road, so callers have to check
// the count.
int ProgressRoad::CurrentIndex() const {
    const auto ahead = std::ranges::upper_bound(progresses, currentValue, {}, &ProgressDetail::requireValue);
    return std::max(static_cast<int>(ahead - progresses.begin()) - 1, 0);
}

void ProgressRoad::Refresh() {
    ReadCurrentValue();
    UpdateFillBar();
    for (const auto& cell : visibleItems) cell->UpdateUI();
}

void ProgressRoad::FollowScroll() {
    if (!fillBar || visibleItems.empty()) return;
    const ProgressDetail& lowest = visibleItems.front()->Detail();
    float maxValue = 0;
    float maxHalfStepToNext = 0;
    for (const auto& cell : visibleItems) {
        const auto required = static_cast<float>(cell->RequireValue());
        if (required <= maxValue) continue;
        maxValue = required + cell->Detail().StepToNext();
        maxHalfStepToNext = cell->Detail().StepToNext() / 2;
    }

    const auto value = static_cast<float>(currentValue);
    // A cell stands for half a step on either side of its milestone. With the lowest at 20 and a
    // step of 10, the value is out of sight below 15.
    const bool before = value < static_cast<float>(lowest.requireValue) - lowest.StepToNext() / 2;
    const bool outOfSight = before || value > maxValue + maxHalfStepToNext;
    Elements::Show(focusButton, outOfSight);
    if (!outOfSight) return UpdateFillBar();
    Elements::Show(cursor, false);
    fillBar->SetFillAmount(before ? 0 : 1);
}

void ProgressRoad::UpdateFillBar() {
    if (!fillBar || visibleItems.empty()) return;
    const std::size_t last = visibleItems.size() - 1;
    // Stops at the last cell whose milestone is reached, or at the first cell when none is.
    std::size_t index = 0;
    while (index < last && visibleItems[index + 1]->RequireValue() <= currentValue) ++index;
    const UIStatProgress& from = *visibleItems[index];
    const auto delta = static_cast<float>(std::int64_t{currentValue} - from.RequireValue());
    // On the last cell both ends are the same cell, which keeps the index in range.
    const Vec2 offset = UpdateLocalPosition(delta, from, *visibleItems[std::min(index + 1, last)]);
    const Vec3 point = from.Object().ToWorld(Vec3(offset, 0));

    const int axis = FillAxis();
    fillBar->SetFillAmount(GetFillPos(Vec2(fillBar->Object().ToLocal(point))) / fillBar->Rectangle().Size()[axis]);
    Elements::SetText(currentValueText, std::to_string(currentValue));
    if (!cursor) return;
    Elements::Show(cursor, true);
    Vec3 position = cursor->Object().LocalPosition();
    // Moves along the fill axis alone and keeps the cursor's other coordinates.
    position[axis] = cursor->Object().Parent()->ToLocal(point)[axis];
    cursor->Object().SetLocalPosition(position);
}

int ProgressRoad::FillAxis() const {
    const platform::FillMethod method = fillBar->GetFillMethod();
    if (method == platform::FillMethod::Horizontal) return 0;
    if (method == platform::FillMethod::Vertical) return 1;
    throw platform::ArgumentError(fmt::format("Fill Method {} is not supported!!", platform::EnumName(method)));
}

bool ProgressRoad::FillsBackwards() const {
    return fillBar->GetFillOrigin() == (FillAxis() == 0 ? platform::FillOrigin::Right : platform::FillOrigin::Top);
}

// With a step of 10, a cell 100 long and the next one 200 long, a delta of 8 gives (5 * 100 + 3 *
// 200) / 10 = 110. A negative delta, for a value before the first cell, gives an offset backwards.
// A step of 0 returns early, as it would be divided by.
Vec2 ProgressRoad::UpdateLocalPosition(float delta, const UIStatProgress& from, const UIStatProgress& to) const {
    Vec2 offset(0);
    const float step = from.Detail().StepToNext();
    if (step == 0) return offset;
    // The first half of a step is drawn across its own cell, and the second across the next.
    const int axis = FillAxis();
    offset[axis] = (std::min(step / 2, delta) * from.Rectangle().Size()[axis] +
                    std::max(delta - step / 2, 0.0f) * to.Rectangle().Size()[axis]) /
                   step;
    return FillsBackwards() ? -offset : offset;
}

// Distance from the end where the fill begins. In a bar from -200 to 200, a point at 50 gives 250
// forwards and 150 backwards.
float ProgressRoad::GetFillPos(Vec2 local) const {
    const platform::Rect& area = fillBar->Rectangle().LocalRect();
    return (FillsBackwards() ? area.Max() - local : local - area.Min())[FillAxis()];
}

} // namespace kessor
