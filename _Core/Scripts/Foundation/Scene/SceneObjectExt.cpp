/*
 * Passes each request on to the engine: a delayed call goes to the host's executer, and removals
 * look up children and ask them to be destroyed.
 */
#include "_Core/Scripts/Foundation/Scene/SceneObjectExt.h"

#include "_Core/Scripts/Foundation/Executer.h"

void SceneObjectExt::CallInNextFrame(Component& host, std::function<void()> action) {
    DelayedCalls::Executer(&host).DelayExecuteByFrame(1, std::move(action));
}

void SceneObjectExt::RemoveAllChildren(const SceneObject& object) {
    for (const Ref<SceneObject>& child : object.Children()) child->Destroy();
}

void SceneObjectExt::RemoveAllChildren(const Component& component) {
    RemoveAllChildren(component.Object());
}

void SceneNodeExtension::RemoveChild(const SceneObject& transform, std::string_view name) {
    // Takes the one child that the lookup returns; without a match nothing happens.
    if (const Ref<SceneObject> child = transform.FindChild(name)) child->Destroy();
}
