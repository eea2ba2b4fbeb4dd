#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The player's regional conventions. The engine's own number helpers never depend on them.
struct Culture {
    std::string name = "en-US";
    std::string numberDecimalSeparator = ".";
    std::string currencyDecimalSeparator = ".";

    /// The usual conventions for a name such as "de-DE".
    static Culture Named(std::string_view name);

    /// "en-US" until it is set.
    static const Culture& Current();
    static void SetCurrent(Culture culture);
};

} // namespace platform
