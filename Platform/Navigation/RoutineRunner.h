#pragma once

#include "Platform/Core/Routine.h"

namespace platform {

/// Starts a routine that belongs to no screen: it outlives deactivations and scene loads.
RoutineHandle StartGlobalRoutine(Routine routine);

} // namespace platform
