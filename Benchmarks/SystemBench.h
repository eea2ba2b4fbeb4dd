#pragma once

// The whole program against a bare SDL program, the floor. The driver starts the floor, the game and the two
// measures below as processes of their own, so that none disturbs the memory of another, and reads what each prints:
// one "name value" pair a line.

#include <string_view>

namespace systembench {

/// Plays the game in a real window on the virtual clock: the frame of a full field, with and without drawing, the
/// worst frame while each screen and area opens for the first time, and the peak memory after all of them.
int RunTour();

/// Lets the bot play eight hours on the virtual clock, and gives the heap after the first hour and after the eighth.
int RunLongPlay();

/// The largest resident size of this process so far.
double PeakMebibytes();

void Report(std::string_view name, double value);

} // namespace systembench
