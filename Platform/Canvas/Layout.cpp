/*
 * Collects objects whose layout is out of date and recomputes them in rounds, from the outermost
 * object that can be affected down to its children. MarkForRebuild queues such a root,
 * RebuildChanged works through the queue, and RunPass applies the controllers, widths first and
 * then heights. Measure merges what an object's components ask for into one answer, which
 * SizeFitter turns into a size. LayoutElement and SizeFitter mark their object when a setting
 * changes.
 */
#include "Platform/Canvas/Layout.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Fields.h"
#include "Platform/Core/FrameCosts.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/SceneObject.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

/// Layouts that keep resizing each other get this many rounds a frame.
constexpr int mostRounds = 8;

// Marks gather in one list while the other is worked through. `rebuilding` is the root in
// progress, or null between rebuilds.
struct LayoutQueue {
    std::vector<Ref<const SceneObject>> marked;
    std::vector<Ref<const SceneObject>> due;
    const SceneObject* rebuilding = nullptr;
};

AppStatic<LayoutQueue> queue;

template <class T>
bool HasLive(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsLive() && dynamic_cast<T*>(component.get());
    });
}

/// The outermost object whose layout can depend on this one.
const SceneObject& RootOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent && HasLive<LayoutGroup>(*parent) ? RootOf(*parent) : object;
}

void RunPass(const SceneObject& object, int axis) {
    // An object takes its own size before it shares that out among its children. Most objects have no group, and
    // their components are looked at once.
    const auto& components = object.Components();
    std::vector<LayoutGroup*> groups;
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* controller = dynamic_cast<LayoutController*>(components[i].get());
        if (!controller) continue;
        // Groups are put aside until the other controllers have run, so that a SizeFitter on the
        // same object has set the size that the group then divides.
        if (auto* group = dynamic_cast<LayoutGroup*>(controller)) {
            groups.push_back(group);
        } else if (controller->IsLive()) {
            Guarded([&] { controller->ApplyLayout(axis); });
        }
    }
    if (groups.empty()) return;
    for (LayoutGroup* group : groups) {
        if (group->IsLive()) Guarded([&] { group->ApplyLayout(axis); });
    }
    // Children are reached through a live group alone. This mirrors RootOf, which climbs through
    // live groups, so a child under none is a root of its own.
    if (!HasLive<LayoutGroup>(object)) return;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) RunPass(object.Child(i), axis);
    }
}

void Rebuild(const SceneObject& root) {
    // Rebuilds can nest when a controller calls RebuildNow, so the outer root is put back
    // afterwards instead of null.
    const SceneObject* outer = std::exchange(queue->rebuilding, &root);
    // The whole tree gets its widths before any height, so a height that depends on the width, as
    // with wrapped text, is measured at the final width.
    for (const int axis : {0, 1}) RunPass(root, axis);
    queue->rebuilding = outer;
}

/// Keeps the best opinion on one value.
struct Vote {
    float value = 0;
    int priority = std::numeric_limits<int>::min();

    void Add(float opinion, int itsPriority) {
        // A negative value means no opinion. A higher priority replaces the value and an equal one
        // keeps the larger: 50 and 80 at priority 0 give 80, then 30 at priority 1 gives 30, and
        // later votes at 0 are ignored.
        if (opinion < 0 || itsPriority < priority) return;
        value = itsPriority > priority ? opinion : std::max(value, opinion);
        priority = itsPriority;
    }
};

} // namespace

void Layout::MarkForRebuild(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    const SceneObject& root = RootOf(object);
    // Rebuilding a root resizes rectangles, which marks that root again; without this test it
    // would keep queueing itself. A root without a live controller has nothing to apply.
    if (&root == queue->rebuilding || !HasLive<LayoutController>(root)) return;
    auto& marked = queue->marked;
    // Each root is queued once. The search starts at the back, where a root marked several times
    // in a row is found at once.
    if (std::find(marked.rbegin(), marked.rend(), &root) == marked.rend()) marked.emplace_back(root);
}

