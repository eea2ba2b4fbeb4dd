/*
 * Translates keys, checks e-mail addresses, changes the case and spacing of text, and makes random
 * codes. The character tests compare ASCII ranges and so do not depend on the locale. The address
 * check splits its input into ever smaller parts and puts each through those tests, while both
 * random functions draw from one shared generator.
 */
#include "_Core/Scripts/Foundation/StringExt.h"

#include "Platform/Localization/Localization.h"
#include "_Core/Scripts/Engine.h"

#include <algorithm>

namespace StringExt {
namespace {

constexpr std::string_view fullChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view textChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

AppStatic<platform::RandomSource> codeGenerator;

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLetter(char c) {
    return IsCapital(c) || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Everything beyond ASCII counts as a letter of some script.
bool IsWord(std::string_view text, std::string_view alsoAllowed) {
    // The test for empty text is needed because all_of is true of an empty range. The cast matters
    // where char is signed, as bytes from 0x80 up would then be negative.
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        return IsLetter(c) || IsDigit(c) || static_cast<unsigned char>(c) >= 0x80 ||
               alsoAllowed.find(c) != std::string_view::npos;
    });
}

bool IsRun(std::string_view text, bool (*fits)(char), std::size_t shortest, std::size_t longest) {
    return text.size() >= shortest && text.size() <= longest && std::ranges::all_of(text, fits);
}

bool IsDomain(std::string_view domain) {
    const std::vector<std::string> labels = platform::Split(domain, '.');
    const auto isAddressGroup = [](std::string_view label) { return IsRun(label, IsDigit, 1, 3); };
    if (labels.size() == 4 && std::ranges::all_of(labels, isAddressGroup)) return true;
    return labels.size() > 1 && IsRun(labels.back(), IsLetter, 2, 4) &&
           std::ranges::all_of(labels, [](std::string_view label) { return IsWord(label, "_-"); });
}

std::string RandomText(std::string_view characters, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += characters[static_cast<std::size_t>(codeGenerator->Int(0, static_cast<int>(characters.size())))];
    }
    return text;
}

} // namespace

std::string ToLocalized(std::string_view keyStr, bool fixForRTL, std::string_view overrideLanguage) {
    // Text without the prefix comes back unchanged, and so does a key whose translation is missing
    // or empty, so the caller has something to show.
    if (keyStr.starts_with("TXT_")) {
        auto text = platform::Localization::TryTranslate(keyStr, {fixForRTL, std::string(overrideLanguage)});
        if (text && !text->empty()) return *std::move(text);
    }
    return std::string(keyStr);
}

bool ValidateEmail(std::string_view email) {
    const std::vector<std::string> halves = platform::Split(email, '@');
    const auto isLocalRun = [](std::string_view run) { return IsWord(run, "_!#$%&'*+-/=?^`{|}~"); };
    return halves.size() == 2 && std::ranges::all_of(platform::Split(halves[0], '.'), isLocalRun) &&
           IsDomain(halves[1]);
}

std::string ToTitleCase(std::string_view input) {
    std::vector<std::string> words = platform::Split(input, ' ');
    for (std::string& word : words) {
        // Leaves words such as "USA" and "42" alone. It also passes over empty words, on which
        // front() below would be undefined.
        if (word == platform::ToUpper(word)) continue;
        word = platform::ToLower(word);
        // Skips leading signs, so "(hello" becomes "(Hello". With no ASCII letter, the index is
        // the word's length and the replacement changes nothing.
        const auto first = static_cast<std::size_t>(std::ranges::find_if(word, IsLetter) - word.begin());
        // Without this, a word such as "élan" would get its capital on the second letter, as
        // "éLan".
        const bool startsInAnotherScript = static_cast<unsigned char>(word.front()) >= 0x80;
        if (!startsInAnotherScript) word.replace(first, 1, platform::ToUpper(word.substr(first, 1)));
    }
    return platform::Join(words, " ");
}

std::string SplitTitleCase(std::string_view input) {
    std::string spaced;
    for (const char c : input) {
        // Each capital gets its own space: "PlayerHP" becomes "Player H P". The trim removes the
        // one before a leading capital.
        if (IsCapital(c)) spaced += ' ';
        spaced += c;
    }
    return std::string(platform::Trim(spaced));
}

std::string RemoveSpace(std::string_view str) {
    return platform::ReplaceAll(str, " ", "");
}

std::string RandomAlphabetWithNumber(int length) {
    return RandomText(fullChars, length);
}

std::string RandomAlphabet(int length) {
    return RandomText(textChars, length);
}

} // namespace StringExt
