#pragma once

#include "_Core/Scripts/Engine.h"

namespace kessor {

/// Applies the content layers, unlocks and progressions that depend on the player's stats: now, and again whenever one
/// of those stats changes, for as long as the owner lives. The core hub starts them.
void StartStatWatchers(platform::Owner owner);

} // namespace kessor
