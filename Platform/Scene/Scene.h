#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Fields.h"
#include "Platform/Core/Task.h"
#include "Platform/Scene/Stage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The loaded scene: the file "scenes/NAME.json", a node whose children become the top-level objects.
namespace platform::Scene {

/// Empty until a scene has been loaded.
const std::string& Name();

/// Replaces the scene at the start of the next frame: the old objects are destroyed, except those kept across scenes,
/// the new ones wake, `Loaded` is raised and the task ends. A missing or malformed scene fails the task with a
/// DataError and leaves the old one standing.
Task<> Load(std::string name);

/// Builds a scene asleep ahead of its load, which then only wakes it, and gives its tree to read ahead. A scene already
/// prepared is not built again; preparing another drops it. A missing or malformed scene raises as its load would fail.
const SceneObject& Prepare(const std::string& name);

/// Raised with the scene's name, after its objects have been created and enabled and before their first frame.
Event<const std::string&>& Loaded();
/// How many scenes have been loaded so far, which tells a scene's first frame.
std::uint64_t LoadCount();

/// Builds a scene without waking it and drops it again, raising whatever its loading would.
void Check(const std::string& name);

std::vector<Ref<SceneObject>> TopLevel();

/// The first active object with that name, or with a path such as "Canvas/Title" that starts at any depth.
Ref<SceneObject> Find(std::string_view path);

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    return Stage::Current().Root().FindInChildren<T>(inactive);
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    return Stage::Current().Root().FindAllInChildren<T>(inactive);
}

/// Calls an operation on every component of an object that lists it. False when none does.
bool Send(const SceneObject& object, std::string_view operation, Fields::Arguments arguments = {});

/// How plug-ins talk to the scene, from any thread: at the start of the next frame, calls the operation with the text
/// on the active object of that name. A message that nothing receives is logged as a warning.
void Post(std::string objectName, std::string operation, std::string text);

} // namespace platform::Scene
