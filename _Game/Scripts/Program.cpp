#include "_Game/Scripts/Program.h"

#include "Platform/Services/Local/LocalServices.h"
#include "_Core/Scripts/Foundation/Profiles.h"
#include "_Core/Scripts/FrameworkTypes.h"
#include "_Game/Scripts/GameTypes.h"
#include "_Game/Scripts/ScreenTypes.h"

platform::ApplicationSetup GameSetup() {
    platform::ApplicationSetup setup;
    setup.productName = "Kessor Dragons";
    setup.identifier = "com.kessor.dragons";
    setup.version = KESSOR_VERSION;
    setup.preparations.emplace_back(platform::ProvideLocalServices);
    setup.preparations.emplace_back(kessor::RegisterFrameworkTypes);
    setup.preparations.emplace_back(RegisterGameTypes);
    setup.preparations.emplace_back(RegisterScreenTypes);
    // A mistyped profile must stop the start, not leave the game on a boot screen that never ends.
    setup.preparations.emplace_back(kessor::Profiles::Requested);
    setup.firstScene = "Boot";
    return setup;
}
