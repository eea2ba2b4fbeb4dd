#pragma once

#include "Platform/Services/Local/LocalService.h"
#include "Platform/Services/PluginBridge.h"

#include <array>

namespace platform {

class NativeAdView;

/// The product's plug-in classes other than the one for ads, to which it passes calls on. Each call is noted under its
/// method's name, with "class" and "arguments".
class LocalPlugins final : public PluginBridge, public LocalService {
public:
    LocalPlugins() : LocalService(Reach::OnDevice) {}

    JsonValue CallStatic(const std::string& className, const std::string& method,
                         const JsonValue::Array& arguments) override;
    void CallActivity(const std::string& method, const JsonValue::Array& arguments) override;

    /// The player is never asked, so the consent form has nothing to report. It answers whatever the fault, only with
    /// the empty text when it fails, since the boot waits for it.
    std::string consentAnswer;
    /// All zeros, as on a device that opted out of tracking.
    std::string advertisingId = "00000000-0000-0000-0000-000000000000";

private:
    void AnswerConsent();
};

/// The plug-in for app-open, native and rewarded-interstitial ads, with placeholders for all three. Faults go by the
/// name of the method called; a malformed answer has a payload without its fields.
class LocalAdPlugin final : public LocalService {
public:
    static constexpr const char* className = "com.ruzudir.admob.AdmobAdsHelper";
    static constexpr const char* receiver = "Kessor_NativeAdmob";
    /// After a failed load of the ads that it loads by itself.
    static constexpr double retrySeconds = 30;

    LocalAdPlugin() : LocalService(Reach::OverNetwork) {}

    JsonValue Call(const std::string& method, const JsonValue::Array& arguments);

private:
    struct Slot {
        std::string unitId;
        bool ready = false;
    };

    struct NativeSlot : Slot {
        Ref<NativeAdView> view;
    };

    void LoadAppOpen();
    void ShowAppOpen();
    void LoadRewarded();
    void ShowRewarded();
    void LoadNative(int type);
    void ShowNative(const JsonValue::Array& arguments);
    void HideNative(int type);
    NativeSlot& Native(int type);

    Slot appOpen_;
    Slot rewarded_;
    std::array<NativeSlot, 2> natives_;
};

} // namespace platform
