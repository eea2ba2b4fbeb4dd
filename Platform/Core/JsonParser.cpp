/*
 * Turns JSON text into a JsonValue tree and words mistakes for people who write such text by hand.
 * Parse runs nlohmann's event parser over a pair of Cursors, and TreeBuilder puts each value into
 * the innermost open container as its event comes. Cursors and builder share reached_, which tells
 * how far the text has been read. A syntax error arrives in parse_error, which tries PlainWords,
 * falls back on the library's message and throws FormatError either way. Last comes a search for a
 * NUL.
 */
#include "Platform/Core/FrameCosts.h"
#include "Platform/Core/JsonValue.h"
#include "Platform/Core/Strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

// The message in Open spells this number out, so the two change together. The limit also bounds
// the recursion of code that walks a parsed tree, such as the writer behind ToString.
constexpr std::size_t deepestNesting = 200;

/// Hands the text to the parser and remembers how far it has read, so that a mistake found between the parser's
/// events can name its line.
struct Cursor {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    // Points at the builder's reached_, so the copies of a cursor that the parser makes report to
    // the same place.
    const char** reached = nullptr;

    reference operator*() const { return *at; }
    Cursor& operator++() {
        *reached = ++at;
        return *this;
    }
    Cursor operator++(int) {
        Cursor before = *this;
        ++*this;
        return before;
    }
    bool operator==(const Cursor& other) const { return at == other.at; }
};

