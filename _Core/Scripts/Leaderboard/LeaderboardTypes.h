#pragma once

namespace kessor {

void RegisterLeaderboardTypes();

} // namespace kessor
