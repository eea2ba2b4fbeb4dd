#include "_Core/Scripts/Screens/FeatureScreenTypes.h"

#include "_Core/Scripts/Screens/Quest/QuestProgressDrawer.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialManager.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialMarkers.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialPanels.h"
#include "_Core/Scripts/Screens/Tutorial/TutorialPointers.h"

namespace kessor {

void RegisterFeatureScreenTypes() {
    platform::Types::Register<TutorialManager>("kessor.TutorialManager");
    platform::Types::Register<TutorialHandler>("kessor.TutorialHandler");
    platform::Types::Register<UITutorialDialog>("kessor.UITutorialDialog");
    platform::Types::Register<UITutorialInstruction>("kessor.UITutorialInstruction");
    platform::Types::Register<UITutorialFocus>("kessor.UITutorialFocus");
    platform::Types::Register<UITutorialHand>("kessor.UITutorialHand");
    platform::Types::Register<UITutorialStepFocus>("kessor.UITutorialStepFocus");
    platform::Types::Register<UITutorialTrigger>("kessor.UITutorialTrigger");

    platform::Types::Register<QuestProgressDrawer>("QuestProgressDrawer");
}

} // namespace kessor
