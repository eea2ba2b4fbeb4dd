#pragma once

#include "Platform/Core/Random.h"
#include "_Core/Scripts/Foundation/ListExt.h"

#include <functional>
#include <vector>

namespace kessor {

/// The draw of the games of chance, from a list that is not empty. A roll equal to the total picks the lightest prize.
template <class T, class Weight>
T DrawPrize(std::vector<T> prizes, Weight weightOf) {
    ListExt::SortAsc(prizes, weightOf);
    float total = 0;
    for (const T& prize : prizes) total += static_cast<float>(std::invoke(weightOf, prize));
    const float roll = platform::Random::Float(0, total);
    float running = 0;
    for (const T& prize : prizes) {
        running += static_cast<float>(std::invoke(weightOf, prize));
        if (running > roll) return prize;
    }
    return prizes.front();
}

} // namespace kessor
