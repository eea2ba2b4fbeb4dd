#pragma once

// The whole program against a bare SDL program, the floor. The driver starts the floor, the game and the two
// measures below as processes of their own, so that none disturbs the memory of another, and reads what each prints:
// one "name value" pair a line.

#include <filesystem>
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

/// A window's size in pixels.
struct Size {
    int width = 540;
    int height = 960;

    /// As the command lines and the table write it: 540x960.
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

/// Plays the game in a real window of that size on the virtual clock: the frame of a full field, with and without
/// drawing, the worst frame of the first second of play and while each screen and area opens for the first time, then
/// opens them all again and again for two minutes of play, and gives the peak memory, the frames that left a picture
/// for later and how often the atlas cleared a page. Between its blocks of frames it runs the floor command for as
/// many, at the same size, so that the load of a shared machine falls on both alike. Given a folder for `shots`, it
/// also writes there pictures of the window: the title, the field's first frame, and the first frame of each first
/// opening and the frame a second later, with a list that tells which of those frames left a picture out. Reading the
/// pixels takes time in those frames, so the figures of such a run are not to be compared with others.
int RunTour(Size size, const std::string& floor, const std::filesystem::path& shots = {});

/// Lets the bot play eight hours on the virtual clock, and gives the heap and the times that the atlas cleared a page
/// after the first hour and after the eighth.
int RunLongPlay();

/// The largest resident size of this process so far.
double PeakMebibytes();

void Report(std::string_view name, double value);

} // namespace systembench
