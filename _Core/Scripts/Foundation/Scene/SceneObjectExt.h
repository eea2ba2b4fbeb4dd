#pragma once

#include "_Core/Scripts/Engine.h"

#include <functional>
#include <string_view>
#include <vector>

/// Shorthands for an object's children and components. Whatever they destroy goes at the end of the frame.
namespace SceneObjectExt {

inline std::vector<Ref<SceneObject>> FindAllChildren(const SceneObject& object) {
    return object.Children();
}

/// By name or by path; empty when there is no such child.
inline Ref<SceneObject> Find(const SceneObject& object, std::string_view name) {
    return object.FindChild(name);
}

/// The component's whole object.
inline void Destroy(const Component& component) {
    component.Object().Destroy();
}

/// Dropped if the host's object is deactivated first.
void CallInNextFrame(Component& host, std::function<void()> action);

void RemoveAllChildren(const SceneObject& object);
void RemoveAllChildren(const Component& component);

template <class T = Component>
void RemoveAllComponents(const SceneObject& object) {
    for (const Ref<T>& component : object.GetAll<T>()) component->RemoveFromObject();
}

template <class T>
void RemoveComponent(const SceneObject& object) {
    if (const Ref<T> component = object.Get<T>()) component->RemoveFromObject();
}

} // namespace SceneObjectExt

/// The same for an object as a node of the hierarchy.
namespace SceneNodeExtension {

using SceneObjectExt::FindAllChildren;
using SceneObjectExt::RemoveAllChildren;

void RemoveChild(const SceneObject& transform, std::string_view name);

} // namespace SceneNodeExtension
