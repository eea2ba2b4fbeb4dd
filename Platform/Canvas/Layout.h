#pragma once

#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/RectTransform.h"

#include <vector>

// Throughout, axis 0 is horizontal and axis 1 vertical.
namespace platform {

/// What an object asks for along one axis. A negative value means no opinion.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    /// Its weight when spare room is shared out.
    float flexible = -1;
};

/// A component with a say in its object's size. For each value the highest priority wins, and then the largest.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// Heights are asked for after the widths have been set.
    virtual LayoutSize Measure(int axis) = 0;
    virtual int LayoutPriority() const { return 0; }
};

/// Layout runs once a frame, before drawing, and only where something has changed.
namespace Layout {

void MarkForRebuild(const SceneObject& object);
/// Lays out an active object and everything below it at once.
void RebuildNow(const SceneObject& object);
/// Does at once what is marked.
void RebuildChanged();
bool IsRebuilding();

/// What the object's components ask for together; nothing in it is negative.
LayoutSize Measure(const SceneObject& object, int axis);

} // namespace Layout

/// A component that sets rectangles in the layout's two passes. It marks itself when it is enabled, disabled, resized
/// or moved to another parent.
class LayoutController : public Component {
public:
    /// The horizontal pass runs over the whole tree, parents first, and then the vertical one.
    virtual void ApplyLayout(int axis) = 0;

protected:
    virtual void SetDirty();
    void WhenEnabled() override { SetDirty(); }
    void WhenDisabled() override { SetDirty(); }
    void WhenRectChanged() override { SetDirty(); }
    void WhenParentChanged() override { SetDirty(); }
};

/// Overrides what its object asks of a layout group, or keeps the object out of the group.
class LayoutElement final : public Component, public LayoutSource {
public:
    bool IgnoresLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);
    void SetMinSize(int axis, float size);
    void SetPreferredSize(int axis, float size);
    void SetFlexibleSize(int axis, float weight);

    LayoutSize Measure(int axis) override { return sizes_[axis]; }
    int LayoutPriority() const override { return 1; }
    /// "ignoreLayout", and "minWidth", "preferredWidth", "flexibleWidth" and the same for the height.
    void Describe(Fields& fields) override;

private:
    void WhenEnabled() override { Mark(); }
    void WhenDisabled() override { Mark(); }
    void WhenRectChanged() override { Mark(); }
    void Mark() { Layout::MarkForRebuild(Object()); }

    LayoutSize sizes_[2];
    bool ignoreLayout_ = false;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };
ENUM_NAMES(FitMode, Unconstrained, MinSize, PreferredSize)

/// Sizes its own rectangle to what the object's text, image or layout group asks for.
class SizeFitter : public LayoutController {
public:
    FitMode Fit(int axis) const { return fit_[axis]; }
    void SetFit(int axis, FitMode mode);

    void ApplyLayout(int axis) override;
    /// "horizontalFit" and "verticalFit".
    void Describe(Fields& fields) override;

private:
    FitMode fit_[2] = {};
};

/// In data, [left, top, right, bottom].
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float Start(int axis) const { return axis == 0 ? left : top; }
    float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
    /// Lists the four as one field.
    void Describe(Fields& fields, std::string_view name);
};

enum class ChildAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(ChildAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// Places its object's active children. Distances run from the upper left corner, rightwards and downwards.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& padding);
    void SetAlignment(ChildAlignment alignment);

    /// "padding" and "alignment".
    void Describe(Fields& fields) override;

protected:
    /// The active children that take part in layout.
    std::vector<RectTransform*> LayoutChildren() const;
    /// 0 for the left or the top, up to 1 for the right or the bottom.
    float AlignmentOn(int axis) const;
    /// Where content of that size starts: the padding and the alignment's share of the free room.
    float StartOffset(int axis, float requiredSize) const;
    /// Anchors the child to the upper left corner, and gives it that start and size along the axis.
    static void PlaceChild(RectTransform& child, int axis, float start, float size);

    void WhenChildrenChanged() override { SetDirty(); }

private:
    Padding padding_;
    ChildAlignment alignment_ = ChildAlignment::TopLeft;
};

/// Lines the children up along one axis. They keep their own sizes unless the group is told to control them.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);

    LayoutSize Measure(int axis) override;
    void ApplyLayout(int axis) override;
    /// "spacing", "reverse", "controlWidth", "controlHeight", "expandWidth" and "expandHeight".
    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(int mainAxis) : mainAxis_(mainAxis) {}

private:
    LayoutSize MeasureChild(const RectTransform& child, int axis) const;

    int mainAxis_;
    float spacing_ = 0;
    bool reverse_ = false;
    bool control_[2] = {};
    bool expand_[2] = {};
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
ENUM_NAMES(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
enum class GridAxis { Horizontal, Vertical };
ENUM_NAMES(GridAxis, Horizontal, Vertical)
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
ENUM_NAMES(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

/// Puts the children into cells of one size: the horizontal pass sizes them, and the vertical one places them.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return spacing_; }
    void SetConstraint(GridConstraint constraint, int count);

    LayoutSize Measure(int axis) override;
    void ApplyLayout(int axis) override;
    /// "cellSize", "spacing", "startCorner", "startAxis", "constraint" and "constraintCount".
    void Describe(Fields& fields) override;

protected:
    /// How many cells a line is aligned by, given how many it holds and how many the longest holds. The plain grid
    /// keeps a partial last line in step with the others.
    virtual int AlignedLength(int /*cellsInLine*/, int longestLine) const { return longestLine; }

private:
    int CellsPerLine(int childCount) const;
    int CellsThatFit(int axis) const;
    float Span(int axis, int cells) const;

    Vec2 cellSize_{100};
    Vec2 spacing_{0};
    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace platform
