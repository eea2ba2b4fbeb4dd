#pragma once

#include "Platform/Core/Errors.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace BigNumbers {

/// A decimal number of any size, for amounts that outgrow a double. Sums, differences and products are exact; an
/// operation to `places` gives `places` + 1 significant digits.
///
/// The value is signum x 0.D x 10^exponent, where D is `dataLength` digits, two to a byte, whose first and last are
/// not 0. Zero has signum 0, exponent 0 and the one digit 0.
class BigNumber {
public:
    struct BigNumberException : platform::Error {
        using Error::Error;
    };

    static constexpr int numDefaultPlaces = 4;
    static constexpr int sMinPrecision = 10000;

    static const BigNumber Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, BN_OneHalf;
    /// To 132 significant digits.
    static const BigNumber BN_PI, BN_E, BN_lc_log_3, BN_1_log_10;

    BigNumber() = default;
    template <std::integral Integer>
    BigNumber(Integer value) : BigNumber(std::to_string(value)) {}
    BigNumber(float value);
    BigNumber(double value) { SetFromDouble(value); }
    BigNumber(const std::string& text) { SetFromString(text); }
    BigNumber(const char* text) { SetFromString(text); }

    static void Copy(const BigNumber& src, BigNumber& dst) { dst = src; }
    void SetZero() { *this = {}; }
    void SetFromLong(std::int64_t value) { *this = value; }
    /// Not-a-number and the infinities give zero.
    void SetFromDouble(double value);
    /// Reads decimal text with "." or "," as its point, hexadecimal after "0x" or binary after "%". Decimal text that
    /// cannot be read gives zero.
    void SetFromString(std::string_view text);
    /// Reads what ToShortString writes; an unknown code gives zero.
    static BigNumber FromShortString(std::string_view text);

    float ToFloat() const;
    double ToDouble() const;

    bool IsInteger() const { return signum == 0 || exponent >= dataLength; }
    int SignificantDigits() const { return dataLength; }
    int Digits() const;
    static int MaxDigits(const BigNumber& a, const BigNumber& b);

    // In each of these the result may be one of the operands.
    static void Add(const BigNumber& a, const BigNumber& b, BigNumber& result);
    static void Sub(const BigNumber& a, const BigNumber& b, BigNumber& result);
    static void Mul(const BigNumber& a, const BigNumber& b, BigNumber& result);
    /// Cuts the quotient off after at least `places` + 1 digits, and never before its point.
    static void Div(const BigNumber& a, const BigNumber& b, BigNumber& result, int places);
    static void Reziprocal(const BigNumber& x, BigNumber& result, int places);
    static void IntPow(int places, const BigNumber& x, int n, BigNumber& result);
    static void Power(const BigNumber& x, const BigNumber& y, BigNumber& result, int places);

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b);
    /// Works to at least 10,000 digits, and is slow for it.
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b);
    /// Multiplies by the single-precision reciprocal.
    template <std::same_as<float> Float>
    friend BigNumber operator/(const BigNumber& a, Float divisor) {
        return a.DivideByFloat(divisor);
    }

    BigNumber Neg() const;
    BigNumber Abs() const;
    BigNumber Floor() const;
    BigNumber Ceil() const;
    /// Halves go away from zero.
    BigNumber Round(int places) const;
    BigNumber Rez(int places = numDefaultPlaces) const;
    BigNumber Sqrt(int places = numDefaultPlaces) const;
    BigNumber Exp(int places = numDefaultPlaces) const;
    BigNumber Pow(int n, int places = numDefaultPlaces) const;
    BigNumber Pow(const BigNumber& y, int places = numDefaultPlaces) const;
    BigNumber Pow(double y, int places = numDefaultPlaces) const { return Pow(BigNumber(y), places); }
    BigNumber Log(int places = numDefaultPlaces) const;
    BigNumber Log10(int places = numDefaultPlaces) const;

    /// 100 a / b. A share too small to show gives 0.0001.
    static float Percent(const BigNumber& a, const BigNumber& b);

    static void CalculatePiAGM(BigNumber& result, int places);
    static void CalculatePiMachin(BigNumber& result, int places);
    /// Leaves the result as it is.
    static void CalculatePiSpigot(BigNumber& /*result*/, int /*places*/) {}

    static int Compare(const BigNumber& a, const BigNumber& b);
    friend bool operator==(const BigNumber& a, const BigNumber& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const BigNumber& a, const BigNumber& b) { return Compare(a, b) <=> 0; }
    /// Identity, not value.
    bool Equals(const BigNumber& other) const { return this == &other; }

    std::string ToIntString() const;
    std::string ToFullString() const;
    /// "1.23E+4"; negative `digits` writes them all.
    std::string ToExpString(int digits) const;
    std::string IntString() const { return ToIntString(); }
    std::string FullString() const { return ToFullString(); }
    std::string ExpString() const { return ToExpString(-1); }
    std::string ToString() const { return ToShortString(3, 2); }
    /// At most `digit` whole digits, `precision` decimals (cut, not rounded) and a thousands code: K, M, B, T, aa, ...
    std::string ToShortString(int digit = 4, int precision = 2) const;
    static std::string ToShortString(std::string_view text, int digit = 4, int precision = 0);

private:
    using Mantissa = std::vector<std::uint8_t>;
    struct LogConstants;

    /// sign x 0.`bytes` x 10^`power`, normalised.
    static BigNumber Normalize(int sign, Mantissa bytes, std::int64_t power);
    static BigNumber FromDigits(int sign, std::string_view digits, std::int64_t power);
    static int CompareMagnitudes(const BigNumber& a, const BigNumber& b);
    static BigNumber Quotient(const BigNumber& a, const BigNumber& b, int places);
    std::string DigitText() const;
    /// The bytes of D after that many leading zero digits.
    Mantissa Scale(std::int64_t count) const;
    BigNumber TimesPowerOfTen(std::int64_t power) const;
    BigNumber Truncate() const;
    BigNumber DivideByFloat(float divisor) const;

    static BigNumber BN_raw_exp(const BigNumber& x, int places);
    static BigNumber BN_log_near_1(const BigNumber& d, int places);
    static BigNumber BN_log_basic_iteration(const BigNumber& x, int places);
    static BigNumber BN_log_solve_cubic(const BigNumber& x, int places);
    static BigNumber LogAGMRFunc(BigNumber a, BigNumber b, int places);
    static const LogConstants& CheckLogPlaces(int places);

    std::int8_t signum = 0;
    int exponent = 0;
    Mantissa mantissa{0};
    int dataLength = 1;
};

} // namespace BigNumbers
