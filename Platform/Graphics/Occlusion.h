#pragma once

#include "Platform/Core/Math.h"

#include <optional>
#include <vector>

namespace platform {

/// Finds what opaque rectangles in front hide, for a list of pieces that is walked from the front back. A piece that
/// lies wholly within such a rectangle is left out; an upright rectangle that one covers a good share of keeps only
/// the parts around it. Each piece then hides, in turn, what lies behind its own opaque rectangle. All is in pixels.
class Occlusion {
public:
    /// What is left of a piece: all of it, or a rectangle of it.
    struct Kept {
        int piece = 0;
        std::optional<Rect> part;
    };

    void Clear();
    /// The next piece back. `isRectangle` tells whether any part of it is a rectangle too, so that it may be cut, and
    /// `solid` is what it hides, in whole pixels.
    void Add(int piece, const Rect& bounds, bool isRectangle, const Rect& solid);
    /// From the front back, as added.
    const std::vector<Kept>& Result() const { return kept_; }

private:
    /// Notes an opaque rectangle for the pieces behind it.
    void AddCover(const Rect& cover);

    std::vector<Rect> covers_;
    std::vector<Rect> parts_;
    std::vector<Kept> kept_;
};

} // namespace platform
