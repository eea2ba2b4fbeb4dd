#pragma once

#include "_Core/Scripts/Base/BaseData.h"
#include "_Core/Scripts/Foundation/SingletonScriptObject.h"

#include <string>

namespace kessor {

enum class LaunchEnvironment { Local, Dev, Live, Staging, LocalNetwork };
ENUM_NAMES(LaunchEnvironment, Local, Dev, Live, Staging, LocalNetwork)

/// One way to launch the build: what it logs, which services it uses and where they are.
struct ProfileConfig : BaseData {
    using BaseData::BaseData;

    bool usePhoton = false;
    bool verboseLog = false;
    bool debugLog = false;
    bool logRestApi = false;
    bool cheatEnabled = false;
    bool cheatNewDay = false;
    bool syncDate = false;
    bool syncArena = false;
    bool authenticateUser = false;
    /// Has no effect without `authenticateUser`.
    bool storeRemoteData = false;
    std::string fakeUserId;
    std::string leaderboardUrl = "http://localhost:3000";
    LaunchEnvironment environment = LaunchEnvironment::Local;

    void Describe(Fields& fields) override;
};

/// The launch profiles that the build offers.
class Profiles final : public SingletonScriptObject<Profiles> {
public:
    Records<ProfileConfig> profiles;

    /// The profile that the host asked for by name, or null if it asked for none. An unknown name raises an
    /// ArgumentError that lists the known ones.
    static const ProfileConfig* Requested();

    void Describe(Fields& fields) override;
};

} // namespace kessor
