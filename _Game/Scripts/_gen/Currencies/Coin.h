#pragma once

#include "_Game/Scripts/_gen/Currencies/CurrencyFacade.h"

/// The framework's coins. The game keeps its own in GameData.
struct Coin : CurrencyFacade<Coin> {
    static constexpr auto name = "Coin";
};
