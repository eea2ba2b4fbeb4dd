/*
 * Keeps the tree of scene objects: creating, finding, ordering, moving and destroying nodes, and
 * working out which of them are active. Parents own children through unique_ptr, and parent_
 * points back without owning. Changes of active state go through UpdateActivity, which first sets
 * activeInHierarchy_ in the subtree via SpreadActivity and then lets the components catch up.
 * Destruction runs hooks, ends lifetimes and passes the memory to the Stage, which frees it in
 * DestroyDoomed; that is why raw component pointers stay usable while hooks run.
 */
#include "Platform/Scene/SceneObject.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/RectTransform.h"
#include "Platform/Scene/Stage.h"

#include <algorithm>

namespace platform {

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    SceneObject& object = (parent ? *parent : Stage::Current().Root()).NewChild(std::move(name));
    // NewChild leaves activeInHierarchy_ false, so this call is what wakes the object; under an
    // inactive parent it stays asleep.
    object.UpdateActivity();
    return object;
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return Parent() ? parent_->Path() + '/' + name_ : name_;
}

void SceneObject::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    UpdateActivity();
}

void SceneObject::Destroy() {
    if (IsTemplate()) throw InvalidOperationError("The template \"" + Path() + "\" cannot be destroyed");
    if (!std::exchange(doomed_, true)) Stage::Current().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    if (destroyed_) return;
    destroyed_ = doomed_ = true;
    // With destroyed_ set, SpreadActivity computes the subtree as inactive, so components go
    // through deactivation before RunDestruction.
    UpdateActivity();

    // A hook may add to the subtree that is going, so look again until nothing is left.
    for (bool found = true; found;) {
        std::vector<Component*> components;
        CollectComponents(components, Inactive::Include);
        std::erase_if(components, [](const Component* component) { return component->destroyed_; });
        found = !components.empty();
        for (Component* component : components) component->RunDestruction();
    }
    EndLifetimes();
    // Detach hands over the pointer that owns this object; burying it keeps the memory until
    // DestroyDoomed empties the list.
    Stage::Current().Bury(Detach());
}

bool SceneObject::IsDoomed() const {
    return doomed_ || (parent_ && parent_->IsDoomed());
}

bool SceneObject::IsTemplate() const {
    return IsWithin(Stage::Current().Shelf());
}

Ref<SceneObject> SceneObject::Parent() const {
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    SceneObject& newParent = parent ? *parent : Stage::Current().Root();
    if (&newParent == parent_ || destroyed_) return;
    if (newParent.IsWithin(*this)) throw ArgumentError("\"" + Path() + "\" cannot be moved below itself");

    // World placement must be read here, while the old parent chain still applies.
    const Vec3 position = Position();
    const Vec3 angles = Angles();
    const Vec3 scale = WorldScale();

    // Detach clears parent_, so the old parent is kept for the notification at the end.
    SceneObject& oldParent = *parent_;
    newParent.children_.push_back(Detach());
    parent_ = &newParent;
    MarkMoved();
    if (rectangle_) rectangle_->Refresh();

    if (keep == Keep::WorldPlacement) {
        const Vec3 inherited = newParent.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 6 below an inherited 2 becomes local 3. An axis inherited as 0 cannot be
            // compensated and keeps its local scale.
            if (inherited[axis] != 0) scale_[axis] = scale[axis] / inherited[axis];
        }
        SetAngles(angles);
        SetPosition(position);
    }

    // Components that are live both before and after the move hear WhenParentChanged; those that
    // the move itself enables are not in this list.
    std::vector<Component*> moved;
    CollectComponents(moved, Inactive::Skip);
    std::erase_if(moved, [](const Component* component) { return !component->live_; });
    UpdateActivity();
    for (Component* component : moved) {
        if (component->live_) GuardedHook(*component, [component] { component->WhenParentChanged(); });
    }
    oldParent.TellChildrenChanged();
    newParent.TellChildrenChanged();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw OutOfRangeError(fmt::format("\"{}\" has no child {}", Path(), index));
    }
    return *children_[index];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        // Sibling names may repeat: for "Panel/Title", a "Panel" without a "Title" does not end
        // the search, and the next "Panel" is tried.
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (const auto found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    const int from = SiblingIndex();
    const int to = Clamp(index, 0, parent_->ChildCount() - 1);
    if (from == to) return;
    const auto first = parent_->children_.begin();
    if (from < to) {
        // Moving index 1 to 3 in A B C D rotates the range B C D by one and gives A C D B; the
        // other branch mirrors this.
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
    parent_->TellChildrenChanged();
}

void SceneObject::MoveToLast() {
    if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

Ref<Component> SceneObject::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    // The Ref is taken before creation hooks can run, and a rectangle takes over the placement
    // before they can read it.
    const Ref<Component> result = added;
    if (&added == rectangle_) rectangle_->TakeOverPlacement();
    added.CreateIfDue();
    added.UpdateLiveness();
    return result;
}

Ref<RectTransform> SceneObject::Rectangle() const {
    return rectangle_;
}

SceneObject& SceneObject::NewChild(std::string name) {
    SceneObject& child = *children_.emplace_back(new SceneObject(std::move(name)));
    child.parent_ = this;
    return child;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    if (auto* rectangle = dynamic_cast<RectTransform*>(&Deref(component))) {
        // Checked before the object takes ownership, so a refused second rectangle leaves
        // components_ and rectangle_ as they were.
        if (rectangle_) throw InvalidOperationError("\"" + Path() + "\" already has a rectangle");
        rectangle_ = rectangle;
    }
    component->object_ = this;
    return *components_.emplace_back(std::move(component));
}

// SiblingIndex needs parent_, so that is cleared last. The caller gets the sole owning pointer:
// dropping it deletes this object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    const auto at = siblings.begin() + SiblingIndex();
    auto self = std::move(*at);
    siblings.erase(at);
    parent_ = nullptr;
    return self;
}

