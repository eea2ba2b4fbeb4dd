#pragma once

#include "_Core/Scripts/Engine.h"

namespace kessor {

/// Typed records to and from the JSON of servers and cloud functions.
class SerializeHelper {
public:
    template <class T>
    static std::string Serialize(const T& instance) {
        return platform::ToJson(instance).ToString();
    }

    /// Raises FormatError for text that is not JSON. Whatever does not fit T is skipped without a word.
    template <class T>
    static T Deserialize(std::string_view json) {
        return platform::FromJson<T>(JsonValue::Parse(json), platform::Strictness::Lenient);
    }
};

} // namespace kessor
