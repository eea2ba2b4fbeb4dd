#pragma once

#include "Platform/Core/Task.h"
#include "Platform/Scene/Component.h"

#include <string>

namespace platform {

/// Loads the scene that is authored on it.
class SceneLoader final : public Component {
public:
    std::string sceneName;

    /// See Scene::Load.
    Task<> LoadSceneAsync();

    void Describe(Fields& fields) override;
};

} // namespace platform
