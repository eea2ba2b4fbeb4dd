#pragma once

#include "Platform/Core/Errors.h"

/// Where the program's writers report a save that failed and is left to be tried again, such as one on a full disk.
/// However many writers meet the same trouble, it is logged once for each spell of failures, and the player is told of
/// it once in a run: a full disk would otherwise fill the log and the screen with the same words every few seconds.
/// Main thread only.
namespace platform::SaveProblems {

void Report(const IoError& error);
/// A save went through, so the next failure begins a new spell.
void Cleared();

} // namespace platform::SaveProblems
