/*
 * Cuts repeated save failures down to few messages with two flags: `failing` holds until a save
 * goes through, `told` for the rest of the run.
 */
#include "Platform/Storage/SaveProblems.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Notices.h"

namespace platform::SaveProblems {
namespace {

struct State {
    bool failing = false;
    bool told = false;
};
AppStatic<State> state;

} // namespace

void Report(const IoError& error) {
    // The exchange sets the flag and gives its old value, so only the first failure of a spell
    // gets past.
    if (std::exchange(state->failing, true)) return;
    Log::Error("The game cannot save: {}", error.what());
    // Nothing resets this flag, so a second spell is logged but not shown.
    if (std::exchange(state->told, true)) return;
    Notices::Post({"Cannot save", fmt::format("Your progress cannot be saved ({}), so what you play now may be lost. "
                                              "The game keeps trying, and saves by itself once it can.",
                                              error.what())});
}

void Cleared() {
    state->failing = false;
}

} // namespace platform::SaveProblems
