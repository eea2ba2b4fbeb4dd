#pragma once

#include <optional>
#include <string>

/// What the player must be told about the device under the game rather than about play: saves that had to be set
/// aside, a disk that takes no more, a second start. Anything may post one, on the main thread; the program takes them
/// when its screens can show them and shows each in its own look. Until then they wait, oldest first, for this run.
namespace platform::Notices {

struct Notice {
    std::string title;
    std::string text;
};

void Post(Notice notice);
/// The oldest notice not yet taken.
std::optional<Notice> Take();

} // namespace platform::Notices
