#pragma once

#include "Platform/Scene/Scene.h"
#include "_Core/Scripts/Engine.h"

namespace kessor {

/// Base of a component that is also a process-wide service. It is either placed in a scene or made by the first call
/// of `Ins`, and outlives scene loads unless it has a parent. T must be in the type registry, and an override of one of
/// the hooks below calls its base's.
template <class T>
class SingletonMono : public Component {
public:
    /// Empty once a T has been destroyed and no registered one is left. T's own creation hook may call it.
    static Ref<T> Ins() {
        State& state = *state_;
        if (!state._instance && !state.applicationIsQuitting) {
            const Ref<T> placed = platform::Scene::FindFirst<T>();
            Register(placed ? placed : Create());
        }
        return state._instance;
    }

    /// The registered instance, if there is one; never looks for or makes any.
    static Ref<T> Existing() { return state_->_instance; }

protected:
    void FirstFrame() override {
        if (!state_->_instance) Register(Object().template Get<T>());
    }

    // Any T counts, registered or not: a service that is going away must not be made again by those who say goodbye.
    void WhenDestroyed() override { state_->applicationIsQuitting = true; }

private:
    struct State {
        Ref<T> _instance;
        bool applicationIsQuitting = false;
    };

    static Ref<T> Create() {
        return SceneObject::Create("(Singleton) " + platform::Types::NameOf(typeid(T)))->template Add<T>();
    }

    static void Register(const Ref<T>& instance) {
        state_->_instance = instance;
        if (!instance->Object().Parent()) instance->Object().KeepAcrossScenes();
    }

    static inline AppStatic<State> state_;
};

} // namespace kessor
