#pragma once

#include "_Game/Scripts/_gen/Currencies/CurrencyFacade.h"

/// The framework's cash, which this game does not use.
struct Cash : CurrencyFacade<Cash> {
    static constexpr auto name = "Cash";
};
