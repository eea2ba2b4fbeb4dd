#pragma once

#include "Platform/Scene/Resources.h"

/// The game's own settings asset.
struct GameSettings : platform::Asset {
    std::vector<std::string> ROOT_URLS;

    void Describe(platform::Fields& fields) override { fields("ROOT_URLS", ROOT_URLS); }
};
