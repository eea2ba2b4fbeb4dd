#include "_Core/Scripts/UI/UITypes.h"

#include "Platform/Core/Types.h"
#include "_Core/Scripts/UI/Rewards/UIReward.h"
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"
#include "_Core/Scripts/UI/Base/BaseToast.h"
#include "_Core/Scripts/UI/ColllectingAnimation/Animation/AnimConfig.h"
#include "_Core/Scripts/UI/ColllectingAnimation/Handlers/CollectHandler.h"
#include "_Core/Scripts/UI/UserProperty/UICurrency.h"
#include "_Core/Scripts/UI/UserProperty/UIUnlockContent.h"
#include "_Core/Scripts/UI/UserProperty/UIUserStat.h"

namespace kessor {

void RegisterUITypes() {
    namespace Types = platform::Types;
    Types::Register<CollectingManager>("kessor.CollectingManager");
    Types::Register<CollectHandler>("kessor.CollectHandler");
    Types::Register<CollectCurrencyHandler>("kessor.CollectCurrencyHandler");
    Types::Register<CollectItemHandler>("kessor.CollectItemHandler");
    Types::Register<CollectChestKeyHandler>("kessor.CollectChestKeyHandler");
    Types::Register<CollectStatHandler>("kessor.CollectStatHandler");
    Types::Register<AnimExploseConfig>("kessor.AnimExploseConfig");
    Types::Register<AnimDropConfig>("kessor.AnimDropConfig");
    Types::Register<UICurrency>("kessor.UICurrency");
    Types::Register<UIUserStat>("kessor.UIUserStat");
    Types::Register<UIUnlockInfo>("kessor.UIUnlockInfo");
    Types::Register<UIUserAttribute>("kessor.UIUserAttribute");
    Types::Register<UIProfileID>("kessor.UIProfileID");
    Types::Register<UIFeatureInfo>("kessor.UIFeatureInfo");
    Types::Register<UIUnlockContent>("UIUnlockContent");
    Types::Register<UIUnlockContents>("UIUnlockContents");
    Types::Register<UIVersionText>("UIVersionText");
    Types::Register<UIToastContent>("UIToastContent");
    Types::Register<UICountDownTime>("kessor.UICountDownTime");
    Types::Register<UICountDownTimeV2>("kessor.UICountDownTimeV2");
    Types::Register<UIReward>("kessor.UIReward");
    Types::Register<UIRewardDetail>("kessor.UIRewardDetail");
}

} // namespace kessor
