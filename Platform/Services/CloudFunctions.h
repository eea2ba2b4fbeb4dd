#pragma once

#include "Platform/Core/JsonValue.h"
#include "Platform/Core/Service.h"
#include "Platform/Core/Task.h"

#include <string>

namespace platform {

/// Functions that run on the game's server and are called by name.
class CloudFunctions {
public:
    virtual ~CloudFunctions() = default;

    /// `request` is an object of named values, or null for none. The game's functions answer with a text that holds
    /// JSON, but a caller must be ready for any value. The task ends on the main thread in a later frame, with
    /// ServiceError when the server can't be reached, has no such function or refuses the request.
    virtual Task<JsonValue> Call(std::string name, JsonValue request) = 0;
};

} // namespace platform