/// Builds a JsonValue from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Keeps only a view: the text must outlive the builder.
    TreeBuilder(std::string_view text, JsonValue::DuplicateKeys duplicates)
        : text_(text), reached_(text.data()), duplicates_(duplicates) {}

    JsonValue root;
    // The cursors hold the address of reached_, so the builder must stay where it is while the
    // parser runs.
    Cursor Begin() { return {text_.data(), &reached_}; }
    Cursor End() { return {text_.data() + text_.size(), &reached_}; }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    // JSON text has no binary values; the library raises this event for its binary formats.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonValue::Object()); }
    bool start_array(std::size_t) override { return Open(JsonValue::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& text) override {
        if (duplicates_ == JsonValue::DuplicateKeys::Refused && open_.back()->Find(text)) {
            const auto line = 1 + std::count(text_.data(), reached_, '\n');
            throw FormatError(
                fmt::format("line {}: expected each key once in an object, found \"{}\" again", line, text));
        }
        // One string is enough even for nested objects: Place uses the key up when the value is
        // put or opened, before an inner key can arrive.
        key_ = std::move(text);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::json::exception& error) override {
        // CurlyQuote cuts the text around this position, so it must not lie past the end.
        errorAt_ = std::min(position, text_.size());
        // Leave out the library's error number, and the excerpt, which could carry a secret into the log.
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        message = message.substr(0, message.find("; last read"));
        if (const std::string plain = PlainWords(message, lastToken); !plain.empty()) throw FormatError(plain);
        throw FormatError(std::string(message));
    }

private:
    /// What a person who wrote the file by hand should change, for the mistakes that they make most; empty for the
    /// rest, which keep the library's words.
    std::string PlainWords(std::string_view message, std::string_view lastToken) const {
        // An empty text passes all_of as well. A lone UTF-8 byte order mark also counts as empty.
        if (std::ranges::all_of(text_, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }) ||
            text_ == "\xEF\xBB\xBF") {
            return "the file is empty: it needs one JSON value, such as {}";
        }
        // "parse error at line 2, column 4: syntax error while parsing object - unexpected ..."
        const std::size_t at = message.find("line ");
        const std::size_t colon = message.find(": ", at);
        // A number too large for a double is reported without a place, and so keeps the library's
        // words.
        if (at == std::string_view::npos || colon == std::string_view::npos) return {};
        const std::string_view place = message.substr(at, colon - at);
        const auto says = [&](std::string_view words) { return Contains(message, words); };

        // The parser stopped at a slash and has read just past it, so *reached_ is the character
        // that follows: '*' for a block comment. The slash may be the last character, hence the
        // check of the end.
        if (lastToken.ends_with('/')) {
            const bool block = reached_ < text_.data() + text_.size() && *reached_ == '*';
            return fmt::format("{}: JSON has no comments: remove the {}; a note for people goes in a key that begins "
                               "with \"$\", such as \"$note\"",
                               place, block ? "/* ... */" : "// and what follows it on the line");
        }
        if (const std::string_view quote = says("invalid literal") ? CurlyQuote() : ""; !quote.empty()) {
            return fmt::format(
                "{}: expected a text in straight double quotes, \"like this\", found the curly quote {}: "
                "type the quotes again as \", or switch off the editor's smart quotes",
                place, quote);
        }
        // Outside a list or object there is no container to describe, and back() below needs one.
        if (open_.empty()) return {};
        const JsonValue& innermost = *open_.back();
        // For {"a": [1, 2 the innermost open container is the list, so the message asks for ']'
        // first, not for the object's '}'.
        if (says("unexpected end of input")) {
            return fmt::format("{}: expected '{}' to close {}, found the end of the file: a '{}' is missing", place,
                               innermost.IsObject() ? '}' : ']', innermost.IsObject() ? "an object" : "a list",
                               innermost.IsObject() ? '}' : ']');
        }
        // Such as [{"a": 1, {"b": 2}], where the first object was not closed before the second
        // began.
        if (says("while parsing object key - unexpected '{'") || says("while parsing object key - unexpected '['")) {
            return fmt::format("{}: expected a key in double quotes after the comma, found {}: a '}}' may be missing "
                               "to close the object before it",
                               place, Found(message));
        }
        // {"a": 1 "b": 2} gives: expected ',' or '}' after the value of "a", found a text. The " -
        // " in the pattern keeps out mistakes in an object key, which are told apart below.
        // LastKey needs at least one member.
        if (says("while parsing object - unexpected") && !says("end of input") && innermost.IsObject() &&
            innermost.AsObject().size() > 0) {
            return fmt::format("{}: expected ',' or '}}' after the value of \"{}\", found {} — a comma may be missing",
                               place, LastKey(innermost), Found(message));
        }
        // {"sizes": [1, 2 3]} gives: after item 2 of the list "sizes", found a number. The items
        // read so far are already in the tree, so its size is the number of the last one.
        if (says("while parsing array - unexpected") && !says("end of input") && innermost.IsArray()) {
            return fmt::format("{}: expected ',' or ']' after item {} of the list{}, found {} — a comma may be missing",
                               place, innermost.AsArray().size(), ListName(), Found(message));
        }
        // Tells [1,,2] from [,1]: only in the first does the unexpected comma follow another one.
        // For a value, the container must also be a list, since in {"a": 1, "b": ,} the comma
        // follows a colon.
        const bool afterAnItem = innermost.IsObject() ? !innermost.AsObject().empty() : !innermost.AsArray().empty();
        if (afterAnItem && (says("while parsing object key - unexpected ','") ||
                            (says("while parsing value - unexpected ','") && innermost.IsArray()))) {
            return fmt::format("{}: expected {} after the comma, found another ',': take away one of the two commas",
                               place, innermost.IsObject() ? "a key in double quotes" : "a value");
        }
        // Reached by {"a": 1,} but not by {}, which is valid.
        if (says("while parsing object key - unexpected '}'")) {
            return fmt::format("{}: expected another key after the comma, found '}}': take away the comma after the "
                               "last value of the object",
                               place);
        }
        // In {"a": ]} the innermost container is an object and no comma is to blame, so the list
        // is checked for.
        if (says("while parsing value - unexpected ']'") && innermost.IsArray() && !innermost.AsArray().empty()) {
            return fmt::format("{}: expected another value after the comma, found ']': take away the comma after the "
                               "last item of the list",
                               place);
        }
        return {};
    }

    /// The curly quote near the place where the parser stopped, if it stopped at one.
    std::string_view CurlyQuote() const {
        // A window of 8 bytes before the stop and 4 after, since a curly quote takes three bytes
        // in UTF-8 and the parser may stop inside or beyond it. A stop at 20 looks at bytes 12 to
        // 23; a stop at 5 starts from 0.
        const std::size_t from = errorAt_ < 8 ? 0 : errorAt_ - 8;
        const std::string_view near = text_.substr(from, errorAt_ + 4 - from);
        for (const std::string_view quote : {"\u201C", "\u201D", "\u2018", "\u2019", "\u201E"}) {
            if (Contains(near, quote)) return quote;
        }
        return {};
    }

    // The object must not be empty.
    static std::string LastKey(const JsonValue& object) { return std::prev(object.AsObject().end())->first; }

    /// " \"key\"" for a list that is the value of a key, else nothing.
    std::string ListName() const {
        // The list is on top of open_ and its parent just below. Place has already stored the list
        // in the parent, so the parent's last key is the list's own.
        if (open_.size() < 2 || !open_[open_.size() - 2]->IsObject()) return {};
        return fmt::format(" \"{}\"", LastKey(*open_[open_.size() - 2]));
    }

    /// What the library found, in a designer's words: "a text", "a number", "'['".
    static std::string Found(std::string_view message) {
        // "... unexpected string literal; expected '}'" is cut to "string literal" and becomes "a
        // text"; "true literal" loses its last 8 characters and becomes "true". Callers have made
        // sure that the message says "unexpected".
        constexpr std::string_view unexpected = "unexpected ";
        std::string_view found = message.substr(message.find(unexpected) + unexpected.size());
        found = found.substr(0, found.find(';'));
        if (found == "string literal") return "a text";
        if (found == "number literal") return "a number";
        if (found.ends_with(" literal")) return std::string(found.substr(0, found.size() - 8));
        return std::string(found);
    }

    // Stores the value where the parse stands and returns it in its final place, which Open needs:
    // the root, the end of the open list, or the member under key_.
    JsonValue& Place(JsonValue value) {
        if (open_.empty()) return root = std::move(value);
        JsonValue& parent = *open_.back();
        if (parent.IsArray()) return parent.AsArray().emplace_back(std::move(value));
        return parent.Set(std::move(key_), std::move(value));
    }

    bool Put(JsonValue value) {
        Place(std::move(value));
        return true;
    }

    bool Open(JsonValue container) {
        if (open_.size() == deepestNesting) throw FormatError("nested more than 200 levels deep");
        // The pointer stays good while the container is open, because new values then go into it
        // or deeper, and its parent, which could move its items on growing, gets none until Close.
        open_.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    std::string_view text_;
    const char* reached_;
    // In bytes from the start of the text; set by parse_error before PlainWords reads it.
    std::size_t errorAt_ = 0;
    JsonValue::DuplicateKeys duplicates_;
    // The containers begun and not yet ended, outermost first; they lie in the tree under root.
    std::vector<JsonValue*> open_;
    std::string key_;
};

