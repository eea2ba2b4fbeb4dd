#include "_Core/Scripts/Screens/FeatureScreenTypes.h"

#include "_Core/Scripts/Screens/Quest/QuestProgressDrawer.h"

namespace kessor {

void RegisterFeatureScreenTypes() {
    platform::Types::Register<QuestProgressDrawer>("QuestProgressDrawer");
}

} // namespace kessor
