#include "_Game/Scripts/GameTypes.h"

#include "_Game/Scripts/Gameplay/GameSettings.h"

void RegisterGameTypes() {
    platform::Types::Register<GameSettings>("GameSettings");
}
