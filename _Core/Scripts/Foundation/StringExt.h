#pragma once

#include "Platform/Core/Numbers.h"

#include <string>
#include <string_view>

/// Operations on display texts and on what the player types.
namespace StringExt {

/// Translates a key, which is a text that begins with "TXT_". Any other text, and a key without a translation, comes
/// back as it is.
std::string ToLocalized(std::string_view keyStr, bool fixForRTL = true, std::string_view overrideLanguage = {});

bool ValidateEmail(std::string_view email);

/// A word written wholly in capitals stays so.
std::string ToTitleCase(std::string_view input);
/// "DailyQuest" becomes "Daily Quest".
std::string SplitTitleCase(std::string_view input);
std::string RemoveSpace(std::string_view str);

template <class... Objects>
std::string Format(std::string_view str, const Objects&... objects) {
    return platform::FormatPattern(str, objects...);
}

/// Capital letters, with or without digits. They come from a generator of their own, so the game's draws do not shift.
std::string RandomAlphabetWithNumber(int length);
std::string RandomAlphabet(int length);

} // namespace StringExt
