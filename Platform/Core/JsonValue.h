#pragma once

#include "Platform/Core/OrderedMap.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// A tree of plain values with ordered keys: what JSON text reads into and is written from, and the common currency of
/// field lists, cloud documents and service calls. Integers are exact to 64 bits, signed or not.
class JsonValue {
public:
    /// Whether one object may hold a key twice. In our own content that is a mistake; elsewhere the last one wins.
    enum class DuplicateKeys { LastWins, Refused };

    using Array = std::vector<JsonValue>;
    using Object = OrderedMap<std::string, JsonValue>;

    /// A live thing that rides along in an in-memory copy. It has no text form.
    struct Carried {
        std::any thing;
        bool operator==(const Carried&) const { return false; }
    };

    JsonValue();
    JsonValue(std::nullptr_t);
    JsonValue(double value);
    /// Kept as the double with the float's shortest digits, so that 0.1f is written "0.1".
    JsonValue(float value);
    JsonValue(std::string text);
    JsonValue(std::string_view text);
    JsonValue(const char* text);
    JsonValue(Array elements);
    JsonValue(Object members);
    explicit JsonValue(Carried carried);

    template <std::integral Integer>
    JsonValue(Integer value) : JsonValue() {
        if constexpr (std::same_as<Integer, bool>) {
            SetBool(value);
        } else if constexpr (std::is_signed_v<Integer>) {
            SetLong(value);
        } else {
            SetUnsignedLong(value);
        }
    }

    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(JsonValue other) noexcept;
    ~JsonValue();

    /// Raises FormatError, with the line and column, for malformed text or nesting deeper than 200 levels.
    static JsonValue Parse(std::string_view text, DuplicateKeys duplicates = DuplicateKeys::LastWins);
    static std::optional<JsonValue> TryParse(std::string_view text);

    /// Compact, or indented by that many spaces. Infinities and not-a-number are written as texts.
    std::string ToString(int indent = 0) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    /// An integer or a real.
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;
    /// "a number", "a text" and so on, for error messages.
    std::string_view KindName() const;

    /// Each raises InvalidCastError for a value of another kind. A whole real reads as an integer if it fits.
    bool AsBool() const;
    std::int64_t AsLong() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    std::optional<std::int64_t> TryLong() const;
    std::optional<std::uint64_t> TryUnsignedLong() const;

    template <class Thing>
    const Thing* CarriedAs() const {
        const auto* carried = std::get_if<Carried>(&value_);
        return carried ? std::any_cast<Thing>(&carried->thing) : nullptr;
    }

    /// A member of an object; null when there is none or this is no object.
    const JsonValue* Find(std::string_view key) const;
    /// The same, but a missing member reads as a null value, so that look-ups can be chained.
    const JsonValue& operator[](std::string_view key) const;
    /// Sets a member, turning a null value into an object first.
    JsonValue& Set(std::string key, JsonValue value);

    bool operator==(const JsonValue& other) const;

private:
    void SetBool(bool value);
    void SetLong(std::int64_t value);
    void SetUnsignedLong(std::uint64_t value);
    template <class Kind>
    const Kind& As(std::string_view expected) const;

    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object, Carried> value_;
};

} // namespace platform
