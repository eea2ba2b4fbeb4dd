#pragma once

#include "Platform/Core/Math.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The index of an upgrade's row and of its level in the save record. A plain enumeration, to serve as an index.
struct UpgradeType {
    enum Value : int { Rainbow, DragonDelivery, Tractor, CrateQuality, Count };
    /// As the column "Type" of the table names them.
    static constexpr std::array<std::string_view, Count> names{"Rainbow", "DragonDelivery", "Tractor", "CrateQuality"};
};

/// The index of an achievement's row and of its places in the save record.
struct AchievementType {
    enum Value : int {
        Biologist,
        Tap_tap_tap_tap,
        Fusion,
        Cattle_for_Sale,
        Milk_Delivery,
        Farmboy,
        King_of_Coins,
        Economist,
        Tons_of_Fun,
        Adventurer,
        World_Domination,
        Whaaaat,
        Time_Traveler,
        Count
    };
    /// As the log and the column "Type" of the table name them.
    static constexpr std::array<std::string_view, Count> names{
        "Biologist",        "Tap_tap_tap_tap", "Fusion",       "Cattle_for_Sale", "Milk_Delivery",
        "Farmboy",          "King_of_Coins",   "Economist",    "Tons_of_Fun",     "Adventurer",
        "World_Domination", "Whaaaat",         "Time_Traveler"};
};

/// The numbers that the game's rules are built on.
struct GameDefines {
    static constexpr int SAVE_VERSION = 2;
    /// Creatures, and in the first area crates too.
    static constexpr int MAX_OBJECT_PER_MAP = 16;
    static constexpr int MAX_WORLD = 4;
    static constexpr int MAX_KIND_IN_WORLD = 6;
    static constexpr int MAX_COWS = 23;
    static constexpr int FirstUltimateLevel = (MAX_WORLD - 1) * MAX_KIND_IN_WORLD;
    /// A creature for an ad is offered once this level is owned.
    static constexpr int FirstLevelWithOffers = 5;
    /// How far the creature shop stays behind the highest level owned.
    static constexpr int PAD_PET_SHOP = 3;
    /// Merges that fill the fusion bar.
    static constexpr int MOTHER_MAX_CHARGE = 32;
    /// The reborn count runs from 0 to one less than this.
    static constexpr int MAX_GOD = 5;
    static constexpr int BASE_WIDTH = 500;
    static constexpr int BASE_HEIGHT = 600;
    static constexpr platform::Rect BOUND_RECT{-250, -300, BASE_WIDTH, BASE_HEIGHT};

    /// The game server's root addresses, in the order they are tried: a setting in "GameAssets/GameSettings".
    static const std::vector<std::string>& ROOT_URLS();
};
