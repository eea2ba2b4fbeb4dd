#pragma once

#include "_Core/Scripts/Engine.h"

#include <optional>
#include <string>
#include <string_view>

namespace kessor::remotedata {

/// Translates a typed map to and from a document's form of it, whose keys are texts. Numbers are read through their
/// text, so it does not matter whether the store kept 5 or 5.0. Reading raises an error for anything but a map, and
/// for a key or a value that does not fit.
template <class Key, class Value>
class MapConverter {
public:
    using Map = OrderedMap<Key, Value>;

    virtual ~MapConverter() = default;
    virtual JsonValue ToFirestore(const Map& map) const;
    virtual Map FromFirestore(const JsonValue& value) const;
};

using StringDoubleMapConverter = MapConverter<std::string, double>;
using StringIntMapConverter = MapConverter<std::string, int>;
using StringStringMapConverter = MapConverter<std::string, std::string>;
using IntDoubleMapConverter = MapConverter<int, double>;
/// Takes only texts and nulls, and keeps a null.
using IntStringMapConverter = MapConverter<int, std::optional<std::string>>;

/// Also logs every map that passes through it.
class IntMapConverter final : public MapConverter<int, int> {
public:
    JsonValue ToFirestore(const Map& map) const override;
    Map FromFirestore(const JsonValue& value) const override;
};

/// Lists a field that goes through a converter. A map that is absent or null reads as none.
template <class Converter>
void DescribeConverted(Fields& fields, std::string_view name, std::optional<typename Converter::Map>& map) {
    JsonValue stored = fields.IsWriting() && map ? Converter().ToFirestore(*map) : JsonValue();
    fields(name, stored);
    if (fields.IsReading()) map = stored.IsNull() ? std::nullopt : std::optional(Converter().FromFirestore(stored));
}

} // namespace kessor::remotedata
