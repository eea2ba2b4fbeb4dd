#pragma once

namespace platform {

/// Hands the application a local implementation of every outside service. Each can also be reached by its own class,
/// as `Service<LocalStore>()`. None touches the disk before it is used.
void ProvideLocalServices();

/// The components of the services' screens.
void RegisterServiceTypes();

} // namespace platform
