#include "Platform/PlatformTypes.h"

#include "Platform/Graphics/GraphicsTypes.h"
#include "Platform/Scene/SceneTypes.h"
#include "Platform/Services/Local/LocalServices.h"

namespace platform {

void RegisterPlatformTypes() {
    RegisterSceneTypes();
    RegisterGraphicsTypes();
    RegisterServiceTypes();
}

} // namespace platform
