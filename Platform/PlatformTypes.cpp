/*
 * Gathers the registration of each engine area behind one call, which the Application's
 * constructor makes before it runs the setup's preparations and loads the first scene, so both
 * come after the engine's own types.
 */
#include "Platform/PlatformTypes.h"

#include "Platform/Animation/AnimationTypes.h"
#include "Platform/Audio/AudioTypes.h"
#include "Platform/Canvas/CanvasTypes.h"
#include "Platform/Graphics/GraphicsTypes.h"
#include "Platform/Localization/LocalizationTypes.h"
#include "Platform/Navigation/NavigationTypes.h"
#include "Platform/Scene/SceneTypes.h"
#include "Platform/Services/Local/LocalServices.h"

namespace platform {

void RegisterPlatformTypes() {
    RegisterSceneTypes();
    RegisterCanvasTypes();
    RegisterGraphicsTypes();
    RegisterServiceTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterLocalizationTypes();
    RegisterNavigationTypes();
}

} // namespace platform
