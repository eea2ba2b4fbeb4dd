/*
 * Shifts a row of numbered copies back by one, from the oldest place to the newest, so that none
 * is overwritten before it has moved.
 */
#include "Platform/Storage/KeptCopies.h"

#include <fmt/core.h>

namespace platform {

std::string KeptCopies::NameOf(int earlier) const {
    return earlier == 0 ? name : fmt::format("{}.{}", name, earlier);
}

void KeptCopies::MakeRoom() const {
    // With `kept` 3, name.1 goes to name.2 and then name to name.1; with `kept` 1 the loop does
    // not run.
    for (int earlier = kept - 2; earlier >= 0; --earlier) {
        if (exists(NameOf(earlier))) {
            copy(NameOf(earlier), NameOf(earlier + 1));
        } else {
            erase(NameOf(earlier + 1));
        }
    }
}

} // namespace platform
