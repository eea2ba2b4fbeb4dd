/*
 * Reads JSON trees into sleeping templates and puts live objects into the scene. New objects are
 * first put together whole under their parent by ObjectBuilder, and woken only afterwards. The
 * inactive variant leaves out the waking.
 */
#include "Platform/Scene/Template.h"

#include "Platform/Scene/ObjectBuilder.h"
#include "Platform/Scene/Stage.h"

namespace platform {
namespace {

// An empty parent means the root of whichever stage is current at the call.
SceneObject& OrTopLevel(const Ref<SceneObject>& parent) {
    return parent ? *parent : Stage::Current().Root();
}

} // namespace

std::shared_ptr<Template> Template::LoadFrom(const std::string& path) {
    // Templates may refer to each other: one that is still being read is already on the shelf.
    for (const auto& root : Stage::Current().Shelf().Children()) {
        // If A names B and B names A, the inner load of A shares the root already begun instead of
        // reading A again.
        if (root->TemplatePath() == path) return std::make_shared<Template>(path, root);
    }
    const auto node = Resources::ReadJson(path);
    if (!node || node->Find("$type")) return nullptr;
    return std::make_shared<Template>(path, ObjectBuilder::BuildTemplate(*node, path));
}

Ref<SceneObject> LoadTemplate(std::string_view path) {
    const auto loaded = Resources::Load<Template>(path);
    return loaded ? loaded->Root() : nullptr;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
    return ObjectBuilder::Wake(ObjectBuilder::Copy(*original, OrTopLevel(parent)));
}

Ref<SceneObject> InstantiateInactive(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
    SceneObject& copy = ObjectBuilder::Copy(*original, OrTopLevel(parent));
    copy.SetActive(false);
    return copy;
}

Ref<Component> detail::InstantiateWithObject(const Component& original, const Ref<SceneObject>& parent) {
    const auto& components = original.Object().Components();
    // Matched by address: the third component gives 2, which picks its counterpart as long as the
    // copy keeps the order.
    const auto index = std::ranges::find(components, &original, &std::unique_ptr<Component>::get) - components.begin();
    SceneObject& copy = ObjectBuilder::Copy(original.Object(), OrTopLevel(parent));
    // Taken before waking, since hooks may change the component list and shift the index.
    const Ref<Component> counterpart = copy.Components()[index].get();
    ObjectBuilder::Wake(copy);
    return counterpart;
}

Ref<SceneObject> BuildObject(const JsonValue& node, const std::string& source, const Ref<SceneObject>& parent) {
    return ObjectBuilder::Wake(ObjectBuilder::Build(node, source, OrTopLevel(parent)));
}

} // namespace platform
