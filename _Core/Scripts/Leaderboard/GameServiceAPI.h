#pragma once

#include "_Core/Scripts/Backend/Http/RestAPI.h"
#include "_Core/Scripts/Leaderboard/Patience.h"

namespace kessor {

/// The client of our game service, which shares its host with the leaderboards.
class GameServiceAPI {
public:
    /// Fixed by the first use under a selected profile; raises NullReferenceError before that.
    static const std::string& url();
    /// The payload key of our services. Never log it.
    static std::string xxteakey();

    /// `request` begins with "/". Every failure is the task's, and so is a minute without an answer.
    template <class T>
    static Task<T> Get(std::string request) {
        co_return co_await WithinPatience(RestAPI::GET<T>(url() + request));
    }
};

} // namespace kessor
