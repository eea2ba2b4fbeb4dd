#include "Platform/Core/Strings.h"
#include "Platform/Localization/Localization.h"

#include <fribidi.h>

#include <algorithm>

namespace platform::Localization {
namespace {

// While a line is reordered, each tag or "{place}" is one private-use character.
constexpr FriBidiChar firstStandIn = 0xF0000;
// FriBidi leaves this character in the slot freed when two letters join into one, so it is dropped
// on output.
constexpr FriBidiChar ligatureFiller = 0xFEFF;

bool IsRightToLeft(char32_t letter) {
    return FRIBIDI_IS_RTL(fribidi_get_bidi_type(letter));
}

std::string FixLine(const std::u32string& line) {
    if (std::ranges::none_of(line, IsRightToLeft)) return FromCodePoints(line);

    std::vector<FriBidiChar> logical;
    std::vector<std::string> held;
    std::vector<std::size_t> openTags;
    std::vector<std::pair<std::size_t, std::size_t>> tagPairs;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool isTag = line[i] == U'<';
        // A "<" or "{" that is never closed is treated as an ordinary character.
        const std::size_t end = isTag || line[i] == U'{' ? line.find(isTag ? U'>' : U'}', i) : std::u32string::npos;
        if (end == std::u32string::npos) {
            logical.push_back(line[i]);
            continue;
        }
        if (isTag && line[i + 1] != U'/') {
            openTags.push_back(held.size());
        } else if (isTag && !openTags.empty()) {
            // Both numbers are indices into held. A closing tag pairs with the latest tag still
            // open, whatever its name.
            tagPairs.emplace_back(openTags.back(), held.size());
            openTags.pop_back();
        }
        logical.push_back(firstStandIn + static_cast<FriBidiChar>(held.size()));
        held.push_back(FromCodePoints(line.substr(i, end - i + 1)));
        i = end;
    }

    std::vector<FriBidiChar> visual(logical.size());
    // The line runs right to left even if it begins with a Latin word.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction, visual.data(),
                         nullptr, nullptr, nullptr)) {
        return FromCodePoints(line);
    }
    // Tags are read from the left, so a pair that was turned round with its words changes places.
    for (const auto& [open, close] : tagPairs) {
        if (std::ranges::find(visual, firstStandIn + close) < std::ranges::find(visual, firstStandIn + open)) {
            std::swap(held[open], held[close]);
        }
    }

    std::string fixed;
    for (const FriBidiChar letter : visual) {
        if (letter >= firstStandIn && letter - firstStandIn < held.size()) {
            fixed += held[letter - firstStandIn];
        } else if (letter != ligatureFiller) {
            AppendCodePoint(fixed, letter);
        }
    }
    return fixed;
}

} // namespace

std::string FixRightToLeft(std::string_view text) {
    if (std::ranges::none_of(ToCodePoints(text), IsRightToLeft)) return std::string(text);
    std::vector<std::string> lines = Split(text, '\n');
    for (std::string& line : lines) line = FixLine(ToCodePoints(line));
    return Join(lines, "\n");
}

} // namespace platform::Localization
