/*
 * Registers the navigation types with Types, each under its class name as a string.
 */
#include "Platform/Navigation/NavigationTypes.h"

#include "Platform/Navigation/ActionButton.h"
#include "Platform/Navigation/BackButton.h"
#include "Platform/Navigation/GameEvents.h"
#include "Platform/Navigation/NavigationCanvas.h"
#include "Platform/Navigation/Popup.h"
#include "Platform/Navigation/ProgressBar.h"
#include "Platform/Navigation/SceneLoader.h"
#include "Platform/Navigation/SoundManager.h"

namespace platform {

// A class gets its name in Types only through its own line here, so a new component needs one too.
// GameEventMessage has none, being a plain message and not a component.
void RegisterNavigationTypes() {
    Types::Register<ActionButton>("ActionButton");
    Types::Register<BackButton>("BackButton");
    Types::Register<Drawer>("Drawer");
    Types::Register<GameEventListener>("GameEventListener");
    Types::Register<NavigationCanvas>("NavigationCanvas");
    Types::Register<Popup>("Popup");
    Types::Register<ProgressBar>("ProgressBar");
    Types::Register<SceneLoader>("SceneLoader");
    Types::Register<SoundDatabase>("SoundDatabase");
    Types::Register<View>("View");
}

} // namespace platform
