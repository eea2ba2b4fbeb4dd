#pragma once

#include "Platform/Animation/Ease.h"
#include "Platform/Canvas/Layout.h"
#include "Platform/Canvas/ScrollView.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {

/// The lengths of a list's rows, kept as a tree of partial sums: changing one, finding where one starts and finding
/// the one at a distance each take a few steps, however many there are.
class RowLengths {
public:
    int Count() const { return static_cast<int>(lengths_.size()); }
    void Clear();
    void Append(float length);
    float Length(int row) const { return lengths_.at(row); }
    void SetLength(int row, float length);
    /// The sum of the rows before this one, which may be Count.
    double Start(int row) const;
    /// Count when the distance lies beyond the last row.
    int RowAt(double distance) const;

private:
    std::vector<float> lengths_;
    std::vector<double> sums_;
};

/// How a recycling list spaces its rows and takes input. The switches may be set at any time.
struct RecyclingParams {
    float spacing = 0;
    Padding padding;
    bool dragEnabled = true;
    /// The wheel.
    bool scrollEnabled = true;

    void Describe(Fields& fields);
};

/// The common ground of the two recycling lists: a scroll view of rows, of which only those in sight have objects.
/// Rows run downwards, or rightwards when it scrolls only horizontally, and are stretched across the other axis.
class RecyclingView : public ScrollView {
public:
    /// Gets the share of the way that the rows have moved, from 0 to exactly 1, and returns whether to go on.
    using Progress = std::function<bool(float)>;

    /// How far the viewport's start is from the content's.
    float ScrollOffset() const;
    /// Clamped to the content. It ends any gliding.
    void SetScrollOffset(float offset);
    bool IsScrollAnimating() const { return animation_.has_value(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    /// A point of a row that is to lie on a point of the viewport; both run from 0 at the start to 1 at the end.
    struct Aim {
        int row = 0;
        float viewportOffset = 0;
        float rowPivot = 0;
        /// Counts the spacing before and after the row as part of it.
        bool withSpacing = false;
    };

    /// The rows from `first` up to but not including `end`.
    struct RowRange {
        int first = 0;
        int end = 0;

        bool Contains(int row) const { return row >= first && row < end; }
        bool operator==(const RowRange&) const = default;
    };

    virtual const RecyclingParams& Settings() const = 0;
    /// Gives objects to the rows in sight, and takes them from the others.
    virtual void ShowVisibleRows() = 0;

    int Axis() const { return Horizontal() && !Vertical() ? 0 : 1; }
    int RowCount() const { return lengths_.Count(); }
    void ClearRows() { lengths_.Clear(); }
    void AppendRow(float size) { lengths_.Append(size + Settings().spacing); }
    void SetRowSize(int row, float size) { lengths_.SetLength(row, size + Settings().spacing); }
    float RowSize(int row) const { return lengths_.Length(row) - Settings().spacing; }
    /// Call it after changing the rows.
    void FitContent();
    RowRange VisibleRows() const;
    void PlaceRow(RectTransform& rectangle, int row) const;
    /// Moves the content without disturbing a drag or a glide.
    void ShiftOffset(float distance);

    /// Replaces a running animation. Without a duration it is there, and has reported 1, before it returns.
    void MoveTo(const Aim& aim, float seconds, Ease ease, Progress progress);

    void Glide(float seconds) override;
    void WhenScrolled() override { ShowVisibleRows(); }

private:
    struct Animation {
        Aim aim;
        float from;
        float seconds;
        Ease ease;
        Progress progress;
        float elapsed = 0;
    };

    float RowStart(int row) const;
    float OffsetFor(const Aim& aim) const;
    void PutAt(float offset);

    RowLengths lengths_;
    std::optional<Animation> animation_;
};

} // namespace platform
