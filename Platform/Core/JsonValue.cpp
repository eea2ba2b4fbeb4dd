/*
 * Holds one JSON value as a variant, reads it back as the kind a caller asks for, and writes it as
 * text. The As methods throw InvalidCastError on the wrong kind, while the Try methods and Find
 * answer with nothing. Whole numbers are kept apart from reals so that they lose no digits, yet 1
 * and 1.0 compare equal. ToString hands the tree to Write, which calls itself for each nested
 * value.
 */
#include "Platform/Core/JsonValue.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Core/Strings.h"

#include <fmt/core.h>

#include <cmath>

namespace platform {
namespace {

void WriteText(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        // Takes the character off the front of the text, which is what ends the loop.
        switch (const char32_t c = TakeCodePoint(text)) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
            } else {
                AppendCodePoint(out, c);
            }
        }
    }
    out += '"';
}

// `depth` is the level of the value itself, and its items go one deeper. With an indent of 2,
// [1,2] at depth 0 puts each item on a line of its own after two spaces, and the closing bracket
// at the margin. With an indent of 0 all stays on one line.
void Write(std::string& out, const JsonValue& value, int indent, int depth) {
    const auto breakLine = [&](int level) {
        if (indent > 0) out.append("\n").append(static_cast<std::size_t>(indent) * level, ' ');
    };
    const auto writeEach = [&](const auto& items, std::string_view brackets, const auto& writeItem) {
        out += brackets.front();
        for (const auto& item : items) {
            // The first item is known by its address, so the items must be visited by reference.
            if (&item != &*items.begin()) out += ',';
            breakLine(depth + 1);
            writeItem(item);
        }
        // An empty container stays closed up, as [] or {}.
        if (!items.empty()) breakLine(depth);
        out += brackets.back();
    };

    if (value.IsObject()) {
        writeEach(value.AsObject(), "{}", [&](const JsonValue::Object::Entry& member) {
            WriteText(out, member.first);
            out += indent > 0 ? ": " : ":";
            Write(out, member.second, indent, depth + 1);
        });
    } else if (value.IsArray()) {
        writeEach(value.AsArray(), "[]", [&](const JsonValue& element) { Write(out, element, indent, depth + 1); });
    } else if (value.IsText()) {
        WriteText(out, value.AsText());
    } else if (value.IsInteger()) {
        // This must come before the test for any number, as a double cannot hold every 64-bit
        // integer. The unsigned form covers those too large for a signed one; a negative such as
        // -3 has none and goes through AsLong.
        const auto natural = value.TryUnsignedLong();
        out += natural ? ToText(*natural) : ToText(value.AsLong());
    } else if (value.IsNumber()) {
        const std::string digits = ToText(value.AsDouble());
        // JSON has no number for infinity or NaN, so their text goes in quotes.
        out += std::isfinite(value.AsDouble()) ? digits : '"' + digits + '"';
    } else if (value.IsBool()) {
        out += value.AsBool() ? "true" : "false";
    } else if (value.IsNull()) {
        out += "null";
    } else {
        throw InvalidOperationError("A live object cannot be written as JSON");
    }
}

// Widens through the decimal digits, because a plain conversion would turn 0.1f into
// 0.10000000149011612 and write all of that out. Whole numbers below ten million convert exactly
// and skip the detour.
double WidenByDigits(float value) {
    if (value == std::trunc(value) && std::abs(value) < 1e7f) return value;
    return ParseDouble(ToText(value)).value_or(value);
}

} // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(double value) : value_(value) {}
JsonValue::JsonValue(float value) : value_(WidenByDigits(value)) {}
JsonValue::JsonValue(std::string text) : value_(std::move(text)) {}
JsonValue::JsonValue(std::string_view text) : value_(std::string(text)) {}
JsonValue::JsonValue(const char* text) : value_(std::string(text)) {}
JsonValue::JsonValue(Array elements) : value_(std::in_place_type<Array>, std::move(elements)) {}
JsonValue::JsonValue(Object members) : value_(std::in_place_type<Object>, std::move(members)) {}
JsonValue::JsonValue(Carried carried) : value_(std::in_place_type<Carried>, std::move(carried)) {}
JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

// Taking the value by copy lets a value be assigned from its own inside, as in v = v["a"]: the
// member is copied before the old content goes.
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

void JsonValue::SetBool(bool value) {
    value_ = value;
}

void JsonValue::SetLong(std::int64_t value) {
    value_ = value;
}