void Layout::RebuildNow(const SceneObject& object) {
    // This object is rebuilt even if nobody marked it, and from itself down, not from its root.
    // Roots that were marked follow.
    Rebuild(object);
    RebuildChanged();
}

void Layout::RebuildChanged() {
    // Called from inside a rebuild, this does nothing; the marks wait for the loop that is already
    // running or for the next call.
    if (IsRebuilding()) return;
    const CostSpan span(FrameCost::Layout);
    for (int round = 0; round < mostRounds && !queue->marked.empty(); ++round) {
        // After the swap, marks made by this round go into the other list, so the one being walked
        // does not change. They are handled in the next round, and any left after the last round
        // stay for the next call.
        std::swap(queue->marked, queue->due);
        for (const Ref<const SceneObject>& object : queue->due) {
            // The object may have been destroyed or switched off since it was marked, and its root
            // may have changed, so both are checked anew.
            if (object && object->IsActiveInHierarchy()) Rebuild(RootOf(*object));
        }
        queue->due.clear();
    }
}

bool Layout::IsRebuilding() {
    return queue->rebuilding != nullptr;
}

LayoutSize Layout::Measure(const SceneObject& object, int axis) {
    Vote min;
    Vote preferred;
    Vote flexible;
    for (const auto& component : object.Components()) {
        auto* source = dynamic_cast<LayoutSource*>(component.get());
        if (!source || !component->IsEnabled()) continue;
        const LayoutSize size = source->Measure(axis);
        // The three values are voted on separately, so a component of high priority can override
        // one and leave the others to the rest by giving a negative value.
        min.Add(size.min, source->LayoutPriority());
        preferred.Add(size.preferred, source->LayoutPriority());
        flexible.Add(size.flexible, source->LayoutPriority());
    }
    // Preferred is never less than the minimum: a minimum of 60 with a preference of 40 gives 60
    // for both.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

void LayoutController::SetDirty() {
    Layout::MarkForRebuild(Object());
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    // The value is stored either way, but only a real change marks the layout. The setters below
    // do the same.
    if (std::exchange(ignoreLayout_, ignore) != ignore) Mark();
}

void LayoutElement::SetMinSize(int axis, float size) {
    if (std::exchange(sizes_[axis].min, size) != size) Mark();
}

void LayoutElement::SetPreferredSize(int axis, float size) {
    if (std::exchange(sizes_[axis].preferred, size) != size) Mark();
}

void LayoutElement::SetFlexibleSize(int axis, float weight) {
    if (std::exchange(sizes_[axis].flexible, weight) != weight) Mark();
}

void LayoutElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ignoreLayout", ignoreLayout_);
    fields("minWidth", sizes_[0].min);
    fields("minHeight", sizes_[1].min);
    fields("preferredWidth", sizes_[0].preferred);
    fields("preferredHeight", sizes_[1].preferred);
    fields("flexibleWidth", sizes_[0].flexible);
    fields("flexibleHeight", sizes_[1].flexible);
}

void SizeFitter::SetFit(int axis, FitMode mode) {
    if (std::exchange(fit_[axis], mode) != mode) SetDirty();
}

void SizeFitter::ApplyLayout(int axis) {
    // An unconstrained axis keeps the size that it has, so a parent group or the anchors can
    // decide it.
    if (fit_[axis] == FitMode::Unconstrained) return;
    // Measures its own object, so the size comes from the other components on it, such as a text,
    // an image or a group.
    const LayoutSize size = Layout::Measure(Object(), axis);
    Rectangle().SetSize(axis, fit_[axis] == FitMode::MinSize ? size.min : size.preferred);
}

void SizeFitter::Describe(Fields& fields) {
    LayoutController::Describe(fields);
    fields("horizontalFit", fit_[0]);
    fields("verticalFit", fit_[1]);
}

} // namespace platform
