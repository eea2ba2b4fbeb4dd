/*
 * Holds the one culture in force for the whole program, and builds a culture from a name by its
 * language part.
 */
#include "Platform/Localization/Culture.h"

#include "Platform/Core/AppStatic.h"

#include <algorithm>

namespace platform {
namespace {

AppStatic<Culture> current;

constexpr std::string_view languagesWithComma[] = {"bg", "cs", "da", "de", "el", "es", "fi", "fr",
                                                   "hr", "hu", "id", "it", "nb", "nl", "pl", "pt",
                                                   "ro", "ru", "sk", "sv", "tr", "uk", "vi"};

} // namespace

Culture Culture::Named(std::string_view name) {
    // "de-DE" is cut at the hyphen to "de", which is listed, so both separators become a comma;
    // "en-US" gets a point. A name without a hyphen is looked up whole.
    const bool comma = std::ranges::count(languagesWithComma, name.substr(0, name.find('-'))) > 0;
    const std::string separator = comma ? "," : ".";
    return {std::string(name), separator, separator};
}

const Culture& Culture::Current() {
    return *current;
}

void Culture::SetCurrent(Culture culture) {
    *current = std::move(culture);
}

} // namespace platform
