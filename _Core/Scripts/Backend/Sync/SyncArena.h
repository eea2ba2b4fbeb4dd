#pragma once

#include "_Core/Scripts/Engine.h"

#include <optional>

namespace kessor {

struct ArenaInfo {
    int season = 0;
    /// Local time.
    DateTime nextSeasonTime;
};

/// Asks the server for the arena season, which is the same for every player.
class SyncArena {
public:
    /// None when the answer is incomplete. A failed call or a malformed answer fails the task.
    static Task<std::optional<ArenaInfo>> GetArena();
};

} // namespace kessor
