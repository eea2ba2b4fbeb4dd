#include "_Game/Scripts/ScreenTypes.h"

#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/Audio/SFXPlayer.h"
#include "_Game/Scripts/CommonPopup/BasePopup.h"
#include "_Game/Scripts/CommonPopup/CommonPopup.h"
#include "_Game/Scripts/CommonPopup/LoadingLayer.h"
#include "_Game/Scripts/Gameplay/Menu/AchievementUnlocked.h"

void RegisterScreenTypes() {
    platform::Types::Register<AudioManager>("AudioManager");
    platform::Types::Register<SFXPlayer>("SFXPlayer");

    platform::Types::Register<BasePopup>("BasePopup");
    platform::Types::Register<CommonPopup>("CommonPopup");
    platform::Types::Register<LoadingLayer>("LoadingLayer");
    platform::Types::Register<AchievementUnlocked>("AchievementUnlocked");
}
