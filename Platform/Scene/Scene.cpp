/*
 * Replaces the loaded scene, and finds its objects and sends them messages. A load takes the
 * prepared tree or builds one asleep, and only then destroys the old objects and wakes the new
 * ones. The current name, the load count, the Loaded event and a single prepared tree are the
 * shared state. Load and Post both do their work in actions posted to the main thread.
 */
#include "Platform/Scene/Scene.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/ObjectBuilder.h"
#include "Platform/Scene/Resources.h"

namespace platform::Scene {
namespace {

AppStatic<std::string> currentName;
AppStatic<Event<const std::string&>> loaded;
AppStatic<std::uint64_t> loadCount;

/// A scene built ahead of its load.
struct Prepared {
    std::string name;
    Ref<SceneObject> tree;
};
AppStatic<Prepared> prepared;

SceneObject& BuildAsleep(const std::string& name) {
    const std::string path = "scenes/" + name;
    const auto node = Resources::ReadJson(path);
    if (!node) throw ContentError("There is no scene \"" + name + '"');
    return ObjectBuilder::Build(*node, path + ".json", Stage::Current().Shelf());
}

/// The scene, built now unless it has been prepared.
SceneObject& TakeAsleep(const std::string& name) {
    // Emptying the slot first means a prepared tree is handed out once at most. If it was built
    // for another name it is destroyed here.
    const Prepared ahead = std::exchange(*prepared, {});
    if (ahead.tree && ahead.name == name) return *ahead.tree;
    if (ahead.tree) ahead.tree->DestroyNow();
    return BuildAsleep(name);
}

void Replace(const std::string& name) {
    // This must come before the destruction below: building can raise, and then the old scene has
    // to be still there.
    SceneObject& next = TakeAsleep(name);
    // The loop runs over its own list of references, so destroying objects does not disturb it;
    // the null test skips any that went along with an earlier one.
    for (const auto& object : TopLevel()) {
        if (object && !object->IsKeptAcrossScenes()) object->DestroyNow();
    }
    *currentName = name;
    // Name and count change before the wake, so code that runs while the objects wake already sees
    // the new scene.
    ++*loadCount;
    ObjectBuilder::WakeAtTopLevel(next);
    Guarded([&] { loaded->Raise(name); });
}

Ref<SceneObject> FindActiveBelow(const SceneObject& top, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (int i = 0; i < top.ChildCount(); ++i) {
        SceneObject& child = top.Child(i);
        // An inactive child rules out its whole subtree.
        if (!child.IsActive()) continue;
        if (child.Name() == path.substr(0, slash)) {
            // For "Canvas/Title" a child named Canvas is asked for "Title". If that finds nothing
            // active, the search goes on below this child and then among its siblings, so a second
            // Canvas can still match.
            const auto match = slash == std::string_view::npos ? Ref(child) : child.FindChild(path.substr(slash + 1));
            if (match && match->IsActiveInHierarchy()) return match;
        }
        if (const auto found = FindActiveBelow(child, path)) return found;
    }
    return {};
}

} // namespace

const std::string& Name() {
    return *currentName;
}

Task<> Load(std::string name) {
    // Replacing in a posted action lets the calling code finish before its objects may be
    // destroyed. The name is taken by value because it must outlive the wait.
    const TaskSource<> frameStart;
    PostToMainThread([frameStart] { frameStart.SetResult(); });
    co_await frameStart;
    Replace(name);
}

const SceneObject& Prepare(const std::string& name) {
    if (prepared->tree && prepared->name == name) return *prepared->tree;
    // The slot is cleared before the new build, so a scene that fails to build leaves nothing
    // prepared.
    if (prepared->tree) std::exchange(*prepared, {}).tree->DestroyNow();
    SceneObject& tree = BuildAsleep(name);
    *prepared = {name, tree};
    return tree;
}

Event<const std::string&>& Loaded() {
    return *loaded;
}

std::uint64_t LoadCount() {
    return *loadCount;
}

void Check(const std::string& name) {
    // The prepared tree is neither used nor replaced by this.
    BuildAsleep(name).DestroyNow();
}

std::vector<Ref<SceneObject>> TopLevel() {
    return Stage::Current().Root().Children();
}

Ref<SceneObject> Find(std::string_view path) {
    return FindActiveBelow(Stage::Current().Root(), path);
}

bool Send(const SceneObject& object, std::string_view operation, Fields::Arguments arguments) {
    bool received = false;
    for (const auto& component : object.GetAll<Component>()) {
        // An earlier call may have destroyed a component further down the list, hence the null
        // test.
        const auto call = component ? Fields::FindOperation(*component, operation) : nullptr;
        if (!call) continue;
        received = true;
        call(arguments);
    }
    return received;
}

void Post(std::string objectName, std::string operation, std::string text) {
    // The action runs after Post has returned, so it owns its strings.
    PostToMainThread([objectName = std::move(objectName), operation = std::move(operation), text = std::move(text)] {
        const auto object = Find(objectName);
        const JsonValue argument = text;
        if (!object || !Send(*object, operation, {&argument, 1})) {
            Log::Warning("Nothing named \"{}\" received the message {}", objectName, operation);
        }
    });
}

} // namespace platform::Scene
