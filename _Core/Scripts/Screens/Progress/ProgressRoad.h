#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Screens/Progress/UIStatProgress.h"

namespace platform {
class ActionButton;
class Image;
} // namespace platform

namespace kessor {

class StatProgressGroupDetail;

/// What the two forms of the progress road share: the milestones, and the fill that lies over the cells in sight and
/// ends at the player's value. Its fields are stored as its owner's.
class ProgressRoad {
public:
    static constexpr float focusSeconds = 0.5f;

    UserStatId stat = -1;
    Ref<platform::Text> currentValueText;
    /// Filled horizontally or vertically.
    Ref<platform::Image> fillBar;
    Ref<RectTransform> cursor;
    /// Shown while the player's value is out of sight.
    Ref<platform::ActionButton> focusButton;

    /// Looks for the progression until it is found, and is true that one time. Raises ArgumentError without a stat.
    bool UpdateProgresses();
    int Count() const { return static_cast<int>(progresses.size()); }
    const ProgressDetail& Milestone(int index) const { return *progresses.at(index); }
    void Fill(UIStatProgress& cell, int index) const { cell.SetData(group, Milestone(index)); }

    void ReadCurrentValue();
    /// Of the last milestone that the value last read has reached, or 0.
    int CurrentIndex() const;

    /// The cells in sight, in the order of their milestones.
    void SetVisibleItems(std::vector<Ref<UIStatProgress>> cells) { visibleItems = std::move(cells); }
    /// Reads the value, and redraws the fill and the cells.
    void Refresh();
    /// Empties or fills the bar when the value is out of sight, and else ends it there.
    void FollowScroll();

    void Describe(Fields& fields);

private:
    void UpdateFillBar();
    int FillAxis() const;
    bool FillsBackwards() const;
    Vec2 UpdateLocalPosition(float delta, const UIStatProgress& from, const UIStatProgress& to) const;
    float GetFillPos(Vec2 local) const;

    std::shared_ptr<StatProgressGroup> group;
    const StatProgressGroupDetail* groupDetail = nullptr;
    std::vector<const ProgressDetail*> progresses;
    std::vector<Ref<UIStatProgress>> visibleItems;
    int currentValue = 0;
};

} // namespace kessor
