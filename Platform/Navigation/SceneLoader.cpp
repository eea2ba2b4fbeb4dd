#include "Platform/Navigation/SceneLoader.h"

#include "Platform/Scene/Scene.h"

namespace platform {

Task<> SceneLoader::LoadSceneAsync() {
    return Scene::Load(sceneName);
}

void SceneLoader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("sceneName", sceneName);
    fields.Operation("LoadSceneAsync", this, &SceneLoader::LoadSceneAsync);
}

} // namespace platform
