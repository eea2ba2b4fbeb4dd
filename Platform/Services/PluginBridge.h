#pragma once

#include "Platform/Core/JsonValue.h"
#include "Platform/Core/Service.h"

#include <string>

namespace platform {

/// Calls into the classes that the host application ships beside the game: the ad plug-in, the consent form, the
/// advertising id, the version code and the main activity. A plug-in that has something to say later sends a message
/// to a named scene object (see Scene::Post), never inside the call.
class PluginBridge {
public:
    virtual ~PluginBridge() = default;

    /// Calls a static method and returns its result, or null when it has none. An argument is a boolean, an integer,
    /// a text or an array of texts. Raises ServiceError for an unknown class or method, or arguments that don't fit.
    virtual JsonValue CallStatic(const std::string& className, const std::string& method,
                                 const JsonValue::Array& arguments) = 0;

    /// Has a method of the current activity run on its own thread, some time later.
    virtual void CallActivity(const std::string& method, const JsonValue::Array& arguments) = 0;
};

} // namespace platform
