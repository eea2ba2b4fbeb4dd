#pragma once

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Errors.h"

#include <memory>
#include <type_traits>

namespace platform {

namespace detail {
template <class Interface>
inline AppStatic<std::shared_ptr<Interface>> providedService;
}

/// Hands the running application its implementation of an interface, replacing any earlier one.
template <class Interface>
void Provide(std::type_identity_t<std::shared_ptr<Interface>> implementation) {
    *detail::providedService<Interface> = std::move(implementation);
}

/// The implementation provided for an interface, or null.
template <class Interface>
Interface* FindService() {
    const auto* provided = detail::providedService<Interface>.IfMade();
    return provided ? provided->get() : nullptr;
}

template <class Interface>
Interface& Service() {
    Interface* service = FindService<Interface>();
    if (!service) throw InvalidOperationError("A service was used that the application was not given");
    return *service;
}

/// For an interface that is its own plain implementation until a host provides a better one.
template <class Interface>
Interface& ServiceOrDefault() {
    if (!FindService<Interface>()) Provide<Interface>(std::make_shared<Interface>());
    return Service<Interface>();
}

} // namespace platform
