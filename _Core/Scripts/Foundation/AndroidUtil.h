#pragma once

#include "Platform/Services/PluginBridge.h"
#include "_Core/Scripts/Engine.h"

#include <string>
#include <vector>

/// Calls into the host's plug-in classes with plain values.
namespace kessor::AndroidUtil {

inline JsonValue JavaArrayFromTexts(const std::vector<std::string>& values) {
    return JsonValue::Array(values.begin(), values.end());
}

/// An argument as the bridge takes it: a list of texts becomes the host's array, and all else stays as it is.
template <class Argument>
JsonValue ProcessArrayString(const Argument& argument) {
    if constexpr (std::same_as<Argument, std::vector<std::string>>) {
        return JavaArrayFromTexts(argument);
    } else {
        return JsonValue(argument);
    }
}

/// A failure of the call reaches the caller, and a result that is no T raises DataError.
template <class T = void, class... Arguments>
T CallJavaStaticMethod(const std::string& className, const std::string& method, const Arguments&... args) {
    [[maybe_unused]] const JsonValue result =
        platform::Service<platform::PluginBridge>().CallStatic(className, method, {ProcessArrayString(args)...});
    if constexpr (!std::is_void_v<T>) {
        return platform::FromJson<T>(result, platform::Strictness::Stored, className + '.' + method);
    }
}

} // namespace kessor::AndroidUtil
