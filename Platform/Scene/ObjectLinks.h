#pragma once

#include "Platform/Core/Fields.h"
#include "Platform/Scene/SceneObject.h"

#include <string_view>
#include <unordered_map>

namespace platform {

/// Gives references their targets while an object tree is read or copied.
///
/// In data a reference is a text. "Title" or "Panel/Title" is the nearest match: first below the component's own
/// object, then below each ancestor in turn. "." is the own object, ".." its parent, and "@prefabs/Row" a template.
/// A reference to a component takes the first of the field's class on that object, or the one named after a colon,
/// as in "Panel:Tween#2".
class ObjectLinks {
public:
    /// The object whose component is being read, and the root of the tree that a search stays within.
    const SceneObject* origin = nullptr;
    const SceneObject* scope = nullptr;
    /// During a copy: the counterpart of each object and component of the original.
    std::unordered_map<const Tracked*, Tracked*> counterparts;

    /// The object, or the component if the text names one. Null for an empty reference.
    static Tracked* Read(const JsonValue& stored, DataContext& context);
    static JsonValue Write(Tracked* target, DataContext& context);
    /// What a reference to `target` points at in a copy: the target's counterpart, or the target itself.
    static Tracked* CounterpartOf(Tracked* target, const DataContext& context);
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const JsonValue& stored, Ref<T>& reference, DataContext& context) {
        Tracked* target = ObjectLinks::Read(stored, context);
        reference = dynamic_cast<T*>(target);
        if (reference || !target) return;
        if (const auto* object = dynamic_cast<SceneObject*>(target)) reference = object->Get<T>();
        if (!reference) context.Fail(stored.ToString() + " has no component of the class that this field needs");
    }

    static JsonValue Write(const Ref<T>& reference, DataContext& context) {
        return ObjectLinks::Write(dynamic_cast<Tracked*>(reference.Get()), context);
    }

    static void Copy(const Ref<T>& original, Ref<T>& copy, DataContext& context) {
        Tracked* target = ObjectLinks::CounterpartOf(dynamic_cast<Tracked*>(original.Get()), context);
        copy = dynamic_cast<T*>(target);
        if (copy || !target) return;
        if (const auto* object = dynamic_cast<SceneObject*>(target)) copy = object->Get<T>();
    }
};

} // namespace platform
