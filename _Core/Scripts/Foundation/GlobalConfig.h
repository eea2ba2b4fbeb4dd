#pragma once

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Log.h"
#include "_Core/Scripts/Foundation/Profiles.h"
#include "_Core/Scripts/Foundation/SingletonScriptObject.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kessor {

/// A language that the player may choose. Its text is a display name or a localisation key.
struct Language {
    std::string code;
    std::string text;

    void Describe(Fields& fields);
};

/// The switches and addresses that the build is made with, and the launch profile in use.
class GlobalConfig final : public SingletonScriptObject<GlobalConfig> {
public:
    /// Not stored. Null until the boot loader's first frame, and when no profile matches.
    const ProfileConfig* SelectedProfile = nullptr;
    int selectedProfileId = 0;

    bool adsEnabled = true;
    bool autoUpdate = false;
    /// 0 is a flexible update, anything else an immediate one.
    int updateType = 0;
    /// An update is offered once the installed version is that many days stale.
    int stalenessDays = 1;
    bool simulateAutoUpdate = false;
    /// Seconds until the screen sleeps, or -1 for never.
    int screenSleepMode = -1;

    bool appStorePromotionPurchase = false;
    int fakeStoreMode = 0;
    bool verifyPurchasingOnline = false;
    bool unifyProductId = true;

    std::string gameId;
    /// Enciphers what is sent to the leaderboard and game services, which must hold the same key. Never log it.
    std::string payloadKey;
    std::string trackingServer = "https://tracking.kessor.invalid";
    std::string iosAppId;
    bool useSignInWithApple = false;
    bool resolutionScaling = false;
    int targetDPI = 360;
    std::string googleWebClientId = "WEB_CLIENTID";
    std::vector<Language> languages;

    platform::AudioMixerGroup mainMixer;
    std::string musicParam = "music";
    std::string sfxParam = "sfx";
    std::string ingameSfxParam = "ingame-sfx";

    /// The 32-byte key and 16-byte vector of the masked numbers. Changing them makes every saved amount unreadable.
    platform::Bytes safeValueKey;
    platform::Bytes safeValueIv;

    /// Takes the profile that the host asked for, or else the first with `selectedProfileId`.
    static void SelectProfile();

    // The selected profile's values. Without one, logging and cheats are on and every service is off.
    // A log kept on from the command line writes the informational lines whatever the profile says.
    static bool VerboseLog() { return platform::Log::IsKeptEnabled() || Switch(&ProfileConfig::verboseLog, true); }
    static bool DebugLog() { return Switch(&ProfileConfig::debugLog, true); }
    static bool CheatEnabled() { return Switch(&ProfileConfig::cheatEnabled, true); }
    static bool CheatNewDay() { return Switch(&ProfileConfig::cheatNewDay, true); }
    static bool AuthenticateUser() { return Switch(&ProfileConfig::authenticateUser, false); }
    static bool StoreRemoteData() { return Switch(&ProfileConfig::storeRemoteData, false) && AuthenticateUser(); }
    static bool SyncDate() { return Switch(&ProfileConfig::syncDate, false); }
    static bool SyncArena() { return Switch(&ProfileConfig::syncArena, false); }
    static bool LogRestApi() { return Switch(&ProfileConfig::logRestApi, false); }
    static std::string FakeUserId();

    // These raise NullReferenceError while no profile is selected.
    static std::string LeaderboardURL() { return Profile().leaderboardUrl; }
    static std::string GameServiceURL() { return Profile().leaderboardUrl; }
    static LaunchEnvironment Environment() { return Profile().environment; }
    static bool UsePhoton() { return Profile().usePhoton; }

    /// The display name of a language; "English" for a code that is not listed.
    static std::string FindLanguageText(std::string_view currentLanguage);

    /// For build tools: the folder of a project that generated code goes to, made if it is missing.
    static std::filesystem::path GenPath(const std::filesystem::path& projectFolder);

    void Describe(Fields& fields) override;

private:
    static const ProfileConfig& Profile() { return platform::Deref(Ins()->SelectedProfile); }
    static bool Switch(bool ProfileConfig::* member, bool withoutProfile);
};

} // namespace kessor
