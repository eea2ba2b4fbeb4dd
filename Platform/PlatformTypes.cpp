#include "Platform/PlatformTypes.h"

#include "Platform/Scene/SceneTypes.h"
#include "Platform/Services/Local/LocalServices.h"

namespace platform {

void RegisterPlatformTypes() {
    RegisterSceneTypes();
    RegisterServiceTypes();
}

} // namespace platform
