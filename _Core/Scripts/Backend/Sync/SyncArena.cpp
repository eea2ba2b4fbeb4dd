/*
 * Turns the server's countdown to the next arena season into a point on the device's clock.
 */
#include "_Core/Scripts/Backend/Sync/SyncArena.h"

#include "_Core/Scripts/Backend/Sync/FunctionCalls.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"

namespace kessor {

Task<std::optional<ArenaInfo>> SyncArena::GetArena() {
    if (GlobalConfig::VerboseLog()) Log::Info("SyncArena - GetArena");
    const JsonValue answer = co_await CallForObject("arena-get");
    const JsonValue* season = answer.Find("season");
    const JsonValue* seconds = answer.Find("seconds");
    if (!season || !seconds) co_return std::nullopt;
    // An answer of 90 seconds that is read at 12:00:00 gives 12:01:30.
    co_return ArenaInfo{AnsweredInt(*season), DateTime::Now().AddSeconds(AnsweredDouble(*seconds))};
}

} // namespace kessor
