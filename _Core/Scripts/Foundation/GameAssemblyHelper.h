#pragma once

#include "Platform/Core/Types.h"

#include <memory>
#include <string>
#include <string_view>

namespace kessor::GameAssemblyHelper {

/// A new object of the registered class with that full name, or null if there is none. Raises InvalidCastError for a
/// class that is no T.
template <class T>
std::shared_ptr<T> CreateInstance(std::string_view className) {
    std::unique_ptr<platform::Describable> made = platform::Types::Create(className);
    if (!made) return nullptr;
    if (!dynamic_cast<T*>(made.get())) {
        throw platform::InvalidCastError(std::string(className) + " is not of the class asked for");
    }
    // Owned as a T from the start, so that a T that shares itself is tied to this owner.
    return std::shared_ptr<T>(dynamic_cast<T*>(made.release()));
}

} // namespace kessor::GameAssemblyHelper
