#include "_Core/Scripts/Foundation/Profiles.h"

#include "Platform/Scene/Application.h"
#include "_Core/Scripts/Foundation/ListExt.h"

namespace kessor {

void ProfileConfig::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("usePhoton", usePhoton);
    fields("verboseLog", verboseLog);
    fields("debugLog", debugLog);
    fields("logRestApi", logRestApi);
    fields("cheatEnabled", cheatEnabled);
    fields("cheatNewDay", cheatNewDay);
    fields("syncDate", syncDate);
    fields("syncArena", syncArena);
    fields("authenticateUser", authenticateUser);
    fields("storeRemoteData", storeRemoteData);
    fields("fakeUserId", fakeUserId);
    fields("leaderboardUrl", leaderboardUrl);
    fields("environment", environment);
}

const ProfileConfig* Profiles::Requested() {
    const std::string& name = platform::Application::Setup().profile;
    if (name.empty()) return nullptr;
    if (const ProfileConfig* profile = FindByName(Ins()->profiles, name)) return profile;
    throw platform::ArgumentError(fmt::format(R"(There is no launch profile "{}". The profiles are: {})", name,
                                              platform::Join(ListExt::Map(Ins()->profiles, &BaseData::name), ", ")));
}

void Profiles::Describe(Fields& fields) {
    fields("profiles", profiles);
}

} // namespace kessor