// The library takes a NUL byte for the end of the text, as in a C string. Ours are counted, so a NUL that it stopped at
// is text after the value, and the text is malformed. (A NUL anywhere else has already been refused.)
void RefuseTextAfterTheValue(std::string_view text) {
    const std::size_t stop = text.find('\0');
    if (stop == std::string_view::npos) return;
    const std::string_view before = text.substr(0, stop);
    const std::size_t lineStart = before.rfind('\n') + 1; // 0 on the first line
    throw FormatError(fmt::format("parse error at line {}, column {}: syntax error while parsing value - unexpected "
                                  "NUL byte; expected end of input",
                                  std::ranges::count(before, '\n') + 1, stop - lineStart + 1));
}

} // namespace

JsonValue JsonValue::Parse(std::string_view text, DuplicateKeys duplicates) {
    const CostSpan span(FrameCost::ParseJson);
    TreeBuilder builder(text, duplicates);
    // The result needs no look: parse_error throws instead of returning false.
    nlohmann::json::sax_parse(builder.Begin(), builder.End(), &builder);
    RefuseTextAfterTheValue(text);
    // A member of a local is not moved by itself on return; without the move the whole tree would
    // be copied.
    return std::move(builder.root);
}

std::optional<JsonValue> JsonValue::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const FormatError&) {
        // Only malformed text becomes an empty result; other exceptions, such as running out of
        // memory, pass through.
        return std::nullopt;
    }
}

} // namespace platform
