#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The short texts of amounts, such as "1.23M".
namespace NumberExt {

/// Keeps at most `digit` leading digits, grouped by commas, then `precision` decimals, which are cut and not rounded,
/// then a code for the thousands dropped: K, M, B, T, aa to zz. A `digit` below 3 leaves the text as it is.
std::string ToShortString(std::string_view str, int digit = 4, int precision = 0);
std::string ToShortString(int value, int digit = 3);

/// These round to a whole number first, and show no decimals below 1000.
std::string ToShortString(std::int64_t value, int digit = 3, int precision = 2);
std::string ToShortString(double value, int digit = 3, int precision = 2);
std::string ToShortString(float value, int digit = 3, int precision = 2);

/// Appends every code of that many letters. The two-letter codes are added by themselves when first needed.
void InitNumberCodes(int charLen);

/// Rewrites a number in any everyday style as a plain one: "(1,200.5)" and "1,200.5-" become "-1200.5". White space
/// and a currency sign are dropped. Empty for a text that is no number.
std::string ToPlainNumber(std::string_view text);
bool IsNumeric(std::string_view expression);

/// A random whole number of up to 18 digits.
double RandomValue();

} // namespace NumberExt

namespace MathExt {

/// When the bounds are crossed, `max` wins.
constexpr std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max) {
    const std::int64_t raised = value < min ? min : value;
    return raised > max ? max : raised;
}

} // namespace MathExt
