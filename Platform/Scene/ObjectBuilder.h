#pragma once

#include "Platform/Core/JsonValue.h"
#include "Platform/Scene/ObjectLinks.h"

#include <string>
#include <vector>

namespace platform {

/// Makes object trees from data and from other trees, for Template.h and Scene.h. It first makes every object and
/// component and only then reads their fields, so references may point anywhere in the tree. The result is asleep
/// until Wake; on an error nothing is left behind.
class ObjectBuilder {
public:
    static SceneObject& Build(const JsonValue& node, const std::string& source, SceneObject& parent);
    static SceneObject& BuildTemplate(const JsonValue& node, const std::string& path);
    static SceneObject& Copy(const SceneObject& original, SceneObject& parent);

    static Ref<SceneObject> Wake(SceneObject& root);
    /// Moves the children of a sleeping tree to the top level, drops its root, and wakes them together.
    static void WakeAtTopLevel(SceneObject& root);

private:
    struct Unread {
        Component* component;
        const JsonValue* fields;
        std::string place;
    };

    static SceneObject& BuildNamed(const JsonValue& node, const std::string& source, SceneObject& parent,
                                   const std::string& templatePath);
    static void Populate(SceneObject& object, const JsonValue& node, const std::string& place,
                         std::vector<Unread>& unread);
    static void Mirror(const SceneObject& original, SceneObject& copy, const SceneObject& copyRoot, ObjectLinks& links,
                       std::vector<std::pair<const Component*, Component*>>& pairs);
    static void RefreshRectangles(SceneObject& object);
};

} // namespace platform
