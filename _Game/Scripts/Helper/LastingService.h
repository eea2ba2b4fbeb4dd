#pragma once

#include "_Core/Scripts/Engine.h"

/// A new component on an object of its own that outlives scene loads.
template <class T>
Ref<T> CreateLastingService(std::string objectName) {
    const auto object = SceneObject::Create(std::move(objectName));
    object->KeepAcrossScenes();
    return object->Add<T>();
}
