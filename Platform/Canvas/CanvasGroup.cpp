/*
 * Folds groups and clips into the Surroundings, one scope at a time from the nearest outwards.
 * Alphas multiply, flags combine with "and", and rectangles intersect, so an outer scope can
 * narrow what an inner one allows but not widen it.
 */
#include "Platform/Canvas/CanvasGroup.h"

#include "Platform/Canvas/Canvas.h"
#include "Platform/Core/Fields.h"

#include <glm/common.hpp>

#include <algorithm>

namespace platform {

void CanvasGroup::Affect(Surroundings& surroundings) const {
    if (surroundings.groupsClosed) return;
    surroundings.tint.a *= alpha_;
    surroundings.interactable &= interactable_;
    surroundings.blocksPointer &= blocksPointer_;
    // Takes effect from the next group outwards, as this one has already been counted.
    surroundings.groupsClosed = ignoreParentGroups_;
}

void CanvasGroup::Describe(Fields& fields) {
    CanvasScope::Describe(fields);
    fields("alpha", alpha_);
    fields("interactable", interactable_);
    fields("blocksPointer", blocksPointer_);
    fields("ignoreParentGroups", ignoreParentGroups_);
    fields.Operation("SetAlpha", this, &CanvasGroup::SetAlpha);
}

void Clip::Affect(Surroundings& surroundings) const {
    // What sorts by itself floats free, like an open drop-down inside a list.
    const Canvas* below = surroundings.canvas;
    // A clip on the overriding canvas's own object still applies.
    if (below && below->OverridesSorting() && &below->Object() != &Object()) return;

    Rect rect = Rectangle().WorldRect();
    if (surroundings.clip) {
        const Vec2 min = glm::max(rect.Min(), surroundings.clip->Min());
        const Vec2 max = glm::min(rect.Max(), surroundings.clip->Max());
        // If one rectangle ends at 100 and the other starts at 150, the corners would be reversed.
        // Raising the maximum to 150 gives a width of zero instead.
        rect = Rect::FromCorners(min, glm::max(min, max));
    }
    surroundings.clip = rect;
    surroundings.clipSoftness = std::max(surroundings.clipSoftness, softness_);
}

void Clip::Describe(Fields& fields) {
    CanvasScope::Describe(fields);
    fields("softness", softness_);
}

} // namespace platform