void JsonValue::SetUnsignedLong(std::uint64_t value) {
    // A number that fits is kept signed, so that 5 is held the same way whether it came signed or
    // unsigned; the comparison of two integers relies on this. From 2^63 up it stays unsigned.
    if (std::in_range<std::int64_t>(value)) {
        value_ = static_cast<std::int64_t>(value);
    } else {
        value_ = value;
    }
}

std::string JsonValue::ToString(int indent) const {
    std::string out;
    Write(out, *this, indent, 0);
    return out;
}

bool JsonValue::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(value_);
}

bool JsonValue::IsBool() const {
    return std::holds_alternative<bool>(value_);
}

bool JsonValue::IsInteger() const {
    return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<std::uint64_t>(value_);
}

bool JsonValue::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(value_);
}

bool JsonValue::IsText() const {
    return std::holds_alternative<std::string>(value_);
}

bool JsonValue::IsArray() const {
    return std::holds_alternative<Array>(value_);
}

bool JsonValue::IsObject() const {
    return std::holds_alternative<Object>(value_);
}

std::string_view JsonValue::KindName() const {
    // In the order of the variant's alternatives, which index() counts; the three numbers are
    // signed, unsigned and real.
    constexpr std::string_view names[] = {"null",   "true or false", "a number",  "a number",     "a number",
                                          "a text", "a list",        "an object", "a live object"};
    return names[value_.index()];
}

template <class Kind>
const Kind& JsonValue::As(std::string_view expected) const {
    if (const auto* held = std::get_if<Kind>(&value_)) return *held;
    throw InvalidCastError(fmt::format("expected {}, found {}", expected, KindName()));
}

bool JsonValue::AsBool() const {
    return As<bool>("true or false");
}

std::int64_t JsonValue::AsLong() const {
    const auto whole = TryLong();
    // A real such as 3.0 passes as 3. Where TryLong finds nothing, no signed integer is held, so
    // As is there to throw: 3.5 gives "expected a whole number, found a number".
    return whole ? *whole : As<std::int64_t>("a whole number");
}

double JsonValue::AsDouble() const {
    // Large integers, beyond 2^53, may be rounded.
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
    if (const auto* large = std::get_if<std::uint64_t>(&value_)) return static_cast<double>(*large);
    return As<double>("a number");
}

const std::string& JsonValue::AsText() const {
    return As<std::string>("a text");
}

const JsonValue::Array& JsonValue::AsArray() const {
    return As<Array>("a list");
}

JsonValue::Array& JsonValue::AsArray() {
    // Casting const away is sound, as this overload runs only on a value that is not const.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const JsonValue::Object& JsonValue::AsObject() const {
    return As<Object>("an object");
}

JsonValue::Object& JsonValue::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

std::optional<std::int64_t> JsonValue::TryLong() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
    const auto* real = std::get_if<double>(&value_);
    // Casting a double of 2^63 to a signed integer would be undefined, hence the strict bound. It
    // also turns away infinity, and NaN fails the comparison with its own trunc.
    if (real && *real == std::trunc(*real) && std::abs(*real) < 0x1p63) return static_cast<std::int64_t>(*real);
    return std::nullopt;
}

std::optional<std::uint64_t> JsonValue::TryUnsignedLong() const {
    if (const auto* large = std::get_if<std::uint64_t>(&value_)) return *large;
    const auto whole = TryLong();
    // 7.0 gives 7 and -1 gives nothing. A real goes through TryLong and so counts only below 2^63.
    return whole && *whole >= 0 ? std::optional<std::uint64_t>(*whole) : std::nullopt;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    const auto* members = std::get_if<Object>(&value_);
    return members ? members->Find(key) : nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    // One shared null serves for every missing member, so the reference stays good and lookups can
    // be chained: v["a"]["b"] is null when "a" is missing or v is no object.
    static const JsonValue null;
    const JsonValue* member = Find(key);
    return member ? *member : null;
}

JsonValue& JsonValue::Set(std::string key, JsonValue value) {
    // A null turns into an object on its first member; a value of another kind makes AsObject
    // throw.
    if (IsNull()) value_.emplace<Object>();
    return AsObject().Set(std::move(key), std::move(value));
}

bool JsonValue::operator==(const JsonValue& other) const {
    // Different alternatives of a variant are unequal, so 1 and 1.0 have to be compared as
    // doubles. Two integers or two reals go on to the variant.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return value_ == other.value_;
}

} // namespace platform
