/*
 * Keeps notices in a first-in, first-out queue: Post appends one, and Take removes and returns the
 * oldest, or nothing when none is waiting.
 */
#include "Platform/Navigation/Notices.h"

#include "Platform/Core/AppStatic.h"

#include <deque>

namespace platform::Notices {
namespace {

AppStatic<std::deque<Notice>> waiting;

} // namespace

void Post(Notice notice) {
    waiting->push_back(std::move(notice));
}

std::optional<Notice> Take() {
    if (waiting->empty()) return std::nullopt;
    Notice notice = std::move(waiting->front());
    waiting->pop_front();
    return notice;
}

} // namespace platform::Notices
