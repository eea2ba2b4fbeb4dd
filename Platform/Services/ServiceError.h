#pragma once

#include "Platform/Core/Errors.h"

namespace platform {

/// An outside service could not be reached, or refused what it was asked.
struct ServiceError : Error {
    using Error::Error;
};

} // namespace platform
