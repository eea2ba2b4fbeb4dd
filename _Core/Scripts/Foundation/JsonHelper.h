#pragma once

#include "_Core/Scripts/Engine.h"

#include <optional>
#include <string>
#include <string_view>

/// The JSON that the framework speaks with its servers: a forgiving reader, and a writer of pure ASCII. Any thread may
/// use them.
namespace kessor::JsonHelper {

/// Reads the first value of a text and ignores the rest. Stray commas are skipped, what is not understood reads as
/// null, and a word that fails as a number reads as 0. Raises FormatError for an empty text, one that stops where more
/// is due, a bad "\u" escape, and nesting deeper than 200 levels.
JsonValue Deserialize(std::optional<std::string_view> text);

namespace Serializer {

std::string Serialize(const JsonValue& obj, bool pretty, std::string_view indentText);

/// A date-time counts as local and becomes UTC text, a callable becomes null, and a record gives its described fields.
template <class T>
JsonValue ToTree(const T& value) {
    if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToUtc().ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
    } else if constexpr (std::same_as<T, platform::Decimal>) {
        return value.ToDouble();
    } else if constexpr (std::invocable<const T&>) {
        return nullptr;
    } else if constexpr (std::is_constructible_v<JsonValue, const T&>) {
        return JsonValue(value);
    } else if constexpr (requires { std::begin(value)->second; }) {
        JsonValue::Object members;
        for (const auto& [key, member] : value) {
            const JsonValue name = ToTree(key);
            members.Set(name.IsText() ? name.AsText() : name.ToString(), ToTree(member));
        }
        return members;
    } else if constexpr (requires { std::begin(value); }) {
        JsonValue::Array elements;
        for (const auto& element : value) elements.push_back(ToTree(element));
        return elements;
    } else {
        return platform::ToJson(value);
    }
}

} // namespace Serializer

template <class T>
std::string Serialize(const T& obj, bool pretty = false, std::string_view indentText = "  ") {
    return Serializer::Serialize(Serializer::ToTree(obj), pretty, indentText);
}

} // namespace kessor::JsonHelper
