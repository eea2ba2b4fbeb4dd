/*
 * Turns numbers into text and back by way of decimal digits: floats and doubles are printed and
 * then parsed, and the printed forms start from the packed mantissa. A value is 0.digits times ten
 * to the exponent, so a positive exponent is also the count of digits before the point. Short
 * forms share one table of thousand codes, which printing extends and parsing searches.
 */
#include "_Core/Scripts/Foundation/BigNumbers/BigNumber.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Strings.h"

#include <algorithm>

namespace BigNumbers {
namespace {

constexpr std::string_view decimalDigits = "0123456789";
constexpr std::string_view hexLookup = "0123456789abcdef";
constexpr std::string_view alphabe = "abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t npos = std::string_view::npos;

/// The suffix of each power of 1000. Longer codes are added, a whole length at a time, when a number needs them.
struct Codes {
    static constexpr int longestCode = 4;

    // The index is the power of 1000: K is 1, T is 4, and aa, the first code that Grow adds, is 5,
    // or 10^15. Reordering entries would change every amount.
    std::vector<std::string> exponentCodes{"", "K", "M", "B", "T"};
    int MaxCharDigit = 1;

    Codes() { Grow(); }

    void Grow() {
        // Thrown before anything is appended, so the table stays as it was.
        if (MaxCharDigit == longestCode) throw platform::OverflowError("The number is too large for a short form");
        Append("", ++MaxCharDigit);
    }

