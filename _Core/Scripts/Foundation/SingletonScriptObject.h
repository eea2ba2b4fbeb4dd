#pragma once

#include "Platform/Scene/Resources.h"
#include "_Core/Scripts/Engine.h"

#include <memory>
#include <string>
#include <vector>

namespace kessor {

/// Base of a settings or definition asset, loaded on first use from "GameAssets/" and its registered class name
/// without the namespace. It keeps its address for the rest of the run.
template <class T>
class SingletonScriptObject : public platform::Asset, public platform::Tracked {
public:
    /// Empty while the resource is missing or of another class. The asset's own `Init` may call it.
    static Ref<T> Ins() {
        State& state = *state_;
        if (!state.instance) {
            state.instance = platform::Resources::Load<T>(ResourcePath());
            CallInitMethod();
        }
        return state.instance.get();
    }

    /// Reads the file again into the same asset and runs `Init` again. Pointers to the records of before stay valid.
    static void Reload() {
        State& state = *state_;
        const auto fresh = std::dynamic_pointer_cast<T>(Asset::LoadFrom(ResourcePath()));
        if (state.instance && fresh) {
            state.retired.push_back(std::make_shared<T>(std::move(*state.instance)));
            *state.instance = std::move(*fresh);
        } else {
            state.retired.push_back(std::exchange(state.instance, fresh));
            platform::Resources::Forget(ResourcePath());
        }
        CallInitMethod();
    }

protected:
    /// Runs after every load, to build look-up tables.
    virtual void Init() {}

private:
    struct State {
        std::shared_ptr<T> instance;
        std::vector<std::shared_ptr<T>> retired;
    };

    static std::string ResourcePath() { return "GameAssets/" + platform::Types::SimpleNameOf(typeid(T)); }

    static void CallInitMethod() {
        if (SingletonScriptObject* asset = state_->instance.get()) asset->Init();
    }

    static inline AppStatic<State> state_;
};

} // namespace kessor
