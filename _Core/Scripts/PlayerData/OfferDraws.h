#pragma once

#include "_Core/Scripts/Foundation/ListExt.h"

#include <vector>

// The ways in which a renewal picks among the authored records of a quest group, a shop or a shelf.
namespace kessor::OfferDraws {

/// One record for each `slot`, in the order in which the slots first appear.
template <class Detail>
std::vector<const Detail*> OnePerSlot(const std::vector<const Detail*>& candidates) {
    std::vector<const Detail*> chosen;
    for (const auto& [slot, rivals] : ListExt::ToListMap(candidates, &Detail::slot)) {
        chosen.push_back(ListExt::Random(rivals));
    }
    return chosen;
}

/// Adds different candidates until there are `count` records or no candidate is left.
template <class Detail>
std::vector<const Detail*> FillUp(std::vector<const Detail*> chosen, std::vector<const Detail*> candidates, int count) {
    while (std::ssize(chosen) < count && !candidates.empty()) chosen.push_back(ListExt::PopRandom(candidates));
    return chosen;
}

/// Every `showAlways` record, even beyond `count`, and then others.
template <class Detail>
std::vector<const Detail*> Limited(std::vector<const Detail*> candidates, int count) {
    auto permanent = ListExt::RemoveAll(candidates, &Detail::showAlways);
    return FillUp(std::move(permanent), std::move(candidates), count);
}

} // namespace kessor::OfferDraws
