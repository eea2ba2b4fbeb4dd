/*
 * Cuts, recases and converts text, and turns it to and from code points, bytes and hexadecimal
 * digits. ToCodePoints and FromCodePoints repeat TakeCodePoint and AppendCodePoint, which share
 * one test of what counts as a character and one substitute for what does not. The functions keep
 * no state between calls.
 */
#include "Platform/Core/Strings.h"

#include <charconv>

namespace platform {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool IsScalarValue(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // Bytes of multi-byte UTF-8 characters lie outside both letter ranges and pass unchanged.
        // In ToLower, 'D' is 3 past 'A' and becomes 'a' + 3.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    // substr would throw for a start of npos, so text that is all blank ends here.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever without shortening the text, so it skips the loop.
    // What was put in is not searched again: replacing "a" by "aa" turns "aa" into "aaaa".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        if (&piece != &pieces.front()) result += separator;
        result += piece;
    }
    return result;
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte is taken until the whole sequence has proved valid, so after a bad one
    // decoding goes on at the very next byte.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Below 0xC2 are stray continuation bytes and leads of overlong forms; above 0xF4 the result
    // would pass 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4 || text.size() < extra) return replacementCharacter;
    // Keeps the lead's payload bits. For E2 82 AC, `extra` is 2 and the mask 0x0F, so the value
    // grows from 0x2 to 0x82 to 0x20AC.
    char32_t codePoint = lead & (0x3F >> extra);
    for (const char c : text.substr(0, extra)) {
        if ((c & 0xC0) != 0x80) return replacementCharacter;
        codePoint = codePoint << 6 | (c & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms: E0 80 80 decodes to 0, though three bytes must give at least 0x800.
    if (codePoint < smallest[extra] || !IsScalarValue(codePoint)) return replacementCharacter;
    text.remove_prefix(extra);
    return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (!IsScalarValue(codePoint)) codePoint = replacementCharacter;
    const int extra = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    constexpr char32_t leads[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(leads[extra] | codePoint >> (6 * extra));
    for (int i = extra - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) AppendCodePoint(text, codePoint);
    return text;
}

Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string FromBytes(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) text.append({digits[byte >> 4], digits[byte & 15]});
    return text;
}

std::optional<Bytes> ParseHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // from_chars stops at the first character that is no hexadecimal digit, so "1g" ends one
        // short and is refused.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

} // namespace platform
