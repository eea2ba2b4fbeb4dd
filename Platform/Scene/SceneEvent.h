#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Scene/ObjectLinks.h"

#include <string>
#include <vector>

namespace platform {

/// One authored call: `{"target": "Shop", "call": "Buy", "argument": 3}`. The call goes to the first component of the
/// target that lists the operation; "SetActive" goes to the object itself. Without a target it goes to the nearest
/// such component on the own object or an ancestor. Without an argument it gets the event's own.
struct Binding {
    Ref<Tracked> target;
    std::string call;
    JsonValue argument;

    void Invoke(Fields::Arguments eventArguments) const;
};

template <>
struct Codec<Binding> {
    static void Read(const JsonValue& stored, Binding& value, DataContext& context);
    static JsonValue Write(const Binding& value, DataContext& context);
    static void Copy(const Binding& original, Binding& copy, DataContext& context);
};

/// An event that a scene can bind calls to. The bindings are a stored field and run before the handlers that code has
/// added; `Clear` leaves them in place.
template <class... Args>
class SceneEvent : public Event<Args...> {
public:
    std::vector<Binding> bindings;

    void Raise(Args... args) const {
        const Event<Args...> handlers = *this; // a bound call may destroy the event
        if (!bindings.empty()) {
            const std::vector<JsonValue> arguments{AsArgument(args)...};
            for (const Binding& binding : std::vector(bindings)) binding.Invoke(arguments);
        }
        handlers.Raise(args...);
    }

private:
    template <class T>
    static JsonValue AsArgument(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_constructible_v<JsonValue, const T&>) {
            return JsonValue(value);
        } else {
            return {};
        }
    }
};

template <class... Args>
struct Codec<SceneEvent<Args...>> {
    static void Read(const JsonValue& stored, SceneEvent<Args...>& event, DataContext& context) {
        Codec<std::vector<Binding>>::Read(stored, event.bindings, context);
    }
    static JsonValue Write(const SceneEvent<Args...>& event, DataContext& context) {
        return Codec<std::vector<Binding>>::Write(event.bindings, context);
    }
    static void Copy(const SceneEvent<Args...>& original, SceneEvent<Args...>& copy, DataContext& context) {
        CopyValue(original.bindings, copy.bindings, context);
    }
};

} // namespace platform
