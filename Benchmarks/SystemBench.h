#pragma once

// The whole program against a bare SDL program, the floor. The driver starts the floor, the game and the two
// measures below as processes of their own, so that none disturbs the memory of another, and reads what each prints:
// one "name value" pair a line.

#include <map>
#include <string>
#include <string_view>

namespace systembench {

/// What a process printed, by name, and when each line came in seconds from its start.
struct Output {
    std::map<std::string, double> values;
    std::map<std::string, double> arrivals;
};

/// Runs a shell command and reads its "name value" lines. Raises when it fails.
Output RunProcess(const std::string& command);

/// Plays the game in a real window on the virtual clock: the frame of a full field, with and without drawing, the
/// worst frame while each screen and area opens for the first time, and the peak memory after all of them. Between
/// its blocks of frames it runs the floor command for as many, so that the load of a shared machine falls on both
/// alike.
int RunTour(const std::string& floor);

/// Lets the bot play eight hours on the virtual clock, and gives the heap after the first hour and after the eighth.
int RunLongPlay();

/// The largest resident size of this process so far.
double PeakMebibytes();

void Report(std::string_view name, double value);

} // namespace systembench
