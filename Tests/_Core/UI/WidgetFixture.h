#pragma once

#include "Platform/Canvas/Text.h"
#include "Platform/Scene/Scene.h"
#include "Tests/_Core/PlayerData/LiveGameFixture.h"

/// A player of the gallery's content who looks at its scenes.
class WidgetFixture : public LiveGameFixture {
protected:
    void Open(const std::string& scene) {
        if (!IsRunning()) Boot();
        platform::Scene::Load(scene);
        RunFrames(5);
    }

    /// By its path below the scene's canvas, active or not.
    static Ref<SceneObject> At(const std::string& path) { return platform::Scene::Find("Canvas")->FindChild(path); }
    template <class T>
    static Ref<T> At(const std::string& path) {
        return At(path)->Get<T>();
    }
    static bool Shown(const std::string& path) { return At(path)->IsActiveInHierarchy(); }
    static std::string TextAt(const std::string& path) { return At<platform::Text>(path)->GetText(); }

    void TapOn(const Ref<SceneObject>& object) { Tap(Vec2(object->Position())); }
};
