/*
 * Keeps notices in a queue until Take hands them out, and then remembers their texts for as long
 * as the taker holds the token. PostUnlessShown compares against both lists. Nothing here locks.
 */
#include "Platform/Core/Notices.h"

#include "Platform/Core/AppStatic.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace platform::Notices {
namespace {

struct Shown {
    std::string title;
    std::string text;
    // Weak, so that this list does not keep a notice standing; it expires when the last holder
    // lets go.
    std::weak_ptr<const void> standing;
};

struct State {
    std::deque<Notice> waiting;
    /// Those taken, for as long as whoever took them holds them.
    std::vector<Shown> shown;
};

AppStatic<State> state;

bool IsSame(const auto& one, const Notice& other) {
    return one.title == other.title && one.text == other.text;
}

} // namespace

void Post(Notice notice) {
    // Only Take gives out tokens, so one that came with the notice is dropped.
    notice.shown.reset();
    state->waiting.push_back(std::move(notice));
}

void PostUnlessShown(Notice notice) {
    // Closed notices go first, or their texts would still count as shown.
    std::erase_if(state->shown, [](const Shown& shown) { return shown.standing.expired(); });
    const auto same = [&notice](const auto& other) { return IsSame(other, notice); };
    if (std::ranges::any_of(state->waiting, same) || std::ranges::any_of(state->shown, same)) return;
    Post(std::move(notice));
}

std::optional<Notice> Take() {
    if (state->waiting.empty()) return std::nullopt;
    Notice notice = std::move(state->waiting.front());
    state->waiting.pop_front();
    // Only the token's lifetime matters, not the value in it.
    notice.shown = std::make_shared<const bool>(true);
    std::erase_if(state->shown, [](const Shown& shown) { return shown.standing.expired(); });
    state->shown.push_back({notice.title, notice.text, notice.shown});
    return notice;
}

} // namespace platform::Notices
