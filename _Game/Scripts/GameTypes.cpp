/*
 * Ties classes to the text names by which data refers to them.
 */
#include "_Game/Scripts/GameTypes.h"

#include "_Game/Scripts/GameObjectPool.h"
#include "_Game/Scripts/Gameplay/BoxObject.h"
#include "_Game/Scripts/Gameplay/CoinDrops.h"
#include "_Game/Scripts/Gameplay/DamageHintMgr.h"
#include "_Game/Scripts/Gameplay/EvolveEffect.h"
#include "_Game/Scripts/Gameplay/GameSettings.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Gameplay/PetObject.h"
#include "_Game/Scripts/Gameplay/PetTouchHandler.h"
#include "_Game/Scripts/Gameplay/SpecialPets.h"
#include "_Game/Scripts/Gameplay/TutorialManager.h"
#include "_Game/Scripts/MAnim.h"

// The strings are part of the content's format: a class renamed in code must keep its string here,
// or the files that use it must change too. GameObjectPool::New without a name also goes through
// the registry, asking for the class's name and then looking for a sample called that.
// New<BoxObject>() thus needs a template named "BoxObject", and a changed string would leave it
// with nothing.
void RegisterGameTypes() {
    platform::Types::Register<GameSettings>("GameSettings");
    platform::Types::Register<BoxObject>("BoxObject");
    platform::Types::Register<DamageHintMgr>("DamageHintMgr");
    platform::Types::Register<DamageInfo>("DamageInfo");
    platform::Types::Register<EvolveEffect>("EvolveEffect");
    platform::Types::Register<Explosion>("Explosion");
    platform::Types::Register<GameObjectPool>("GameObjectPool");
    platform::Types::Register<Gameplay>("Gameplay");
    platform::Types::Register<MAnim>("MAnim");
    platform::Types::Register<MotherPetObject>("MotherPetObject");
    platform::Types::Register<PetObject>("PetObject");
    platform::Types::Register<PetTouchHandler>("PetTouchHandler");
    platform::Types::Register<PoopObject>("PoopObject");
    platform::Types::Register<RasingStarObject>("RasingStarObject");
    platform::Types::Register<TutorialManager>("TutorialManager");
    platform::Types::Register<UltimatePetObject>("UltimatePetObject");
}
