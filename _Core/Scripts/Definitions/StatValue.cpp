/*
 * Keeps an integer or a float in one 32-bit field, with a type tag that says how to read the bits.
 * The cast operators demand the matching kind, the As readers convert, and arithmetic goes through
 * a double and stops at the limits. The codec accepts a plain number or the tagged pair, and
 * writes the pair.
 */
#include "_Core/Scripts/Definitions/StatValue.h"

#include "Platform/Core/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace kessor {

// Lists the two fields for the codec. The wrapper is needed because StatValue has a codec of its
// own, which hands the work to this type's.
struct StatValue::Stored {
    void Describe(Fields& fields) {
        fields("m_Type", value.m_Type);
        fields("m_IntValue", value.m_IntValue);
    }

    StatValue value;
};

StatValue::operator int() const {
    if (m_Type != StatValueType::Int) RefuseCast("an integer");
    return m_IntValue;
}

StatValue::operator float() const {
    if (m_Type != StatValueType::Float) RefuseCast("a float");
    return FloatValue();
}

// Cuts 2.9 to 2 and -2.9 to -2, and holds a float beyond the range of int at its limit.
int StatValue::AsInt() const {
    if (m_Type == StatValueType::Int) return m_IntValue;
    if (m_Type == StatValueType::Float) return platform::Saturate<int>(FloatValue());
    RefuseCast("a integer");
}

// An integer beyond 24 bits may be rounded: 16777217 becomes 16777216.
float StatValue::AsFloat() const {
    return m_Type == StatValueType::Int ? static_cast<float>(m_IntValue) : static_cast<float>(*this);
}

double StatValue::AsDouble() const {
    if (m_Type == StatValueType::Int) return m_IntValue;
    if (m_Type == StatValueType::Float) return FloatValue();
    RefuseCast("a double");
}

// Floats are compared as numbers, not by their bits, so 0.0 equals -0.0 and a NaN does not equal
// itself.
bool StatValue::operator==(const StatValue& other) const {
    if (m_Type != other.m_Type) return false;
    return m_Type == StatValueType::Float ? FloatValue() == other.FloatValue() : m_IntValue == other.m_IntValue;
}

std::string StatValue::ToString() const {
    if (m_Type == StatValueType::Int) return platform::ToText(m_IntValue);
    return m_Type == StatValueType::Float ? platform::ToText(FloatValue()) : "";
}

// A float goes out as its bit pattern: 1.5 gives an m_IntValue of 1069547520.
JsonValue::Object StatValue::ToDictionary() const {
    return {{"m_Type", static_cast<int>(m_Type)}, {"m_IntValue", m_IntValue}};
}

void StatValue::FillFromDictionary(const JsonValue::Object& dictionary) {
    *this = platform::FromJson<Stored>(dictionary, platform::Strictness::Stored, "StatValue").value;
}

// The sign is 1 to add and -1 to subtract. Casting the other operand raises the error when the
// kinds differ. At the limit, 2147483647 + 1 stays 2147483647.
StatValue StatValue::Plus(StatValue other, int sign) const {
    // A double holds the sum of any two 32-bit integers exactly.
    if (m_Type == StatValueType::Int) {
        return platform::Saturate<int>(m_IntValue + sign * static_cast<double>(static_cast<int>(other)));
    }
    if (m_Type != StatValueType::Float) throw platform::InvalidCastError("");
    constexpr double limit = std::numeric_limits<float>::max();
    const double sum = FloatValue() + sign * static_cast<double>(static_cast<float>(other));
    // Clamped while still a double, because converting a double outside the range of float is
    // undefined.
    return static_cast<float>(std::clamp(sum, -limit, limit));
}

void StatValue::RefuseCast(std::string_view into) const {
    throw platform::InvalidCastError(
        fmt::format("Cannot cast this StatValue instance into {}, because it contains a {} value.", into,
                    platform::EnumName(m_Type)));
}

} // namespace kessor

namespace platform {

void Codec<kessor::StatValue>::Read(const JsonValue& stored, kessor::StatValue& value, DataContext& context) {
    // Asked before IsNumber, so that 5 becomes an Int and only a number such as 2.5 becomes a
    // Float.
    if (stored.IsInteger()) {
        int number = 0;
        Codec<int>::Read(stored, number, context);
        value = number;
    } else if (stored.IsNumber()) {
        value = static_cast<float>(stored.AsDouble());
    } else {
        // Reads into a copy, so a read that throws leaves the caller's value as it was.
        kessor::StatValue::Stored fields{value};
        Codec<kessor::StatValue::Stored>::Read(stored, fields, context);
        value = fields.value;
    }
}

JsonValue Codec<kessor::StatValue>::Write(const kessor::StatValue& value, DataContext& context) {
    return Codec<kessor::StatValue::Stored>::Write({value}, context);
}

} // namespace platform
