#pragma once

#include <span>
#include <string>
#include <string_view>

/// Made-up nicknames, for filling a list with players who do not exist.
struct FakeName {
    static std::span<const std::string_view> nameList();
    static std::string RandomName();
};
