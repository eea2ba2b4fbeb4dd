#include "_Core/Scripts/UI/UITypes.h"

#include "Platform/Core/Types.h"
#include "_Core/Scripts/UI/Rewards/UIReward.h"
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"

namespace kessor {

void RegisterUITypes() {
    namespace Types = platform::Types;
    Types::Register<UICountDownTime>("kessor.UICountDownTime");
    Types::Register<UICountDownTimeV2>("kessor.UICountDownTimeV2");
    Types::Register<UIReward>("kessor.UIReward");
    Types::Register<UIRewardDetail>("kessor.UIRewardDetail");
}

} // namespace kessor
