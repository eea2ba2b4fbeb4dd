/*
 * Converts amounts between text and whole millionths by moving digits, so no binary fraction ever
 * rounds them.
 */
#include "Platform/Core/Decimal.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Core/Strings.h"

namespace platform {

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::vector<std::string> pieces = Split(Trim(text), '.');
    if (pieces.size() > 2 || text.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;
    pieces.resize(2);
    if (pieces[1].size() > 6 || pieces[1].find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    // "4.99" becomes "4" and "990000", which join to 4990000.
    pieces[1].resize(6, '0');
    const auto micros = ParseLong(pieces[0] + pieces[1]);
    return micros ? std::optional(Decimal(*micros)) : std::nullopt;
}

std::string Decimal::ToString() const {
    // Seven digits keep one before the point: 50000 becomes "0050000", then "0.050000", then
    // "0.05".
    std::string text = FormatValue(micros_, "D7");
    text.insert(text.size() - 6, ".");
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

} // namespace platform
