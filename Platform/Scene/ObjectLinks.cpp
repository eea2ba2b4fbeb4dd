/*
 * Turns stored references into objects and components, and back. A carried pointer goes straight
 * to its counterpart, while a text is split at its first colon into an object path, searched
 * outward from the object being read, and an optional component key. Writing mirrors this: a copy
 * carries the pointer itself, and otherwise just a template's path is kept. The searches and
 * counterparts depend on the context's links; without an origin there, template references are the
 * only texts that resolve.
 */
#include "Platform/Scene/ObjectLinks.h"

#include "Platform/Scene/Template.h"

#include <deque>

namespace platform {
namespace {

/// The shallowest match in a subtree, the top itself included.
SceneObject* FindBelow(const SceneObject& top, std::string_view path) {
    if (SceneObject* child = top.FindChild(path).Get()) return child;
    for (std::deque<const SceneObject*> queue{&top}; !queue.empty(); queue.pop_front()) {
        for (int i = 0; i < queue.front()->ChildCount(); ++i) {
            const SceneObject& child = queue.front()->Child(i);
            if (SceneObject* found = child.FindChild(path).Get()) return found;
            queue.push_back(&child);
        }
    }
    // The top is compared last, so a child that shares its name wins over it.
    return top.Name() == path ? const_cast<SceneObject*>(&top) : nullptr;
}

SceneObject* FindObject(std::string_view path, const ObjectLinks* links) {
    if (path.starts_with('@')) return LoadTemplate(path.substr(1)).Get();
    if (!links || !links->origin) return nullptr;

    auto* from = const_cast<SceneObject*>(links->origin);
    // Climbing ends at the scope, so a search stays in the tree being read even when the root of
    // that tree has a parent.
    const auto above = [links](const SceneObject* object) {
        return object == links->scope ? nullptr : object->Parent().Get();
    };
    if (path.starts_with('.')) {
        // "../Title" climbs to the parent and then takes its child Title. Once a step leads
        // nowhere, `from` stays null through the remaining steps.
        for (const std::string& step : Split(path, '/')) {
            if (from && step != ".") from = step == ".." ? above(from) : from->FindChild(step).Get();
        }
        return from;
    }
    for (; from; from = above(from)) {
        if (SceneObject* found = FindBelow(*from, path)) return found;
    }
    return nullptr;
}

/// "Class", or "Class#2" for the second of its class.
Component* FindComponent(const SceneObject& object, std::string_view key) {
    const std::size_t hash = key.find('#');
    // Counts down on each component of the class: for "Tween#2" the first Tween leaves 1 and the
    // second reaches 0. A number that does not parse becomes 0, which the countdown has already
    // passed, so nothing matches.
    int ordinal = hash == std::string_view::npos ? 1 : ParseInt(key.substr(hash + 1)).value_or(0);
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        if (Types::NameOf(typeid(component)) == key.substr(0, hash) && --ordinal == 0) return &component;
    }
    return nullptr;
}

} // namespace

Tracked* ObjectLinks::Read(const JsonValue& stored, DataContext& context) {
    if (const auto* carried = stored.CarriedAs<Tracked*>()) return CounterpartOf(*carried, context);

    std::string text;
    Codec<std::string>::Read(stored, text, context);
    if (text.empty()) return nullptr;
    const std::size_t colon = text.find(':');
    SceneObject* object = FindObject(std::string_view(text).substr(0, colon), context.links);
    Tracked* target = object;
    if (object && colon != std::string::npos) target = FindComponent(*object, std::string_view(text).substr(colon + 1));
    // Only authored data fails here; other data gets a null reference.
    if (!target && context.IsAuthored()) context.Fail("\"" + text + "\" was not found");
    return target;
}

Tracked* ObjectLinks::CounterpartOf(Tracked* target, const DataContext& context) {
    // A target outside the copied tree has no entry, so original and copy both point at it.
    if (!target || !context.links) return target;
    const auto counterpart = context.links->counterparts.find(target);
    return counterpart == context.links->counterparts.end() ? target : counterpart->second;
}

JsonValue ObjectLinks::Write(Tracked* target, DataContext& context) {
    if (!target) return {};
    if (context.IsCopy()) return JsonValue(JsonValue::Carried{target});

    // Only a template has a name that still means something in another run.
    const auto* component = dynamic_cast<Component*>(target);
    const auto* object = component ? &component->Object() : dynamic_cast<SceneObject*>(target);
    return object && !object->TemplatePath().empty() ? JsonValue('@' + object->TemplatePath()) : JsonValue();
}

} // namespace platform