    void Append(const std::string& prefix, int letters) {
        if (letters == 0) return exponentCodes.push_back(prefix);
        for (const char letter : alphabe) Append(prefix + letter, letters - 1);
    }
};

platform::AppStatic<Codes> codes;

BigNumber ReadInBase(std::string_view digits, int base) {
    BigNumber value;
    for (const char c : digits) {
        const std::size_t digit = hexLookup.find(c);
        if (digit == npos) throw BigNumber::BigNumberException("illegal input string");
        value = value * base + digit;
    }
    return value;
}

int ReadExponent(std::string_view text) {
    const auto value = platform::ParseInt(text);
    if (!value) throw platform::FormatError("The exponent is not an integer");
    return *value;
}

} // namespace

BigNumber::BigNumber(float value) {
    if (std::isfinite(value)) SetFromString(platform::ToText(value));
}

void BigNumber::SetFromDouble(double value) {
    SetFromString(std::isfinite(value) ? platform::ToText(value) : "0");
}

BigNumber BigNumber::FromDigits(int sign, std::string_view digits, std::int64_t power) {
    Mantissa bytes((digits.size() + 1) / 2);
    // Two digits go into a byte, the first as tens: "125" becomes 12 and 50.
    for (std::size_t i = 0; i < digits.size(); ++i) bytes[i / 2] += (digits[i] - '0') * (i % 2 == 0 ? 10 : 1);
    return Normalize(sign, std::move(bytes), power);
}

std::string BigNumber::DigitText() const {
    std::string digits;
    for (const std::uint8_t byte : mantissa) digits.append({decimalDigits[byte / 10], decimalDigits[byte % 10]});
    // Drops the padding zero that an odd count of digits leaves in the last byte.
    digits.resize(dataLength);
    return digits;
}

void BigNumber::SetFromString(std::string_view source) {
    SetZero();
    std::string text = platform::ToLower(platform::Trim(source));
    if (const std::size_t mark = text.find("0x"); mark != npos) {
        *this = ReadInBase(text.substr(mark + 2), 16);
        return;
    }
    if (const std::size_t mark = text.find('%'); mark != npos) {
        *this = ReadInBase(text.substr(mark + 1), 2);
        return;
    }

    std::int64_t power = 0;
    // The exponent goes first, so that its sign is not taken for the number's. A leading "e" is no
    // exponent; such text fails the digit check below and leaves zero.
    if (const std::size_t mark = text.find('e'); mark != npos && mark > 0) {
        power = ReadExponent(text.substr(mark + 1));
        text.resize(mark);
    }
    const int sign = std::erase(text, '+') == 0 && std::erase(text, '-') > 0 ? -1 : 1;
    std::ranges::replace(text, ',', '.');
    // Counts the digits before the point: "12.5e3" gives 3 + 2 = 5, and 0.125 times 10^5 is 12500.
    // Without a point, all digits count.
    power += static_cast<std::int64_t>(std::min(text.find('.'), text.size()));
    std::erase(text, '.');
    if (text.find_first_not_of(decimalDigits) == npos) *this = FromDigits(sign, text, power);
}

BigNumber BigNumber::FromShortString(std::string_view text) {
    // Without a digit, npos + 1 wraps to 0 and the whole text is taken as the code.
    const std::size_t codeStart = text.find_last_of(decimalDigits) + 1;
    std::string code(text.substr(codeStart));
    if (code.size() == 1) code = platform::ToUpper(code);
    const auto& known = codes->exponentCodes;
    const auto entry = std::ranges::find(known, code);
    if (entry == known.end()) return {};
    // Commas group thousands here, but SetFromString reads one as a decimal point, so they must go
    // first. "2.5aa" is 2.5 times 10^15.
    return BigNumber(platform::ReplaceAll(text.substr(0, codeStart), ",", ""))
        .TimesPowerOfTen(3 * (entry - known.begin()));
}

float BigNumber::ToFloat() const {
    // When the text cannot be parsed as a float, a positive exponent gives a signed infinity and
    // any other gives 0.
    return platform::ParseFloat(ExpString()).value_or(exponent > 0 ? static_cast<float>(signum) * HUGE_VALF : 0);
}

double BigNumber::ToDouble() const {
    return platform::ParseDouble(ExpString()).value_or(exponent > 0 ? signum * HUGE_VAL : 0);
}

std::string BigNumber::ToIntString() const {
    return exponent <= 0 ? "0" : Truncate().ToFullString();
}

std::string BigNumber::ToFullString() const {
    if (signum == 0) return "0.0";
    std::string text = DigitText();
    if (exponent <= 0) {
        // Digits "125" with exponent -2 give "0.00125". The exponent is widened before it is
        // negated, so the lowest int cannot overflow.
        text.insert(0, "0." + std::string(-std::int64_t{exponent}, '0'));
    } else if (IsInteger()) {
        text.resize(exponent, '0');
    } else {
        text.insert(exponent, ".");
    }
    return signum < 0 ? '-' + text : text;
}

std::string BigNumber::ToExpString(int digits) const {
    if (signum == 0 && digits < 0) digits = 1;
    const BigNumber shown = digits < 0 ? *this : Round(digits);
    std::string text = shown.DigitText();
    if (digits >= 0) text.resize(static_cast<std::size_t>(digits) + 1, '0');
    if (text.size() > 1) text.insert(1, ".");
    // Read from the rounded number, since a carry, as from 9.99 to 10, raises the exponent. One is
    // taken off because a digit now stands before the point.
    const std::int64_t power = signum == 0 ? 0 : std::int64_t{shown.exponent} - 1;
    return (signum < 0 ? "-" : "") + text + (power < 0 ? "E" : "E+") + std::to_string(power);
}

std::string BigNumber::ToShortString(int digit, int precision) const {
    return ToShortString(ToFullString(), digit, precision);
}

std::string BigNumber::ToShortString(std::string_view text, int digit, int precision) {
    // From 3 up, shortening leaves at least digit - 2 whole digits, so the result never starts
    // with a bare point.
    if (digit < 3) return std::string(text);
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);

    std::int64_t codeIndex = 0;
    if (const std::size_t mark = text.find('E'); mark != npos) {
        codeIndex = ReadExponent(text.substr(mark + 1));
        text = text.substr(0, mark);
    }
    const auto whole = static_cast<std::int64_t>(std::min(text.find('.'), text.size()));
    // Rounds up to whole groups of three. "1234567.89" with digit 3 drops (7 - 3 + 2) / 3 = 2
    // groups and keeps 1 digit; with precision 2 it reads "1.23M".
    const std::int64_t groups = whole <= digit ? 0 : (whole - digit + 2) / 3;
    const std::int64_t kept = whole - 3 * groups;
    codeIndex += groups;
    if (codeIndex < 0) throw platform::OutOfRangeError("There is no code for a negative exponent");
    while (codeIndex >= std::ssize(codes->exponentCodes)) codes->Grow();

    std::string result(text.substr(0, kept));
    for (std::int64_t at = kept - 3; at > 0; at -= 3) result.insert(at, ",");
    if (precision > 0) {
        std::string decimals = platform::ReplaceAll(text.substr(kept), ".", "");
        // Cuts or pads without rounding.
        decimals.resize(precision, '0');
        result += '.' + decimals;
    }
    return (negative ? "-" : "") + result + codes->exponentCodes[codeIndex];
}

} // namespace BigNumbers
