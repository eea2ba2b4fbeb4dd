/*
 * Parses JSON by recursive descent over an array of code points, with one cursor, `position_`,
 * that only moves forwards. NextToken classifies what comes next, and ParseByToken hands it to the
 * method for that kind. NextToken consumes closing brackets, commas and plain words, but leaves
 * opening brackets, quotes, colons and numbers under the cursor. The method that handles one of
 * those must step over it itself.
 */
#include "_Core/Scripts/Foundation/JsonHelper.h"
#include "_Core/Scripts/Foundation/NumberExt.h"

namespace kessor::JsonHelper {
namespace {

using platform::FormatError;

constexpr std::u32string_view WORD_BREAK = U"{}[],:\"";
constexpr int deepestNesting = 200;

enum class TOKEN {
    NONE,
    CURLY_OPEN,
    CURLY_CLOSE,
    SQUARED_OPEN,
    SQUARED_CLOSE,
    COLON,
    COMMA,
    STRING,
    NUMBER,
    TRUE_,
    FALSE_,
    NULL_,
};

bool IsWhiteSpace(char32_t c) {
    return (c >= 9 && c <= 13) || (c >= 0x2000 && c <= 0x200a) ||
           std::u32string_view(U" \x85\xa0\x1680\x2028\x2029\x202f\x205f\x3000").find(c) != std::u32string_view::npos;
}

bool IsWordBreak(char32_t c) {
    return IsWhiteSpace(c) || WORD_BREAK.find(c) != std::u32string_view::npos;
}

/// Joins the surrogate pairs that escapes leave behind. Half a pair has no form in UTF-8, and becomes U+FFFD.
std::string FromUnits(std::u32string_view units) {
    const auto isLow = [](char32_t c) { return c >= 0xdc00 && c <= 0xdfff; };
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xd800 && c <= 0xdfff) {
            const bool paired = !isLow(c) && i + 1 < units.size() && isLow(units[i + 1]);
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The `++i`
            // consumes the low half, so the loop does not see it again.
            c = paired ? 0x10000 + ((c - 0xd800) << 10U) + (units[++i] - 0xdc00) : 0xfffd;
        }
        platform::AppendCodePoint(text, c);
    }
    return text;
}

/// The exact value of digits with an optional exponent, if it is a 64-bit integer.
std::optional<std::int64_t> AsInteger(std::string_view plain) {
    const std::size_t mark = plain.find('e');
    if (mark == std::string_view::npos) return platform::ParseLong(plain);

    constexpr int mostDigits = 19;
    std::string digits(plain.substr(0, mark));
    std::optional<int> exponent = platform::ParseInt(plain.substr(mark + 1));
    // A larger exponent is left to the floating-point reading, which also bounds the zeros
    // appended below.
    if (!exponent || *exponent > mostDigits) return std::nullopt;
    // A negative exponent can only cancel trailing zeros: "1200e-2" becomes "12", while "15e-1"
    // keeps a negative exponent and is no integer. A positive one appends zeros, so "15e2" becomes
    // "1500".
    for (; *exponent < 0 && digits.ends_with('0'); ++*exponent) digits.pop_back();
    if (*exponent < 0) return std::nullopt;
    return platform::ParseLong(digits.append(static_cast<std::size_t>(*exponent), '0'));
}

class Parser {
public:
    static JsonValue Parse(std::string_view text) { return Parser(text).ParseValue(0); }

private:
    explicit Parser(std::string_view text) : json(platform::ToCodePoints(text)) {}

    bool AtEnd() const { return position_ >= json.size(); }

    char32_t PeekChar() const {
        if (AtEnd()) throw FormatError("The JSON text ends too early");
        return json[position_];
    }

    char32_t NextChar() {
        const char32_t c = PeekChar();
        ++position_;
        return c;
    }

    void EatWhitespace() {
        // PeekChar raises FormatError if the text has already ended, but whitespace that runs up
        // to the end returns quietly and NextToken gives NONE. So an empty text raises the error,
        // while a single space reads as null.
        while (IsWhiteSpace(PeekChar())) {
            if (++position_ == json.size()) return;
        }
    }

    std::string NextWord() {
        std::string word;
        while (!AtEnd() && !IsWordBreak(PeekChar())) platform::AppendCodePoint(word, NextChar());
        return word;
    }

    TOKEN Consumed(TOKEN token) {
        ++position_;
        return token;
    }

