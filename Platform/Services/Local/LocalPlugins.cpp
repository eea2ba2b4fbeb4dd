/*
 * Answers the game's calls to its plug-in classes, with placeholders instead of real ads.
 * LocalPlugins gives a few fixed answers itself and passes ad calls to LocalAdPlugin. There the
 * outcome of a load or show follows as messages posted to the scene, whose payloads part their
 * fields with underscores. An ad has to be loaded before it can be shown; a show that comes too
 * early is reported as closed or failed, or ignored for native ads.
 */
#include "Platform/Services/Local/LocalPlugins.h"

#include "Platform/Scene/Application.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Local/ServiceScreens.h"
#include "Platform/Services/ServiceError.h"

namespace platform {
namespace {

const JsonValue& Argument(const JsonValue::Array& arguments, std::size_t index) {
    if (index >= arguments.size()) throw InvalidCastError("An argument is missing");
    return arguments[index];
}

int IntArgument(const JsonValue::Array& arguments, std::size_t index) {
    return Saturate<int>(Argument(arguments, index).AsDouble());
}

/// "1.4.2" gives 10402.
int VersionCode() {
    auto numbers = Split(Application::Setup().version, '.');
    // Missing parts count as 0 and a fourth is dropped, so "1.4" gives 10400. Parts must stay
    // below 100 for codes to keep their order: "1.100.0" gives 20000, just as "2.0.0" does.
    numbers.resize(3);
    int code = 0;
    for (const std::string& number : numbers) code = code * 100 + ParseInt(number).value_or(0);
    return code;
}

void Send(std::string message, std::string payload = {}) {
    Scene::Post(LocalAdPlugin::receiver, std::move(message), std::move(payload));
}

std::string Payload(Fault fault, std::string text) {
    return fault == Fault::Malformed ? "?" : std::move(text);
}

/// Underscores part the fields of a payload, so none may hold one.
std::string Field(const std::string& text) {
    return ReplaceAll(text, "_", "-");
}

// Makes five fields: the unit "a_b" gives "a-b_placeholder_0_USD_0". Without Field, the unit's own
// underscore would add a sixth.
std::string PaidRecord(Fault fault, const std::string& unitId) {
    return Payload(fault, Field(unitId) + "_placeholder_0_USD_0");
}

} // namespace

JsonValue LocalPlugins::CallStatic(const std::string& className, const std::string& method,
                                   const JsonValue::Array& arguments) {
    JsonValue::Object noted{{"class", className}, {"arguments", arguments}};
    // Handled ahead of Accept, which throws under Fault::Fail, because the consent answer has to
    // come even then.
    if (className == "com.ruzudir.ConsentInfoUpdator" && method == "UpdateConsentInfo") {
        Note(method, std::move(noted));
        AnswerConsent();
        return {};
    }

    Accept(method, std::move(noted));
    if (className == LocalAdPlugin::className) {
        try {
            return Service<LocalAdPlugin>().Call(method, arguments);
        } catch (const InvalidCastError& error) {
            throw ServiceError("Bad call of " + method + ": " + error.what());
        }
    }
    if (FaultOf(method) == Fault::Malformed) return {};
    if (className == "com.ruzudir.GaidHelper" && method == "getGAID") return advertisingId;
    if (className == "com.ruzudir.AndroidNative" && method == "GetVersionCode") return VersionCode();
    if (className == "com.ruzudir.GameWithAdsActivity" && method == "OnGameFirstFrame") return {};
    throw ServiceError("There is no method " + className + "." + method);
}

void LocalPlugins::CallActivity(const std::string& method, const JsonValue::Array& arguments) {
    Accept(method, {{"class", "activity"}, {"arguments", arguments}});
}

void LocalPlugins::AnswerConsent() {
    Later("UpdateConsentInfo", [this](Fault fault) {
        Scene::Post("ConsentInfoUpdator", "OnCompleted", IsFailure(fault) ? "" : Payload(fault, consentAnswer));
    });
}

JsonValue LocalAdPlugin::Call(const std::string& method, const JsonValue::Array& arguments) {
    // Noted but not accepted: a fault doesn't throw here, but shows in the messages sent later or
    // in a view that isn't opened.
    Note(method, {{"arguments", arguments}});
    if (method == "Init") {
        // Starting needs no connection; the loads that follow do.
        Later(method, [](Fault fault) {
            if (fault != Fault::Fail) Send("OnInit");
        });
    } else if (method == "InitAppOpenAd") {
        appOpen_.unitId = Argument(arguments, 0).AsText();
        LoadAppOpen();
    } else if (method == "ShowAppOpenAds") {
        ShowAppOpen();
    } else if (method == "LoadRewardedInterstitial") {
        rewarded_.unitId = Argument(arguments, 0).AsText();
        LoadRewarded();
    } else if (method == "ShowRewardedInterstitial") {
        ShowRewarded();
    } else if (method == "InitNativeAds") {
        const auto& main = Argument(arguments, 0).AsArray();
        // The second list is read just when the first is empty, and both slots take the first unit
        // of the chosen one. With an empty list and then "u1", "u2", types 0 and 1 both get "u1".
        const auto& units = main.empty() ? Argument(arguments, 1).AsArray() : main;
        for (int type = 0; type < std::ssize(natives_); ++type) {
            Native(type).unitId = units.empty() ? "" : units.front().AsText();
            LoadNative(type);
        }
    } else if (method == "IsNativeAdsReady") {
        return Native(IntArgument(arguments, 1)).ready;
    } else if (method == "ShowNativeAds") {
        ShowNative(arguments);
    } else if (method == "HideNativeAds") {
        HideNative(IntArgument(arguments, 0));
    } else if (method != "SetDelayRefresh") { // a placeholder has nothing to refresh to
        throw ServiceError(std::string("There is no method ") + className + "." + method);
    }
    return {};
}

void LocalAdPlugin::LoadAppOpen() {
    Later("InitAppOpenAd", [this](Fault fault) {
        appOpen_.ready = !IsFailure(fault);
        Send(appOpen_.ready ? "AppOpenAd_onAdLoaded" : "AppOpenAd_onAdLoadFailed", appOpen_.unitId);
        // A failed load books the next one, so with the network unreachable it is tried again
        // about every 30 real seconds until a load succeeds.
        if (!appOpen_.ready) CallAfter(RealSeconds(retrySeconds), this, [this] { LoadAppOpen(); });
    });
}

void LocalAdPlugin::ShowAppOpen() {
    Later("ShowAppOpenAds", [this](Fault fault) {
        // There is no message for a failed show; reporting it closed lets whoever waits for the ad go on.
        if (!appOpen_.ready || IsFailure(fault) || AdScreen::Showing()) return Send("AppOpenAd_onAdClosed");
        // A refused show above leaves the ad ready. From here it is spent, and closing the screen
        // loads the next.
        appOpen_.ready = false;
        AdScreen::Open(AdScreen::Kind::Plain)->closed.Add(this, [this] {
            Send("AppOpenAd_onAdClosed");
            LoadAppOpen();
        });
        Send("AppOpenAd_onAdShowed", appOpen_.unitId);
        Send("AppOpenAd_onPaidEvent", PaidRecord(fault, appOpen_.unitId));
    });
}

// A failed load isn't retried here, unlike for the other two kinds; the game has to ask again.
void LocalAdPlugin::LoadRewarded() {
    Later("LoadRewardedInterstitial", [this](Fault fault) {
        rewarded_.ready = !IsFailure(fault);
        Send(rewarded_.ready ? "RewardedInterstitial_onAdLoaded" : "RewardedInterstitial_OnAdFailedToLoad");
    });
}

void LocalAdPlugin::ShowRewarded() {
    Later("ShowRewardedInterstitial", [this](Fault fault) {
        // The exchange spends the ad before the other tests, so even a show that fails needs a new
        // load.
        if (!std::exchange(rewarded_.ready, false) || IsFailure(fault) || AdScreen::Showing()) {
            return Send("RewardedInterstitial_onAdFailedToShow");
        }
        const auto screen = AdScreen::Open(AdScreen::Kind::Rewarded);
        screen->rewardEarned.Add(this,
                                 [fault] { Send("RewardedInterstitial_OnRewarded", Payload(fault, "reward_1")); });
        screen->closed.Add(this, [] { Send("RewardedInterstitial_OnDismissed"); });
        Send("RewardedInterstitial_onAdShowed");
        Send("RewardedInterstitial_onAdImpression");
        Send("RewardedInterstitial_onPaidEvent", PaidRecord(fault, rewarded_.unitId));
    });
}

void LocalAdPlugin::LoadNative(int type) {
    Later("InitNativeAds", [this, type](Fault fault) {
        NativeSlot& slot = Native(type);
        slot.ready = !IsFailure(fault);
        if (slot.ready) return Send("OnNativeAdLoaded", Payload(fault, ToText(type)));
        // Type 1 with the unit "a_b" fails as "1_a-b", so the first field tells the slot.
        Send("OnNativeLoadedAdFailed", ToText(type) + "_" + Field(slot.unitId));
        CallAfter(RealSeconds(retrySeconds), this, [this, type] { LoadNative(type); });
    });
}

void LocalAdPlugin::ShowNative(const JsonValue::Array& arguments) {
    const int type = IntArgument(arguments, 1);
    // Arguments 2 and 3 swap places in the look, while 4 and 5 keep their order. They are all read
    // before the old view is hidden, so a missing argument leaves it on screen.
    const NativeAdView::Look look{{IntArgument(arguments, 3), IntArgument(arguments, 2)},
                                  {IntArgument(arguments, 4), IntArgument(arguments, 5)},
                                  Argument(arguments, 6).AsText(),
                                  Argument(arguments, 7).AsText()};
    HideNative(type);
    NativeSlot& slot = Native(type);
    // The fault is taken at once, not at a later turn, since the view opens within the call. The
    // old view is gone by now even if no new one opens. A show leaves ready set, so one load
    // serves repeated shows.
    if (!slot.ready || IsFailure(FaultOf("ShowNativeAds"))) return;
    slot.view = NativeAdView::Open(look);
    Later("ShowNativeAds", [unitId = slot.unitId](Fault fault) { Send("OnNativeAdPaid", PaidRecord(fault, unitId)); });
}

void LocalAdPlugin::HideNative(int type) {
    // The slot is emptied before the view is destroyed, so hiding a second time does nothing.
    if (const auto view = std::exchange(Native(type).view, {})) view->Object().Destroy();
}

// Types 0 and 1 exist. Another number, which may come straight from a caller's argument, throws
// before it can index the array.
LocalAdPlugin::NativeSlot& LocalAdPlugin::Native(int type) {
    if (type < 0 || type >= std::ssize(natives_)) throw ServiceError("There is no native ad type " + ToText(type));
    return natives_[static_cast<std::size_t>(type)];
}

} // namespace platform
