/*
 * Reads, copies, writes and invokes bindings, each of which names a target and an operation to
 * call on it. Reading settles the target once: the stored reference is resolved through
 * ObjectLinks and then narrowed to the component that has the operation, so Invoke need not search
 * the object's components. Without a target, the nearest object outward from the one being read
 * that answers is taken.
 */
#include "Platform/Scene/SceneEvent.h"

namespace platform {
namespace {

constexpr std::string_view setActive = "SetActive";

struct StoredBinding {
    // Kept as raw data, because it may be a text or a pointer carried by a copy; ObjectLinks::Read
    // tells them apart.
    JsonValue target;
    std::string call;
    JsonValue argument;

    void Describe(Fields& fields) {
        fields("target", target);
        fields.Required("call", call);
        fields("argument", argument);
    }
};

/// Whichever of the candidate and its components answers to the call.
Tracked* Receiver(Tracked* candidate, std::string_view call) {
    if (auto* component = dynamic_cast<Component*>(candidate)) {
        return Fields::FindOperation(*component, call) ? component : nullptr;
    }
    auto* object = dynamic_cast<SceneObject*>(candidate);
    // "SetActive" belongs to the object itself, so its components are not asked.
    if (!object || call == setActive) return object;
    for (const auto& component : object->Components()) {
        if (Tracked* receiver = Receiver(component.get(), call)) return receiver;
    }
    return nullptr;
}

Tracked* NearestReceiver(const ObjectLinks* links, std::string_view call) {
    auto* object = const_cast<SceneObject*>(links ? links->origin : nullptr);
    // For "SetActive" the first object tried, the origin, already answers.
    for (; object; object = object == links->scope ? nullptr : object->Parent().Get()) {
        if (Tracked* receiver = Receiver(object, call)) return receiver;
    }
    return nullptr;
}

} // namespace

void Binding::Invoke(Fields::Arguments eventArguments) const {
    // A stored argument replaces everything the event passes; the event's own arguments get
    // through only when none is stored.
    const Fields::Arguments arguments = argument.IsNull() ? eventArguments : Fields::Arguments(&argument, 1);
    if (const auto component = target.As<Component>()) {
        Fields::FindOperation(*component, call)(arguments);
    } else if (const auto object = target.As<SceneObject>()) {
        // Without any argument the object is deactivated.
        object->SetActive(!arguments.empty() && arguments.front().AsBool());
    }
}

void Codec<Binding>::Read(const JsonValue& stored, Binding& value, DataContext& context) {
    StoredBinding binding;
    Codec<StoredBinding>::Read(stored, binding, context);
    Tracked* target = ObjectLinks::Read(binding.target, context);
    // In a copy the target was settled when the original was read. Searching again could also bind
    // a deliberately empty target to some nearby object.
    if (!context.IsCopy()) {
        target = target ? Receiver(target, binding.call) : NearestReceiver(context.links, binding.call);
        if (!target && context.IsAuthored()) context.Fail("nothing there has the operation \"" + binding.call + '"');
    }
    value = {target, std::move(binding.call), std::move(binding.argument)};
}

void Codec<Binding>::Copy(const Binding& original, Binding& copy, DataContext& context) {
    copy = {ObjectLinks::CounterpartOf(original.target.Get(), context), original.call, original.argument};
}

JsonValue Codec<Binding>::Write(const Binding& value, DataContext& context) {
    const StoredBinding binding{ObjectLinks::Write(value.target.Get(), context), value.call, value.argument};
    return Codec<StoredBinding>::Write(binding, context);
}

} // namespace platform
