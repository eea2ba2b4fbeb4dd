/*
 * Carries out the game's ad requests on top of the format controllers, with one shared `state` for
 * callbacks, context, observers and the saved time scale. A show request passes the build, format
 * and overall gates, stores the caller's callback under its format and then starts the controller.
 * The result comes back through UpdateShowAdsComplete, which runs the stored callback. Changes of
 * the switches are announced to observers by scope, where the empty scope stands for ads as a
 * whole and a format's name for that format.
 */
#include "_Core/Scripts/Monetization/Ads/Ads.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Services/PluginBridge.h"
#include "Platform/Storage/Preferences.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/Foundation/MainThreadDispatcher.h"
#include "_Core/Scripts/Monetization/Ads/AdsControllers/AppOpenAdsController.h"
#include "_Core/Scripts/Monetization/Ads/AdsControllers/FullScreenControllers.h"
#include "_Core/Scripts/Monetization/Ads/AdsControllers/NativeAdsController.h"

namespace kessor::ads {
namespace {

constexpr char forceSkipKey[] = "app_open_ads_force_skip";
constexpr char noContext[] = "none";

bool BuildHasAds() {
    return GlobalConfig::Ins()->adsEnabled;
}

// Null when the format has no controller or one of another class, so callers test the result
// before they use it.
AppOpenAdsController* AppOpenController() {
    return dynamic_cast<AppOpenAdsController*>(Ads::GetAdsController(AdsType::APP_OPEN));
}

NativeAdsController* NativeController() {
    return dynamic_cast<NativeAdsController*>(Ads::GetAdsController(AdsType::NATIVE));
}

// `action` is taken by value so that the coroutine's frame keeps it alive across the wait. A
// reference could dangle once CallDelay has returned.
Routine CallAfterRealTime(float delay, Handler<> action) {
    co_await RealSeconds(delay);
    action();
}

} // namespace

AdsController* Ads::GetAdsControllerIfDisplayable(AdsType type) {
    return BuildHasAds() && IsDisplayable(type) ? GetAdsController(type) : nullptr;
}

// A refused request returns without storing or calling `onCompleted`. Callers that need an answer
// must check the gates themselves first, as ShowInterstitial does.
void Ads::ShowAds(AdsType type, Completion onCompleted, Text adsPlacementName) {
    AdsController* controller = GetAdsControllerIfDisplayable(type);
    if (!controller) return;
    // Stored before the controller starts, so that a result reported during ShowAds already finds
    // its callback. It replaces the format's previous one.
    state->showAdsCallbacks.Set(type, std::move(onCompleted));
    controller->AdsPlacementName = adsPlacementName;
    controller->ShowAds();
}

void Ads::ShowBanner(Text adsPlacementName) {
    ShowAds(AdsType::BANNER, {}, adsPlacementName);
}

// Asks for the controller without the display gates, so a banner can still be taken down after ads
// were switched off.
void Ads::HideBanner() {
    if (AdsController* banner = GetAdsController(AdsType::BANNER)) banner->HideAds();
}

void Ads::ShowInterstitial(Completion onDone, Text adsPlacementName) {
    ShowInterstitial(noContext, std::move(onDone), adsPlacementName);
}

void Ads::ShowInterstitial(Text context, Completion onDone, Text adsPlacementName) {
    // Checked before the context is written, so the interstitial on the screen keeps its own
    // context and callback while the new caller gets false.
    if (IsShowing(AdsType::INTERSTITIAL)) return onDone(false);
    state->currentContext = context;
    // ShowAds would drop the callback of a refused request in silence, so the gates are tested
    // here first and the caller is told false.
    auto* controller = dynamic_cast<InterstitialController*>(GetAdsControllerIfDisplayable(AdsType::INTERSTITIAL));
    if (!controller) return onDone(false);
    // The force flag is lent to the controller for this one request and cleared on both sides
    // afterwards. A request refused above leaves `state->forceShowInterstitial` set for the next
    // one.
    controller->forceShow = state->forceShowInterstitial;
    ShowAds(AdsType::INTERSTITIAL, std::move(onDone), adsPlacementName);
    controller->forceShow = false;
    state->forceShowInterstitial = false;
}

void Ads::ShowRewardAds(Completion onCompleted, Text adsPlacementName) {
    ShowRewardAds(noContext, std::move(onCompleted), adsPlacementName);
}

void Ads::ShowRewardAds(Text context, Completion onCompleted, Text adsPlacementName) {
    ShowForReward(AdsType::REWARDED, context, std::move(onCompleted), adsPlacementName);
}

void Ads::ShowRewardInter(Completion onCompleted, Text adsPlacementName) {
    ShowRewardInter(noContext, std::move(onCompleted), adsPlacementName);
}

void Ads::ShowRewardInter(Text context, Completion onCompleted, Text adsPlacementName) {
    ShowForReward(AdsType::RWD_INTER, context, std::move(onCompleted), adsPlacementName);
}

void Ads::ShowForReward(AdsType type, Text context, Completion onCompleted, Text adsPlacementName) {
    // The reward of the ad on the screen belongs to whoever asked for it.
    if (IsShowing(type)) return;
    // The context is written before the gates in ShowAds, so it changes even when they then refuse
    // the request.
    state->currentContext = context;
    ShowAds(type, std::move(onCompleted), adsPlacementName);
}

void Ads::ShowAppOpenAds() {
    ShowAds(AdsType::APP_OPEN, {}, {});
}

void Ads::ShowNative(const NativeAdsData& data) {
    if (GetAdsControllerIfDisplayable(AdsType::NATIVE)) NativeController()->ShowAds(data);
}

void Ads::HideNative(const NativeAdsData& data) {
    if (NativeAdsController* native = NativeController()) native->HideAds(data);
}

void Ads::LoadInterstitial() {
    if (AdsController* controller = GetAdsController(AdsType::INTERSTITIAL)) controller->LoadAds();
}

void Ads::LoadRewardAds() {
    if (AdsController* controller = GetAdsController(AdsType::REWARDED)) controller->LoadAds();
}

void Ads::UpdateShowAdsComplete(AdsType adsType, bool completed) {
    // Displayers call this in the middle of closing an ad, which a caller's error must not cut short.
    platform::Guarded([&] { state->showAdsCallbacks.GetOr(adsType)(completed); });
}

// Needs a controller, the format's own switch and the overall switch, all at once. Whether an ad
// is loaded plays no part; IsAvailable answers that.
bool Ads::IsDisplayable(AdsType type) {
    const AdsController* controller = GetAdsController(type);
    return controller && controller->Displayable() && IsDisplayable();
}

// Does nothing in a build without ads: neither the switch changes nor do observers hear of it.
void Ads::SetDisplayable(bool displayable) {
    if (!BuildHasAds()) return;
    state->adsDisplayable = displayable;
    NotifyScope({});
}

void Ads::SetDisplayable(AdsType type, bool displayable) {
    AdsController* controller = GetAdsController(type);
    if (!controller || !BuildHasAds()) return;
    controller->SetDisplayable(displayable);
    Notify(type);
}

// Looks for a loaded ad under the overall switch and does not ask the format's own one. A format
// turned off by SetDisplayable can therefore be available and still not displayable.
bool Ads::IsAvailable(AdsType type) {
    const AdsController* controller = GetAdsController(type);
    return controller && controller->AdsAvailable() && IsDisplayable();
}

bool Ads::IsAdsEnabled(AdsType type) {
    const AdsController* controller = GetAdsController(type);
    return controller && controller->Enabled();
}

bool Ads::IsShowing(AdsType type) {
    const AdsController* controller = GetAdsController(type);
    return controller && controller->IsShowing();
}

bool Ads::IsNativeAdsReady(NativeAdsType adsType, const NativeAdsPlacementName& placementName) {
    const NativeAdsController* native = NativeController();
    return native && native->IsAdReady(placementName, adsType);
}

float Ads::BannerSize() {
    const AdsController* banner = GetAdsController(AdsType::BANNER);
    return banner ? banner->DisplaySize().y : 0;
}

bool Ads::AppOpenAdsForceSkip() {
    // Just a stored 1 counts as true; other numbers read as false.
    return platform::Preferences::GetInt(forceSkipKey) == 1;
}

void Ads::SetAppOpenAdsForceSkip(bool skip) {
    platform::Preferences::SetInt(forceSkipKey, skip ? 1 : 0);
}

bool Ads::AppOpenAdsShowAtLoaded() {
    const AppOpenAdsController* appOpen = AppOpenController();
    return appOpen && appOpen->ShowAtLoaded;
}

void Ads::SetAppOpenAdsShowAtLoaded(bool show) {
    if (AppOpenAdsController* appOpen = AppOpenController()) appOpen->ShowAtLoaded = show;
}

void Ads::Subscribe(const Observer& handler, bool notifyInstant) {
    state->observerProvider.Subcribe({}, handler);
    // The notice goes to the whole scope, not to the new handler alone, so earlier observers of
    // that scope are called again too.
    if (notifyInstant) NotifyScope({});
}

void Ads::Subscribe(AdsType type, const Observer& handler, bool notifyInstant) {
    state->observerProvider.Subcribe(platform::EnumName(type), handler);
    if (notifyInstant) Notify(type);
}

void Ads::Unsubscribe(const Observer& handler) {
    state->observerProvider.Unsubscribe({}, handler);
}

void Ads::Unsubscribe(AdsType type, const Observer& handler) {
    state->observerProvider.Unsubscribe(platform::EnumName(type), handler);
}

void Ads::Notify(AdsType type) {
    NotifyScope(platform::EnumName(type));
}

void Ads::NotifyScope(Text scope) {
    // An observer's error must not keep a displayer from pausing the game or loading again.
    if (const Ref<Ads> ads = Ins()) platform::Guarded([&] { state->observerProvider.Notify(*ads, scope); });
}

void Ads::PauseGame() {
    MainThreadDispatcher::Enqueue([] {
        if (state->currentTimeScale) return;
        state->currentTimeScale = Time::Scale();
        Time::SetScale(0);
        platform::Audio::SetPaused(true);
    });
}

// Pauses are not counted: one resume ends them however often PauseGame was called. The exchange
// empties the saved scale, so a further resume changes nothing and leaves a scale set by the game
// alone.
void Ads::ResumeGame() {
    MainThreadDispatcher::Enqueue([] {
        const auto scale = std::exchange(state->currentTimeScale, std::nullopt);
        if (!scale) return;
        Time::SetScale(*scale);
        platform::Audio::SetPaused(false);
    });
}

platform::RoutineHandle Ads::CallDelay(float delay, Handler<> action) {
    return Ins()->StartRoutine(CallAfterRealTime(delay, std::move(action)));
}

void Ads::Log(Text text) {
    platform::Log::Info("[Ads] {}", text);
}

void Ads::CallJavaFunc(Text func, const JsonValue::Array& arguments) {
    platform::Service<platform::PluginBridge>().CallActivity(func, arguments);
}

} // namespace kessor::ads
