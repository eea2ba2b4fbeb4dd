/*
 * Supplies the service address and the payload key from GlobalConfig.
 */
#include "_Core/Scripts/Leaderboard/GameServiceAPI.h"

#include "_Core/Scripts/Foundation/GlobalConfig.h"

namespace kessor {
namespace {

AppStatic<std::optional<std::string>> gameServiceUrl;

} // namespace

// If the lookup raises, nothing is kept and the next call tries again.
const std::string& GameServiceAPI::url() {
    std::optional<std::string>& address = *gameServiceUrl;
    if (!address) address = GlobalConfig::GameServiceURL();
    return *address;
}

std::string GameServiceAPI::xxteakey() {
    return GlobalConfig::Ins()->payloadKey;
}

} // namespace kessor
