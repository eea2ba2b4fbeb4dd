#pragma once

namespace platform {

/// Enters the engine's components and resource kinds in their registries. The Application calls it.
void RegisterPlatformTypes();

} // namespace platform
