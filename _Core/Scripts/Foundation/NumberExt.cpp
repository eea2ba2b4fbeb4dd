/*
 * Shortens amounts by cutting their digits in groups of three and adding a code, and turns
 * decorated number texts back into plain ones. The numeric overloads first make a text, and the
 * string overload does the cutting and asks CodeOf for the suffix. The code table is shared by all
 * callers and grows when a large amount first needs it.
 */
#include "_Core/Scripts/Foundation/NumberExt.h"

#include "_Core/Scripts/Engine.h"

#include <algorithm>

namespace NumberExt {
namespace {

constexpr std::string_view alphabe = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view decimalDigits = "0123456789";
constexpr int maxCharDigit = 2;

struct Codes {
    std::vector<std::string> exponentCodes{"", "K", "M", "B", "T"};
    bool init = false;
};

AppStatic<Codes> codes;

// Recurses one letter at a time, so the codes come out in alphabetical order. Two letters give 676
// codes; added right after T, at index 4, they put aa at index 5.
void AppendCodes(const std::string& prefix, int lettersLeft) {
    if (lettersLeft <= 0) return codes->exponentCodes.push_back(prefix);
    for (const char letter : alphabe) AppendCodes(prefix + letter, lettersLeft - 1);
}

const std::string& CodeOf(std::size_t groups) {
    if (groups >= codes->exponentCodes.size() && !codes->init) InitNumberCodes(maxCharDigit);
    // Amounts beyond the table share its last code.
    return codes->exponentCodes[std::min(groups, codes->exponentCodes.size() - 1)];
}

template <class Number>
std::string ShortStringOf(Number value, int digit, int precision) {
    const auto magnitude = std::abs(static_cast<double>(value));
    // Infinities and NaN have no digits to group, so they skip the shortening.
    if (!std::isfinite(magnitude)) return platform::ToText(value);
    return ToShortString(platform::FormatValue(value, "F0"), digit, magnitude < 1000 ? 0 : precision);
}

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view TakeRun(std::string_view& text, std::string_view characters) {
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

/// What may stand before and after the digits: one sign or one pair of parentheses, and one currency sign.
struct Ornaments {
    char sign = 0;
    bool closed = false;
    bool currency = false;

    // Runs before and after the digits on the same fields, so a second sign is left in the text
    // and makes the caller refuse it. A closing parenthesis counts only in the later call, whose
    // list does not end in '('.
    void TakeFrom(std::string_view& text, std::string_view signs) {
        while (!(text = platform::Trim(text)).empty()) {
            if (!sign && signs.find(text.front()) != std::string_view::npos) {
                sign = text.front();
                text.remove_prefix(1);
            } else if (sign == '(' && !closed && signs.back() != '(' && Take(text, ")")) {
                closed = true;
            } else if (!currency && Take(text, "\u00a4")) {
                currency = true;
            } else {
                return;
            }
        }
    }
};

} // namespace

std::string ToShortString(std::string_view str, int digit, int precision) {
    if (digit < 3) return std::string(str);

    std::string text = Take(str, "-") ? "-" : "";
    const std::size_t length = std::min(str.find('.'), str.size());
    // With digit 3, "1234567" goes from 7 to 4 to 1 kept digits, giving "1.23M" at precision 2.
    // Since digit is at least 3 here, the unsigned count never drops below 1.
    std::size_t kept = length;
    while (kept > static_cast<std::size_t>(digit)) kept -= 3;

    for (std::size_t i = 0; i < kept; ++i) {
        if (i > 0 && (kept - i) % 3 == 0) text += ',';
        text += str[i];
    }
    if (precision > 0) {
        // The dropped digits and the real decimals form one run once the point is gone: "1234.5"
        // leaves "2345", cut to "23". Short runs are padded with zeros.
        std::string decimals = platform::ReplaceAll(str.substr(kept), ".", "");
        decimals.resize(static_cast<std::size_t>(precision), '0');
        text += '.' + decimals;
    }
    return text + CodeOf((length - kept) / 3);
}

std::string ToShortString(int value, int digit) {
    return ToShortString(platform::ToText(value), digit, 0);
}

std::string ToShortString(std::int64_t value, int digit, int precision) {
    return ShortStringOf(value, digit, precision);
}

std::string ToShortString(double value, int digit, int precision) {
    return ShortStringOf(value, digit, precision);
}

std::string ToShortString(float value, int digit, int precision) {
    return ShortStringOf(value, digit, precision);
}

void InitNumberCodes(int charLen) {
    if (charLen > 0) AppendCodes({}, charLen);
    // Set even when nothing was appended, which keeps CodeOf from adding the two-letter codes
    // later.
    codes->init = true;
}

std::string ToPlainNumber(std::string_view text) {
    Ornaments ornaments;
    ornaments.TakeFrom(text, "+-(");
    if (text.starts_with(',')) return {};

    std::string plain = platform::ReplaceAll(TakeRun(text, "0123456789,"), ",", "");
    if (Take(text, ".")) plain.append(".").append(TakeRun(text, decimalDigits));
    if (plain.empty() || plain == ".") return {};

    if (Take(text, "e") || Take(text, "E")) {
        // A plus is dropped and a minus kept, so "1E+05" becomes "1e05".
        plain += !Take(text, "+") && Take(text, "-") ? "e-" : "e";
        const std::string_view exponent = TakeRun(text, decimalDigits);
        if (exponent.empty()) return {};
        plain += exponent;
    }

    ornaments.TakeFrom(text, "+-");
    // Leftover text or an unclosed parenthesis, as in "(5", voids the whole number.
    if (!text.empty() || (ornaments.sign == '(' && !ornaments.closed)) return {};
    return ornaments.sign == '-' || ornaments.closed ? '-' + plain : plain;
}

bool IsNumeric(std::string_view expression) {
    const std::string_view word = platform::Trim(expression);
    if (word == "NaN" || word == "Infinity" || word == "-Infinity") return true;
    return platform::ParseDouble(ToPlainNumber(word)).has_value();
}

double RandomValue() {
    constexpr int shift = 100'000'000;
    const int high = Random::Int(0, std::numeric_limits<int>::max());
    const int low = Random::Int(0, std::numeric_limits<int>::max());
    // The remainder fills the low eight digits under the high part. Multiplying as double avoids
    // integer overflow.
    return static_cast<double>(high) * shift + low % shift;
}

} // namespace NumberExt
