/*
 * Picks the launch profile and answers questions about the configuration, mostly through static
 * methods that read the single instance. SelectProfile sets the pointer that Switch and Profile
 * depend on; until then Switch gives its caller's default.
 */
#include "_Core/Scripts/Foundation/GlobalConfig.h"

#include "_Core/Scripts/Foundation/StringExt.h"

namespace kessor {

void Language::Describe(Fields& fields) {
    fields.Required("code", code);
    fields.Required("text", text);
}

void GlobalConfig::SelectProfile() {
    const ProfileConfig* requested = Profiles::Requested();
    // A requested profile wins even when its id differs from selectedProfileId. With no match the
    // pointer is null, which the switches allow for.
    Ins()->SelectedProfile = requested ? requested : FindById(Profiles::Ins()->profiles, Ins()->selectedProfileId);
}

std::string GlobalConfig::FakeUserId() {
    // The test comes first because Profile raises an error when none is selected.
    return Ins()->SelectedProfile ? Profile().fakeUserId : std::string();
}

std::string GlobalConfig::FindLanguageText(std::string_view currentLanguage) {
    for (const Language& language : Ins()->languages) {
        // Codes must match exactly, including case, and the first match wins.
        if (language.code == currentLanguage) return StringExt::ToLocalized(language.text);
    }
    return "English";
}

std::filesystem::path GlobalConfig::GenPath(const std::filesystem::path& projectFolder) {
    std::filesystem::path folder = projectFolder / "_Game/Scripts/_gen";
    // Does nothing if the folder exists, and throws if it cannot be made.
    std::filesystem::create_directories(folder);
    return folder;
}

void GlobalConfig::Describe(Fields& fields) {
    // SelectedProfile is left out on purpose of storage: only the id is described, and
    // SelectProfile works out the pointer from it.
    fields("selectedProfileId", selectedProfileId);
    fields("adsEnabled", adsEnabled);
    fields("autoUpdate", autoUpdate);
    fields("updateType", updateType);
    fields("stalenessDays", stalenessDays);
    fields("simulateAutoUpdate", simulateAutoUpdate);
    fields("screenSleepMode", screenSleepMode);
    fields("appStorePromotionPurchase", appStorePromotionPurchase);
    fields("fakeStoreMode", fakeStoreMode);
    fields("verifyPurchasingOnline", verifyPurchasingOnline);
    fields("unifyProductId", unifyProductId);
    fields("gameId", gameId);
    fields("payloadKey", payloadKey);
    fields("trackingServer", trackingServer);
    fields("iosAppId", iosAppId);
    fields("useSignInWithApple", useSignInWithApple);
    fields("resolutionScaling", resolutionScaling);
    fields("targetDPI", targetDPI);
    fields("googleWebClientId", googleWebClientId);
    fields("languages", languages);
    fields("mainMixer", mainMixer);
    fields("musicParam", musicParam);
    fields("sfxParam", sfxParam);
    fields("ingameSfxParam", ingameSfxParam);
    fields("safeValueKey", safeValueKey);
    fields("safeValueIv", safeValueIv);
}

// The member pointer lets one function serve all the boolean switches, each with its own value for
// the case without a profile.
bool GlobalConfig::Switch(bool ProfileConfig::* member, bool withoutProfile) {
    const ProfileConfig* profile = Ins()->SelectedProfile;
    return profile ? profile->*member : withoutProfile;
}

} // namespace kessor
