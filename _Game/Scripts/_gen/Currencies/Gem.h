#pragma once

#include "_Game/Scripts/_gen/Currencies/CurrencyFacade.h"

/// The game's premium currency.
struct Gem : CurrencyFacade<Gem> {
    static constexpr auto name = "Gem";
};
