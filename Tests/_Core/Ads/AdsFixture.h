/*
 * Starts the ads with a recorder in place of the authored tracking vendors, and gives tests the
 * means to close ads, pass time and read back answers and event counts. Settings, waterfalls and
 * remote values are meant to be changed first; StartAds then brings up tracking, remote config and
 * ads, in that order. The helpers settle for some frames because the local services need them to
 * answer.
 */
#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Services/Local/LocalAdMediation.h"
#include "Platform/Services/Local/LocalCloud.h"
#include "Platform/Services/Local/LocalPlugins.h"
#include "Platform/Services/Local/ServiceScreens.h"
#include "Tests/Support/PlayerFixture.h"
#include "_Core/Scripts/Backend/RemoteConfig.h"
#include "_Core/Scripts/Foundation/ThirdPartyConfig.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor::ads {

/// The game's own ads settings, which a test may change before StartAds, over the local networks.
class AdsFixture : public PlayerFixture {
protected:
    using enum AdsType;
    using Answers = std::vector<bool>;

    // Tracking makes its own instance from the class name, out of a test's reach, so the counts go
    // to the static `reports`.
    class Recorder final : public tracking::TrackingVendor {
        void Init() override {}
        void OnEvent(const std::shared_ptr<const tracking::TrackingEvent>& event) override {
            ++(*reports)[event->Name];
        }
        void OnUserLogin(const std::string&) override {}
        void OnAppQuit() override {}
    };

    AdsFixture() {
        // The registered name carries the namespace that the className set in StartAds leaves out.
        setup.preparations.emplace_back([] { platform::Types::Register<Recorder>("kessor.tracking.Recorder"); });
    }

    static AdsConfig& Settings() { return ThirdPartyConfig::Ins()->adsConfig; }
    // The format must be in the Android list. The reference points into that list, so fetch it
    // again after adding a format.
    static std::vector<DisplayConfig>& Waterfall(AdsType type) {
        return std::ranges::find(Settings().android.formats, type, &AdsFormatConfig::type)->displays;
    }
    static DisplayConfig Display(AdsNetworkID network, int order = 1) {
        DisplayConfig display;
        display.networkId = network;
        display.order = order;
        display.placement = "unit";
        return display;
    }

    /// Runs on until the first ads have loaded.
    void StartAds() {
        auto& vendors = ThirdPartyConfig::Ins()->trackingConfig.vendors;
        // Drops the authored vendors, and must come before TrackingManager::Init for the Recorder
        // to hear the events.
        vendors.assign(1, {});
        vendors[0].className = "Recorder";
        tracking::TrackingManager::Init();
        RemoteConfig::Init();
        Ads::Init();
        Settle();
    }
    void Settle() { RunFrames(10); }
    // Needs an ad that is up by the end of the first Settle. The seconds it stays open decide
    // whether a rewarded ad pays.
    void CloseAd(double afterSeconds = 0) {
        Settle();
        RunSeconds(afterSeconds);
        platform::AdScreen::Showing()->Close();
        Settle();
    }
    void Idle(double seconds) {
        RunLongFrame(seconds);
        Settle();
    }
    bool AdOnScreen() {
        Settle();
        return static_cast<bool>(platform::AdScreen::Showing());
    }

    // The list is held by reference and must outlive the request. Each answer is appended, so a
    // request that was never answered shows as a missing entry.
    static Ads::Completion Into(Answers& list) {
        return {NoOwner, [&list](bool answer) { list.push_back(answer); }};
    }
    // Not the opposite of GameRuns: with the time stopped and the sound still playing, both are
    // false.
    static bool GameIsHeld() { return Time::Scale() == 0 && platform::Audio::IsPaused(); }
    static bool GameRuns() { return Time::Scale() == 1 && !platform::Audio::IsPaused(); }
    static int Reports(const std::string& name) { return reports->GetOr(name); }
    static platform::LocalAdMediation& Mediation() { return platform::Service<platform::LocalAdMediation>(); }
    static platform::LocalAdPlugin& Plugin() { return platform::Service<platform::LocalAdPlugin>(); }
    static void SetRemote(const JsonValue::Object& values) {
        platform::Service<platform::LocalRemoteSettings>().Activate(values);
    }

    Answers answers;
    static inline AppStatic<OrderedMap<std::string, int>> reports;
};

} // namespace kessor::ads
