/*
 * Turns numbers into text and back. For writing, a value becomes DecimalDigits, a string of digits
 * with the position of its decimal point; a Picture says how to lay them out, and Write rounds and
 * joins the two. FormatPatternWith fills placeholders through FormatValue, which picks the plain
 * or the pictured form. Reading goes through one Parse template built on std::from_chars, so the
 * locale plays no part.
 */
#include "Platform/Core/Numbers.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/Strings.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

// Keeps digits in one normal form: "1200" becomes "12" with the point unmoved. When only zeros
// were there, the whole number is reset, so the old sign and point do not linger.
void DropTrailingZeros(DecimalDigits& number) {
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    if (number.digits.empty()) number = {};
}

template <class Real>
DecimalDigits DigitsOfReal(Real value) {
    char buffer[40];
    const char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
    const std::string_view text(buffer, end);
    const std::size_t exponent = text.find('e');
    // The point counts digits from the left: 1250 is printed as "1.25e+03", which gives the digits
    // "125" and the point 3 + 1 = 4.
    DecimalDigits number{value < 0, ReplaceAll(text.substr(0, exponent), ".", ""),
                         ParseInt(text.substr(exponent + 1)).value_or(0) + 1};
    DropTrailingZeros(number);
    return number;
}

// The layout of a written number. The prefix and suffix may be views into the format string, so a
// Picture must not outlive it.
struct Picture {
    int wholeDigits = 1;
    int leastPlaces = 0;
    int mostPlaces = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix;
    std::string_view suffix;
};

