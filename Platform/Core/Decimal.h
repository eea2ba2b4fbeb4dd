#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An exact amount of money, kept in millionths as app stores report their prices.
class Decimal {
public:
    constexpr Decimal() = default;
    static constexpr Decimal FromMicros(std::int64_t micros) { return Decimal(micros); }

    /// Reads "4.99" or "-12". More than six places, an exponent or too large a value gives none.
    static std::optional<Decimal> Parse(std::string_view text);

    constexpr std::int64_t Micros() const { return micros_; }
    constexpr double ToDouble() const { return static_cast<double>(micros_) / 1e6; }

    /// Without trailing zeros: "4.99", "5".
    std::string ToString() const;

    auto operator<=>(const Decimal&) const = default;

private:
    constexpr explicit Decimal(std::int64_t micros) : micros_(micros) {}

    std::int64_t micros_ = 0;
};

} // namespace platform