void SceneObject::DestroyComponent(Component& component) {
    component.RunDestruction();
    component.EndLifetime();
    // Searched for only after the hooks, since they may add or remove components and so shift
    // positions.
    const auto at = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    if (&component == rectangle_) rectangle_ = nullptr;
    Stage::Current().Bury(std::move(*at));
    components_.erase(at);
    if (activeInHierarchy_) Stage::Current().NoteStructureChange();
}

void SceneObject::CollectComponents(std::vector<Component*>& into, Inactive inactive) const {
    if (inactive == Inactive::Skip && !activeInHierarchy_) return;
    for (const auto& component : components_) into.push_back(component.get());
    for (const auto& child : children_) child->CollectComponents(into, inactive);
}

// Marks the descendants destroyed too, so that a later DestroyNow or SetParent on one of them
// returns at once.
void SceneObject::EndLifetimes() {
    destroyed_ = doomed_ = true;
    EndLifetime();
    for (const auto& component : components_) component->EndLifetime();
    for (const auto& child : children_) child->EndLifetimes();
}

// The flags of the whole subtree change first and the hooks run afterwards, each looking at the state of its moment:
// a hook may activate, deactivate, move or destroy anything.
void SceneObject::UpdateActivity() {
    const bool wasActive = activeInHierarchy_;
    std::vector<Component*> affected;
    SpreadActivity(parent_ && parent_->activeInHierarchy_, affected);
    if (activeInHierarchy_ == wasActive) return;

    Stage::Current().NoteStructureChange();
    const bool activated = activeInHierarchy_;
    // Creation gets a full pass before UpdateLiveness starts, so a component that comes alive
    // finds the others of the subtree already through CreateIfDue.
    for (Component* component : affected) {
        if (activated) {
            component->CreateIfDue();
        } else {
            component->StopAllRoutines();
        }
    }
    for (Component* component : affected) component->UpdateLiveness();
    if (parent_) parent_->TellChildrenChanged();
}

void SceneObject::SpreadActivity(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && active_ && !destroyed_;
    // Descendants derive their state from this one, so an unchanged object ends the walk. A child
    // with active_ off is skipped, with its subtree, when its parent wakes.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadActivity(active, affected);
}

void SceneObject::Tell(void (Component::*hook)()) {
    // By index: a hook may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.live_) GuardedHook(component, [&] { (component.*hook)(); });
    }
}

void SceneObject::TellChildrenChanged() {
    if (!activeInHierarchy_) return;
    // Counted before the hooks, so one that compares StructureVersion already sees the change.
    Stage::Current().NoteStructureChange();
    Tell(&Component::WhenChildrenChanged);
}

} // namespace platform