std::string Write(DecimalDigits number, const Picture& picture) {
    // A percentage only moves the point: 0.125 has the point at 0, and at 2 it reads 12.5.
    if (picture.percent && !number.digits.empty()) number.point += 2;
    // Rounding comes before the digits are counted, since it can shorten them or move the point,
    // as when 9.96 becomes 10 at one place.
    number.Round(picture.mostPlaces);
    const int count = static_cast<int>(number.digits.size());
    // Positions outside the stored digits read as zero, which supplies both the dropped trailing
    // zeros and the padding in front.
    const auto digitAt = [&](int index) { return index >= 0 && index < count ? number.digits[index] : '0'; };

    std::string text = number.negative ? "-" : "";
    text += picture.prefix;
    for (int left = std::max(number.point, picture.wholeDigits); left > 0; --left) {
        text += digitAt(number.point - left);
        // `left` counts the whole digits still to come, this one included. In 1234567 the commas
        // follow the digits at 7 and 4, giving 1,234,567.
        if (picture.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    // For 0.05 the digits are "5" and the point is -1, so there are 1 + 1 = 2 places, "05".
    const int places = std::max(picture.leastPlaces, count - number.point);
    if (places > 0) text += '.';
    for (int i = 0; i < places; ++i) text += digitAt(number.point + i);
    return text.append(picture.suffix);
}

// Reads a letter with an optional precision, such as "N2", or else a pattern of 0 and #. The
// format must not be empty, because its first character is taken unchecked; FormatValue sees to
// that.
Picture ReadPicture(std::string_view format) {
    const std::optional<int> precision = format.size() <= 3 ? ParseInt(format.substr(1)) : std::nullopt;
    const char letter = ToUpper(format.substr(0, 1)).front();
    // A missing precision compares as less than 0, so a longer format whose tail is no number
    // falls through to the pattern below.
    if ((format.size() == 1 || precision >= 0) && Contains("DFNP", {&letter, 1})) {
        Picture picture;
        if (letter == 'D') {
            picture.wholeDigits = std::max(1, precision.value_or(1));
            return picture;
        }
        picture.leastPlaces = picture.mostPlaces = precision.value_or(2);
        picture.grouped = letter != 'F';
        picture.percent = letter == 'P';
        if (picture.percent) picture.suffix = "%";
        return picture;
    }

    const std::size_t first = format.find_first_of("0#.");
    const std::size_t last = format.find_last_of("0#");
    if (last == std::string_view::npos) throw FormatError("Unknown number format \"" + std::string(format) + '"');
    const std::string_view body = format.substr(first, last - first + 1);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(body.size(), whole.size() + 1));
    const bool endsInBarePoint = format.substr(last + 1) == ".";
    // In a pattern, zeros are digits that must appear and # marks optional ones. "0.0#%" asks for
    // one whole digit and one to two places, so 0.12345 is written "12.35%".
    return {static_cast<int>(std::ranges::count(whole, '0')),
            static_cast<int>(fraction.find_last_of('0') + 1),
            static_cast<int>(fraction.size()),
            Contains(whole, ","),
            Contains(format, "%"),
            format.substr(0, first),
            format.substr(endsInBarePoint ? format.size() : last + 1)};
}

template <class Real>
std::string RealToText(Real value) {
    // These have no decimal digits, so they must be answered before DecimalDigits::Of.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    DecimalDigits number = DecimalDigits::Of(value);
    Picture picture;
    picture.mostPlaces = 30;
    const int exponent = number.point - 1;
    // Plain notation covers 0.0001 up to just below 1E+15. Beyond that, the point is set after the
    // first digit and the exponent gets at least two digits: "1.5E-07".
    if (exponent > -5 && exponent < 15) return Write(number, picture);
    number.point = 1;
    return Write(number, picture) + (exponent < 0 ? "E-" : "E+") + FormatValue(std::abs(exponent), "D2");
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no plus sign, so one is removed here. "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" gives nothing, as does a value out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A placeholder is "index", "index,width", "index:format" or "index,width:format".
std::string FillPlaceholder(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view format = placeholder.substr(std::min(placeholder.size(), head.size() + 1));
    const std::size_t comma = head.find(',');
    const int index = ParseInt(head.substr(0, comma)).value_or(-1);
    const auto width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
    // A width that does not parse is empty here and is refused like a bad index. The bounds keep a
    // pattern from asking for huge padding.
    if (index < 0 || index >= std::ssize(arguments) || !width || *width < -1000 || *width > 1000) {
        throw FormatError("No value for {" + std::string(placeholder) + "} in a text pattern");
    }
    const std::string text = FormatValue(arguments.begin()[index], format);
    const std::string padding(std::max<std::ptrdiff_t>(0, std::abs(*width) - std::ssize(text)), ' ');
    // A negative width pads on the right: "ab" in {0,-5} gets three spaces after it. Text longer
    // than the width is not cut.
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

DecimalDigits DecimalDigits::Of(double value) {
    return DigitsOfReal(value);
}

// Kept apart from the double overload so that 0.1f yields the single digit 1, rather than the long
// tail it shows once widened.
DecimalDigits DecimalDigits::Of(float value) {
    return DigitsOfReal(value);
}

DecimalDigits DecimalDigits::Of(std::uint64_t value) {
    DecimalDigits number{false, std::to_string(value), 0};
    // Taken before the zeros are dropped: 1200 needs the point at 4 although only "12" remains.
    number.point = static_cast<int>(number.digits.size());
    DropTrailingZeros(number);
    return number;
}

DecimalDigits DecimalDigits::Of(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart in the
    // signed type.
    DecimalDigits number = Of(value < 0 ? 0 - bits : bits);
    number.negative = value < 0;
    return number;
}

// Rounds to that many places after the point, halves away from zero, judging by the decimal
// digits: 0.125 at two places becomes 0.13. If even the first digit lies beyond the place after
// the cut, the result is zero.
void DecimalDigits::Round(int places) {
    const int kept = point + places;
    if (kept >= std::ssize(digits)) return;
    const bool up = kept >= 0 && digits[kept] >= '5';
    digits.resize(std::max(kept, 0));
    if (up) {
        // Nines would turn to zeros in the carry, so they are dropped and the digit before them
        // goes up: 1.996 at two places goes from "199" to "2". If there is none, as in 9.99 at one
        // place, a 1 is put in front and the point moves.
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
    DropTrailingZeros(*this);
}

std::string ToText(double value) {
    return RealToText(value);
}

std::string ToText(float value) {
    return RealToText(value);
}

std::string FormatValue(const FormatArgument& value, std::string_view format) {
    return std::visit(
        [&]<class Held>(const Held& held) -> std::string {
            if constexpr (std::same_as<Held, std::string>) {
                return held;
            } else {
                // A text ignores its format, and infinities and not-a-number ignore theirs, since
                // ReadPicture and Write handle only finite numbers.
                if (format.empty() || !std::isfinite(static_cast<double>(held))) return ToText(held);
                return Write(DecimalDigits::Of(held), ReadPicture(format));
            }
        },
        value.value_);
}

std::string FormatPatternWith(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            // A doubled brace stands for a single one, and the second is skipped.
            text += pattern[++i];
        } else {
            const std::size_t close = pattern.find('}', i);
            if (c == '}' || close == std::string_view::npos) {
                throw FormatError("Unmatched brace in \"" + std::string(pattern) + '"');
            }
            text += FillPlaceholder(pattern.substr(i + 1, close - i - 1), arguments);
            // Goes on after the closing brace. The filled-in value is not scanned, so braces
            // within it stay as they are.
            i = close;
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

// A minus sign is refused here, since std::from_chars accepts one only for signed types.
std::optional<std::uint64_t> ParseUnsignedLong(std::string_view text) {
    return Parse<std::uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

} // namespace platform
