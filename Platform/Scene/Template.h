#pragma once

#include "Platform/Scene/ObjectLinks.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/SceneObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// An object tree loaded from a JSON file and kept asleep, to be read and copied. Code mostly holds its root, or a
/// component on its root, in a Ref; such a field takes either a template ("@prefabs/Row") or an object of the scene.
/// Docs/Authoring.md describes the format.
class Template final : public Resource {
public:
    Template(std::string path, const Ref<SceneObject>& root) : Resource(std::move(path)), root_(root) {}

    const Ref<SceneObject>& Root() const { return root_; }

    static std::shared_ptr<Template> LoadFrom(const std::string& path);

private:
    Ref<SceneObject> root_;
};

/// The root of a template, or empty when there is none at that path.
Ref<SceneObject> LoadTemplate(std::string_view path);

/// A deep copy of a template or a live object, with the same name and local placement, as the parent's last child.
/// Listed fields are copied, and references that point inside the original point inside the copy; handlers added at
/// run time are not copied. No hook runs before the whole copy is in place.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = {});

/// The same, but the copy's own flag is off, so that it can be prepared before it wakes.
Ref<SceneObject> InstantiateInactive(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = {});

namespace detail {
Ref<Component> InstantiateWithObject(const Component& original, const Ref<SceneObject>& parent);
}

/// Copies the component's whole object and gives the component's counterpart.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneObject>& parent = {}) {
    return detail::InstantiateWithObject(*original, parent).template As<T>();
}

/// Builds a tree from one node of the template format. `source` names it in errors.
Ref<SceneObject> BuildObject(const JsonValue& node, const std::string& source, const Ref<SceneObject>& parent = {});

} // namespace platform
