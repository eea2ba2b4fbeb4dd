/*
 * Turns typed maps into stored ones and back. Writing hands the whole map to ToJson; reading takes
 * each key and value through Convert, which for most targets goes by way of TextFormOf and then
 * parses the text.
 */
#include "_Core/Scripts/Backend/RemoteData/MapConverters.h"

namespace kessor::remotedata {
namespace {

std::string TextFormOf(const JsonValue& value) {
    if (value.IsNull()) throw platform::NullReferenceError("A stored map holds a null");
    if (value.IsText()) return value.AsText();
    if (value.IsBool()) return platform::ToText(value.AsBool());
    if (value.IsNumber() && !value.IsInteger()) return platform::ToText(value.AsDouble());
    return value.ToString();
}

// Only the optional text accepts a null, and it takes other values as texts without conversion.
// For the remaining targets a null raises an error in TextFormOf. A stored text "12" therefore
// reads as the number 12 in an int map.
template <class T>
T Convert(const JsonValue& value) {
    if constexpr (std::same_as<T, std::optional<std::string>>) {
        return value.IsNull() ? std::nullopt : T(value.AsText());
    } else if constexpr (std::same_as<T, std::string>) {
        return TextFormOf(value);
    } else {
        const std::string text = TextFormOf(value);
        std::optional<T> number;
        if constexpr (std::same_as<T, int>) {
            number = platform::ParseInt(text);
        } else {
            number = platform::ParseDouble(text);
        }
        if (!number) throw platform::FormatError(fmt::format("A stored map holds \"{}\", which does not fit", text));
        return *number;
    }
}

} // namespace

template <class Key, class Value>
JsonValue MapConverter<Key, Value>::ToFirestore(const Map& map) const {
    return platform::ToJson(map);
}

template <class Key, class Value>
OrderedMap<Key, Value> MapConverter<Key, Value>::FromFirestore(const JsonValue& value) const {
    Map map;
    // Keys and entries follow the same conversion rules. One that does not fit fails the whole
    // map, since the exception leaves before anything is returned.
    for (const auto& [key, entry] : value.AsObject()) map.Set(Convert<Key>(key), Convert<Value>(entry));
    return map;
}

// The member bodies are visible only here, so a pair of key and value types used elsewhere must be
// in this list, or the program does not link.
template class MapConverter<std::string, double>;
template class MapConverter<std::string, int>;
template class MapConverter<std::string, std::string>;
template class MapConverter<int, double>;
template class MapConverter<int, int>;
template class MapConverter<int, std::optional<std::string>>;

JsonValue IntMapConverter::ToFirestore(const Map& map) const {
    // The qualified name picks the base version; a plain call would enter this override again
    // without end.
    JsonValue stored = MapConverter::ToFirestore(map);
    Log::Info(stored.ToString());
    return stored;
}

IntMapConverter::Map IntMapConverter::FromFirestore(const JsonValue& value) const {
    // Logged before the conversion, so that a map that fails to convert still shows in the log.
    Log::Info(value.ToString());
    return MapConverter::FromFirestore(value);
}

} // namespace kessor::remotedata
