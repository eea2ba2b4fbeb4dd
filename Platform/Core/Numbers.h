#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Numbers to and from text, the same in every locale, and conversions that are defined for every input.
namespace platform {

/// Cuts towards zero and stops at the integer's limits. Not-a-number gives 0.
template <std::integral Integer>
constexpr Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// Halves go to the even neighbour.
template <std::integral Integer = int>
Integer RoundToEven(double value) {
    return Saturate<Integer>(std::nearbyint(value));
}

template <std::signed_integral Integer>
constexpr Integer SaturatingAdd(Integer a, std::type_identity_t<Integer> b) {
    Integer sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

template <std::signed_integral Integer>
constexpr Integer SaturatingMultiply(Integer a, std::type_identity_t<Integer> b) {
    Integer product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

/// A finite number as 0.`digits` x 10^`point`. Zero has no digits, and no other value ends in a 0.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int point = 0;

    /// The fewest digits that read back as the same value.
    static DecimalDigits Of(double value);
    static DecimalDigits Of(float value);
    static DecimalDigits Of(std::int64_t value);
    static DecimalDigits Of(std::uint64_t value);

    /// Keeps that many places after the point; halves go away from zero.
    void Round(int places);
};

/// The shortest text that reads back as the same value: "0.1", "1500", "1E+20", "1E-05", "NaN", "-Infinity".
std::string ToText(double value);
std::string ToText(float value);
template <std::integral Integer>
std::string ToText(Integer value) {
    if constexpr (std::same_as<Integer, bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(value);
    }
}

/// One value for FormatValue and FormatPattern.
class FormatArgument {
public:
    FormatArgument(double value) : value_(value) {}
    FormatArgument(float value) : value_(value) {}
    FormatArgument(std::string_view text) : value_(std::string(text)) {}
    FormatArgument(const std::string& text) : value_(text) {}
    FormatArgument(const char* text) : value_(std::string(text)) {}
    template <std::integral Integer>
    FormatArgument(Integer value) {
        if constexpr (std::same_as<Integer, bool>) {
            value_ = ToText(value);
        } else {
            value_ = static_cast<std::conditional_t<std::is_signed_v<Integer>, std::int64_t, std::uint64_t>>(value);
        }
    }

private:
    friend std::string FormatValue(const FormatArgument& value, std::string_view format);
    std::variant<std::int64_t, std::uint64_t, float, double, std::string> value_;
};

/// Writes a number in a named form ("D2" padded, "F1" fixed, "N0" grouped, "P0" per cent) or after a picture of
/// `0`, `#`, `,` and `.` with any text around it ("00", "0.##", "#,##0", "x0.0"). Halves round away from zero and
/// "-0" is never written. An empty format gives ToText, and a text ignores the format.
std::string FormatValue(const FormatArgument& value, std::string_view format);

/// Fills a pattern that comes from data: "{0} of {1:N0}", with "{{" and "}}" for braces and "{0,5}" for a width.
/// Raises FormatError for a malformed pattern or a missing argument.
std::string FormatPatternWith(std::string_view pattern, std::initializer_list<FormatArgument> arguments);
template <class... Arguments>
std::string FormatPattern(std::string_view pattern, const Arguments&... arguments) {
    return FormatPatternWith(pattern, {FormatArgument(arguments)...});
}

/// Each reads a whole text, with white space around it and one sign allowed; anything else, or a value out of
/// range, gives none.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<std::uint64_t> ParseUnsignedLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace platform
