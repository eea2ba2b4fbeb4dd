#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Whether a search also looks at objects that are not active.
enum class Inactive { Skip, Include };

/// What stays the same when an object changes its parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// A named node of the scene: a place in the hierarchy, a transform, and components. Its parent owns it; hold it in a
/// Ref. Memory is released only at the end of a frame, so a plain pointer taken during a call is safe for that call.
class SceneObject final : public Tracked {
public:
    /// A new active object, at the top level of the current scene unless a parent is given.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top level down, joined by "/".
    std::string Path() const;

    /// A number from 0 to 31 that rays can filter by.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Life

    /// The object's own flag, whatever its ancestors'.
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Destroys the object and its subtree at the end of the frame. Until then it works as before.
    void Destroy();
    /// Runs the hooks and ends every reference now.
    void DestroyNow();
    /// Destroy has been called on it or on an ancestor.
    bool IsDoomed() const;

    /// Lets a top-level object outlive scene loads.
    void KeepAcrossScenes() { keptAcrossScenes_ = true; }
    bool IsKeptAcrossScenes() const { return keptAcrossScenes_; }

    /// Part of a loaded template: never active, there to be read and copied.
    bool IsTemplate() const;
    /// The resource path, if this is the root of a template.
    const std::string& TemplatePath() const { return templatePath_; }

    // Hierarchy

    /// Empty at the top level.
    Ref<SceneObject> Parent() const;
    /// Moves to the end of the parent's children; an empty parent means the top level.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::LocalPlacement);
    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Raises OutOfRangeError.
    SceneObject& Child(int index) const;
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// A direct child by name, or a deeper one by a path such as "Panel/Title". Inactive ones count.
    Ref<SceneObject> FindChild(std::string_view path) const;

    int SiblingIndex() const;
    /// Clamped to the siblings that exist.
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast();

    // Components

    /// On an active object the new component is created and enabled before this returns.
    template <std::derived_from<Component> T>
    Ref<T> Add() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Add(std::move(component));
        return added;
    }
    Ref<Component> Add(std::unique_ptr<Component> component);

    /// The first component that is a T. In all of these, T may also be an interface.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> present = Get<T>();
        return present ? present : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        AppendAll(found);
        return found;
    }

    /// For walks that must not allocate.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Looks at this object, active or not, and then depth first at its descendants.
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const auto& child : children_) {
            if (inactive == Inactive::Skip && !child->active_) continue;
            if (const Ref<T> found = child->FindInChildren<T>(inactive)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        AppendAllBelow(found, inactive);
        return found;
    }

    /// Looks at this object and then upwards, active or not.
    template <class T>
    Ref<T> FindInParents() const {
        for (const SceneObject* object = this; object; object = object->parent_) {
            if (const Ref<T> found = object->Get<T>()) return found;
        }
        return {};
    }

    /// The layout rectangle, if the object has one. It then decides the local x and y, and follows when they are set.
    Ref<RectTransform> Rectangle() const;

    // Transform. Angles are degrees, applied about z, then x, then y, and read back in [0, 360).

    Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 position);
    /// Keeps z.
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, position_.z)); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    Vec3 LocalAngles() const { return angles_; }
    void SetLocalAngles(Vec3 angles);

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    Vec3 Angles() const;
    void SetAngles(Vec3 angles);
    /// The product of the scales down to here; exact unless a rotation lies between uneven scales.
    Vec3 WorldScale() const;

    const glm::mat4& LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class RectTransform;
    friend class Stage;

    explicit SceneObject(std::string name) : name_(std::move(name)) {}

    template <class T>
    void AppendAll(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    template <class T>
    void AppendAllBelow(std::vector<Ref<T>>& found, Inactive inactive) const {
        AppendAll(found);
        for (const auto& child : children_) {
            if (inactive == Inactive::Include || child->active_) child->AppendAllBelow(found, inactive);
        }
    }

    /// Makes a child that stays asleep until UpdateActivity.
    SceneObject& NewChild(std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    void DestroyComponent(Component& component);
    void CollectComponents(std::vector<Component*>& into, Inactive inactive) const;
    void EndLifetimes();

    void UpdateActivity();
    void SpreadActivity(bool parentActive, std::vector<Component*>& affected);
    void Tell(void (Component::*hook)());
    void TellChildrenChanged();

    void PlaceAt(Vec3 position);
    void MarkMoved();

    std::string name_;
    std::string templatePath_;
    SceneObject* parent_ = nullptr; // null only for the stage's hidden roots and for destroyed objects
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform* rectangle_ = nullptr;

    Vec3 position_{0};
    Vec3 angles_{0};
    Vec3 scale_{1};
    mutable glm::mat4 localToWorld_{1};
    mutable bool moved_ = true; // if set, it is set in the whole subtree

    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool keptAcrossScenes_ = false;
    bool doomed_ = false;
    bool destroyed_ = false;
};

} // namespace platform
