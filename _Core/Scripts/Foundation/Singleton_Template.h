/*
 * Gives each component type one shared instance, taken from the scene or created at the first
 * request and then cached in static state. A request is refused once the destruction hook has set
 * the quitting flag; otherwise it takes the lock, and searches only if the cache is empty.
 */
#pragma once

#include "Platform/Scene/Scene.h"
#include "_Core/Scripts/Engine.h"

#include <mutex>

namespace GameUtility {

/// A base for scene services that, unlike kessor::SingletonMono, takes a lock and logs what it finds and makes.
template <class T>
class Singleton_Template : public Component {
public:
    static Ref<T> Instance() {
        State& state = *state_;
        const std::string& name = platform::Types::NameOf(typeid(T));
        if (state.applicationIsQuitting) {
            Log::Warning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                         "returning null.",
                         name);
            return {};
        }

        const std::lock_guard guard(state._lock);
        if (state._instance) return state._instance;

        const std::vector<Ref<T>> placed = platform::Scene::FindAll<T>();
        // Prefers an instance placed in the scene, and makes an object for a new one only when
        // there is none.
        state._instance = placed.empty() ? SceneObject::Create("(singleton) " + name)->template Add<T>() : placed[0];
        if (placed.size() > 1) {
            Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                       "Reopening the scene might fix it.");
            return state._instance;
        }

        SceneObject& object = state._instance->Object();
        object.KeepAcrossScenes();
        if (placed.empty()) {
            Log::Info(
                "[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive scene loads.",
                name, object.Name());
        } else {
            Log::Info("[Singleton] Using instance already created: {}", object.Name());
        }
        return state._instance;
    }

protected:
    // Keeps code that runs during teardown from bringing the service back. Nothing here clears the
    // flag, so later requests get an empty reference too.
    void WhenDestroyed() override { state_->applicationIsQuitting = true; }

private:
    struct State {
        Ref<T> _instance;
        // Recursive, so that a call to Instance() made on the same thread while Add is still
        // running can take the lock again; an ordinary mutex would deadlock.
        std::recursive_mutex _lock;
        bool applicationIsQuitting = false;
    };

    static inline AppStatic<State> state_;
};

} // namespace GameUtility
