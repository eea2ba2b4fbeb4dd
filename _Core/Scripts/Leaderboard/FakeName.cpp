/*
 * Serves nicknames from a table that the included list fills at compile time, whole or one at
 * random.
 */
#include "_Core/Scripts/Leaderboard/FakeName.h"

#include "Platform/Core/Random.h"

namespace {

constexpr std::string_view names[] = {
#include "_Core/Scripts/Leaderboard/FakeNames.inc"
};

} // namespace

std::span<const std::string_view> FakeName::nameList() {
    return names;
}

std::string FakeName::RandomName() {
    // The upper bound has to be exclusive, as an index equal to the size is past the end.
    return std::string(names[platform::Random::Int(0, static_cast<int>(std::size(names)))]);
}
