#include "_Core/Scripts/Foundation/FoundationTypes.h"

#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Foundation/MainThreadDispatcher.h"
#include "_Core/Scripts/Foundation/PoolSystem.h"
#include "_Core/Scripts/Foundation/ThirdPartyConfig.h"
#include "_Core/Scripts/Foundation/TickInterval.h"

namespace kessor {

void RegisterFoundationTypes() {
    using platform::Types::Register;
    Register<GlobalConfig>("kessor.GlobalConfig");
    Register<Profiles>("kessor.Profiles");
    Register<ProfileConfig>("kessor.ProfileConfig");
    Register<ThirdPartyConfig>("kessor.ThirdPartyConfig");

    Register<MainThreadDispatcher>("kessor.MainThreadDispatcher");
    Register<PoolSystem>("kessor.PoolSystem");
    Register<TickInterval>("kessor.TickInterval");
}

} // namespace kessor
