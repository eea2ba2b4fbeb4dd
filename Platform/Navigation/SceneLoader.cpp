/*
 * Loads the scene named in its field, and checks that name against the scene files while authored
 * content is read.
 */
#include "Platform/Navigation/SceneLoader.h"

#include "Platform/Core/Strings.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/Scene.h"

namespace platform {

Task<> SceneLoader::LoadSceneAsync() {
    return Scene::Load(sceneName);
}

void SceneLoader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("sceneName", sceneName);
    // Told here, where the name is written, and not by the load that finds no such scene.
    if (fields.IsReadingAuthored() && !Resources::Locate("scenes/" + sceneName, ".json")) {
        std::vector<std::string> scenes = Resources::List("scenes", ".json");
        // Cuts up to the first slash only, so a scene in a subfolder keeps the path that must be
        // written: "scenes/world/One" is listed as "world/One".
        for (std::string& scene : scenes) scene.erase(0, scene.find('/') + 1);
        fields.FailAt("sceneName", fmt::format("expected the name of a scene ({}), found \"{}\", which no file "
                                               "scenes/NAME.json has",
                                               Join(scenes, ", "), sceneName));
    }
    fields.Operation("LoadSceneAsync", this, &SceneLoader::LoadSceneAsync);
}

} // namespace platform
