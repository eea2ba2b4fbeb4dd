/*
 * Enters the foundation classes in the platform's type registry, so that they can be created from
 * a name in text. It must run before the first such lookup.
 */
#include "_Core/Scripts/Foundation/FoundationTypes.h"

#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Foundation/Input/GameEventTrigger.h"
#include "_Core/Scripts/Foundation/Input/TouchHandler.h"
#include "_Core/Scripts/Foundation/Input/Vibration.h"
#include "_Core/Scripts/Foundation/MainThreadDispatcher.h"
#include "_Core/Scripts/Foundation/PoolSystem.h"
#include "_Core/Scripts/Foundation/Scene/CatmullRomSpline.h"
#include "_Core/Scripts/Foundation/Scene/OpenHyperLink.h"
#include "_Core/Scripts/Foundation/Scene/SafeArea.h"
#include "_Core/Scripts/Foundation/Scene/SceneUtilities.h"
#include "_Core/Scripts/Foundation/SoundPlayer.h"
#include "_Core/Scripts/Foundation/ThirdPartyConfig.h"
#include "_Core/Scripts/Foundation/TickInterval.h"

namespace kessor {

// Each quoted name is a lookup key that the compiler does not check against its class. Renaming a
// class leaves the key as it is, and changing a key makes GameAssemblyHelper::CreateInstance
// return null for the old name.
void RegisterFoundationTypes() {
    using platform::Types::Register;
    Register<GlobalConfig>("kessor.GlobalConfig");
    Register<Profiles>("kessor.Profiles");
    Register<ProfileConfig>("kessor.ProfileConfig");
    Register<ThirdPartyConfig>("kessor.ThirdPartyConfig");

    Register<MainThreadDispatcher>("kessor.MainThreadDispatcher");
    Register<PoolSystem>("kessor.PoolSystem");
    Register<TickInterval>("kessor.TickInterval");
    Register<MusicPlayer>("kessor.MusicPlayer");
    Register<SoundPlayer>("kessor.SoundPlayer");

    // Some classes here and below, such as TouchPlane, Point and RenderScaler, have no include of
    // their own name above, so check this list rather than the includes when adding or removing
    // one.
    Register<GameEventTrigger>("kessor.GameEventTrigger");
    Register<HapticSource>("kessor.HapticSource");
    Register<TouchHandler>("kessor.TouchHandler");
    Register<TouchPlane>("kessor.TouchPlane");

    Register<CatmullRomSpline>("kessor.CatmullRomSpline");
    Register<CatmullRomSplineController>("kessor.CatmullRomSplineController");
    Register<DontDestroy>("kessor.DontDestroy");
    Register<FPSDisplay>("kessor.FPSDisplay");
    Register<InvertSafeArea>("kessor.InvertSafeArea");
    Register<OpenHyperLink>("kessor.OpenHyperLink");
    Register<Point>("kessor.Point");
    Register<RenderScaler>("kessor.RenderScaler");
    Register<SafeArea>("kessor.SafeArea");
    Register<SceneSwitcherToolbar>("kessor.SceneSwitcherToolbar");
}

} // namespace kessor
