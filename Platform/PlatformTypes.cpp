#include "Platform/PlatformTypes.h"

#include "Platform/Scene/SceneTypes.h"

namespace platform {

void RegisterPlatformTypes() {
    RegisterSceneTypes();
}

} // namespace platform
