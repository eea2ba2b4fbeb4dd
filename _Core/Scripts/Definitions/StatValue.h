#pragma once

#include "_Core/Scripts/Engine.h"

#include <bit>
#include <string>

enum class StatValueType { Int, Float };
ENUM_NAMES(StatValueType, Int, Float)

namespace kessor {

/// The value of a stat: an integer or a float. The kinds never mix: the conversions and the arithmetic raise
/// InvalidCastError for the other kind, and Int 0 differs from Float 0. Use `AsInt` and its like to read either.
///
/// It is stored as {"m_Type", "m_IntValue"}, a float by its bits. An author may write 5 or 2.5 instead.
class StatValue {
public:
    constexpr StatValue() = default;
    constexpr StatValue(int value) : m_IntValue(value) {}
    constexpr StatValue(float value) : m_Type(StatValueType::Float), m_IntValue(std::bit_cast<int>(value)) {}

    StatValueType type() const { return m_Type; }

    explicit operator int() const;
    explicit operator float() const;
    /// Cuts a float towards zero.
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;

    /// Both stop at the limits of their kind.
    friend StatValue operator+(StatValue a, StatValue b) { return a.Plus(b, 1); }
    friend StatValue operator-(StatValue a, StatValue b) { return a.Plus(b, -1); }
    bool operator==(const StatValue& other) const;

    int GetHashCode() const { return m_IntValue; }
    std::string ToString() const;

    JsonValue::Object ToDictionary() const;
    void FillFromDictionary(const JsonValue::Object& dictionary);

private:
    friend struct platform::Codec<StatValue>;

    struct Stored;

    float FloatValue() const { return std::bit_cast<float>(m_IntValue); }
    StatValue Plus(StatValue other, int sign) const;
    [[noreturn]] void RefuseCast(std::string_view into) const;

    StatValueType m_Type = StatValueType::Int;
    int m_IntValue = 0;
};

} // namespace kessor

namespace platform {
DECLARE_CODEC(kessor::StatValue);
}
