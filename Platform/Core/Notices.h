#pragma once

#include <memory>
#include <optional>
#include <string>

/// What the player must be told about the device under the game rather than about play: saves that had to be set
/// aside, a disk that takes no more, a second start. Anything may post one, on the main thread; the program takes them
/// when its screens can show them and shows each in its own look. Until then they wait, oldest first, for this run.
///
/// It sits with the core so that every folder of the engine, storage among them, may post.
namespace platform::Notices {

struct Notice {
    std::string title;
    std::string text;
    /// Given by Take. Whatever shows the notice keeps it for as long as the player can see the notice, and lets it go
    /// when the notice closes.
    std::shared_ptr<const void> shown;
};

void Post(Notice notice);
/// As Post, unless the same title and text still wait, or are still shown: for what may happen any number of times
/// in a row, such as another copy knocking, where the player needs to hear it only once at a time.
void PostUnlessShown(Notice notice);
/// The oldest notice not yet taken.
std::optional<Notice> Take();

} // namespace platform::Notices