    TOKEN NextToken() {
        EatWhitespace();
        if (AtEnd()) return TOKEN::NONE;
        const char32_t c = PeekChar();
        switch (c) {
        case '{': return TOKEN::CURLY_OPEN;
        case '[': return TOKEN::SQUARED_OPEN;
        case '"': return TOKEN::STRING;
        case ':': return TOKEN::COLON;
        case '}': return Consumed(TOKEN::CURLY_CLOSE);
        case ']': return Consumed(TOKEN::SQUARED_CLOSE);
        case ',': return Consumed(TOKEN::COMMA);
        default: break;
        }
        if (c == '-' || (c >= '0' && c <= '9')) return TOKEN::NUMBER;

        // The cases above cover every character of WORD_BREAK, and whitespace is gone, so the word
        // holds at least one character and the cursor advances even on an unknown word.
        const std::string word = NextWord();
        if (word == "false") return TOKEN::FALSE_;
        if (word == "true") return TOKEN::TRUE_;
        return word == "null" ? TOKEN::NULL_ : TOKEN::NONE;
    }

    JsonValue ParseValue(int depth) { return ParseByToken(NextToken(), depth); }

    JsonValue ParseByToken(TOKEN token, int depth) {
        // Bounds the recursion, and with it the use of the stack. The outermost value has depth 0,
        // so a value inside 200 containers is still read and one inside 201 raises the error.
        if (depth > deepestNesting) throw FormatError("The JSON text is nested too deeply");
        switch (token) {
        case TOKEN::CURLY_OPEN: return ParseObject(depth);
        case TOKEN::SQUARED_OPEN: return ParseArray(depth);
        case TOKEN::STRING: return ParseString();
        case TOKEN::NUMBER: return ParseNumber();
        case TOKEN::TRUE_: return true;
        case TOKEN::FALSE_: return false;
        default: return nullptr;
        }
    }

    JsonValue ParseObject(int depth) {
        ++position_;
        JsonValue::Object members;
        for (TOKEN token = NextToken(); token != TOKEN::CURLY_CLOSE; token = NextToken()) {
            // Gives up the whole object, including the members already read. The cursor stays
            // where it is, and an enclosing container reads on from there.
            if (token == TOKEN::NONE) return nullptr;
            if (token == TOKEN::COMMA) continue;
            std::string key = ParseString();
            if (NextToken() != TOKEN::COLON) return nullptr;
            // NextToken only looked at the colon. Without this step ParseValue would meet it again
            // and read null.
            ++position_;
            members.Set(std::move(key), ParseValue(depth + 1));
        }
        return members;
    }

    JsonValue ParseArray(int depth) {
        ++position_;
        JsonValue::Array elements;
        for (TOKEN token = NextToken(); token != TOKEN::SQUARED_CLOSE; token = NextToken()) {
            if (token == TOKEN::NONE || token == TOKEN::COLON) return nullptr;
            // The token is passed on because NextToken may already have consumed its text, as it
            // does for "true". Skipped commas add no element, so [1,,2] has two.
            if (token != TOKEN::COMMA) elements.push_back(ParseByToken(token, depth + 1));
        }
        return elements;
    }

    std::string ParseString() {
        ++position_;
        std::u32string units;
        // A string without its closing quote ends with the text and keeps what was read.
        while (!AtEnd()) {
            const char32_t c = NextChar();
            if (c == '"') break;
            if (c != '\\') {
                units += c;
            } else if (!AtEnd()) {
                AppendEscaped(units);
            }
        }
        // Converted only once complete, because the two halves of a surrogate pair come from
        // separate escapes.
        return FromUnits(units);
    }

    void AppendEscaped(std::u32string& units) {
        constexpr std::u32string_view letters = U"\"\\/bfnrt";
        constexpr std::u32string_view meanings = U"\"\\/\b\f\n\r\t";
        const char32_t c = NextChar();
        // The two tables match by position, so "n" finds the line feed. An unknown letter adds
        // nothing, and its backslash is lost too.
        if (const std::size_t known = letters.find(c); known != std::u32string_view::npos) units += meanings[known];
        if (c != 'u') return;

        std::string digits;
        for (int i = 0; i < 4; ++i) platform::AppendCodePoint(digits, NextChar());
        const auto bytes = platform::ParseHex(digits);
        if (!bytes) throw FormatError("A \\u escape needs four hexadecimal digits");
        // The four digits make two bytes, high one first: "20ac" gives 0x20 * 256 + 0xac = 0x20ac.
        units += static_cast<char32_t>(bytes->front() * 256U + bytes->back());
    }

    JsonValue ParseNumber() {
        const std::string word = NextWord();
        const std::string plain = NumberExt::ToPlainNumber(word);
        const std::optional<double> real = platform::ParseDouble(plain);
        // A decimal point keeps the value real even when it is whole, so "1.0" does not become an
        // integer.
        if (platform::Contains(word, ".")) return real.value_or(0);
        if (const auto integer = AsInteger(plain)) return *integer;
        // Reached by whole numbers beyond 64 bits, such as "1e20", which become real, and by words
        // that are no number at all.
        return real ? JsonValue(*real) : JsonValue(0);
    }

    std::u32string json;
    std::size_t position_ = 0;
};

} // namespace

JsonValue Deserialize(std::optional<std::string_view> text) {
    return text ? Parser::Parse(*text) : JsonValue();
}

} // namespace kessor::JsonHelper
