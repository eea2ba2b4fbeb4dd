/*
 * Does decimal arithmetic on base-100 bytes, the most significant first. Sums and products are
 * built as columns of integers, which Carry turns into digits and Normalize brings into the form
 * that the comparisons and the division rely on. Quotients come from long division, one byte per
 * step, and are cut off, not rounded.
 */
#include "_Core/Scripts/Foundation/BigNumbers/BigNumber.h"

#include <algorithm>
#include <bit>
#include <complex>
#include <numbers>
#include <utility>

namespace BigNumbers {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t fastMulBytes = 48;
// Limits the zero digits Scale may put in front, since adding 1 to 10^n takes about n digits of
// memory. Div clamps its digit count to it as well, which keeps the cast to int in range.
constexpr std::int64_t longestAlignment = 200'000'000;

// The first digit falls out, so it must be 0: {5, 67} becomes {56, 70}.
void ShiftLeftOneDigit(Bytes& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = bytes[i] % 10 * 10 + (i + 1 < bytes.size() ? bytes[i + 1] / 10 : 0);
    }
}

/// Turns column sums, which may be negative, into base-100 digits. The total must fit and not be negative.
Bytes Carry(const std::vector<std::int64_t>& columns) {
    Bytes bytes(columns.size());
    std::int64_t carry = 0;
    for (std::size_t i = columns.size(); i-- > 0;) {
        const std::int64_t sum = columns[i] + carry;
        // The remainder of a negative sum is not positive in C++, so it is lifted into 0 to 99: a
        // sum of -5 leaves 95 and carries -1.
        bytes[i] = static_cast<std::uint8_t>((sum % 100 + 100) % 100);
        carry = (sum - bytes[i]) / 100;
    }
    return bytes;
}

Bytes SchoolbookMul(const Bytes& a, const Bytes& b) {
    std::vector<std::int64_t> columns(a.size() + b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Column 0 stays free for the last carry: 99 x 99 puts 9801 in column 1, which Carry
        // spreads to {98, 1}.
        for (std::size_t j = 0; j < b.size(); ++j) columns[i + j + 1] += a[i] * b[j];
    }
    return Carry(columns);
}

// Works in place, and the count must be a power of two. The first loop puts the values in
// bit-reversed order, so that the passes below can overwrite their own inputs.
void FourierTransform(std::vector<std::complex<double>>& values) {
    const std::size_t count = values.size();
    for (std::size_t i = 1, reversed = 0; i < count; ++i) {
        std::size_t bit = count / 2;
        for (; reversed & bit; bit /= 2) reversed ^= bit;
        reversed ^= bit;
        if (i < reversed) std::swap(values[i], values[reversed]);
    }
    for (std::size_t half = 1; half < count; half *= 2) {
        for (std::size_t k = 0; k < half; ++k) {
            const auto turn = std::polar(1.0, std::numbers::pi * static_cast<double>(k) / static_cast<double>(half));
            for (std::size_t i = k; i < count; i += 2 * half) {
                const auto odd = values[i + half] * turn;
                values[i + half] = values[i] - odd;
                values[i] += odd;
            }
        }
    }
}

// With a as the real and b as the imaginary part, the imaginary part of the sequence's square is twice their product.
Bytes FastMul(const Bytes& a, const Bytes& b) {
    // Twice the longer length has room for every product column; a shorter one would wrap the last
    // columns round onto the first.
    std::vector<std::complex<double>> values(std::bit_ceil(2 * std::max(a.size(), b.size())));
    for (std::size_t i = 0; i < a.size(); ++i) values[i].real(a[i]);
    for (std::size_t i = 0; i < b.size(); ++i) values[i].imag(b[i]);
    FourierTransform(values);
    // A forward transform of the conjugate gives the conjugate of the inverse, times the count.
    // Hence the scale below is negative and holds both the count and the factor 2.
    for (auto& value : values) value = std::conj(value * value);
    FourierTransform(values);

    std::vector<std::int64_t> columns(a.size() + b.size());
    const double scale = -2.0 * static_cast<double>(values.size());
    for (std::size_t i = 1; i < columns.size(); ++i) columns[i] = std::llround(values[i - 1].imag() / scale);
    return Carry(columns);
}

/// One step of long division. `remainder` is one byte longer than the divisor and less than 100 times it.
int TakeQuotientDigit(Bytes& remainder, const Bytes& divisor) {
    const auto leading = [](const Bytes& bytes, std::size_t count) {
        std::int64_t value = 0;
        for (std::size_t i = 0; i < count; ++i) value = value * 100 + (i < bytes.size() ? bytes[i] : 0);
        return value;
    };
    const auto subtract = [&](int times) {
        int borrow = 0;
        for (std::size_t i = remainder.size(); i-- > 0;) {
            const int value = remainder[i] - borrow - (i > 0 ? divisor[i - 1] * times : 0);
            // Rounds a deficit up to whole hundreds: a value of -250 borrows 3 and leaves 50,
            // while 0 borrows nothing.
            borrow = (99 - value) / 100;
            remainder[i] = static_cast<std::uint8_t>(value + 100 * borrow);
        }
    };
    // The trial digit is never too large, and at most one too small.
    int digit = static_cast<int>(leading(remainder, 4) / (leading(divisor, 3) + 1));
    subtract(digit);
    if (remainder[0] > 0 ||
        !std::lexicographical_compare(remainder.begin() + 1, remainder.end(), divisor.begin(), divisor.end())) {
        subtract(1);
        ++digit;
    }
    return digit;
}

} // namespace

// Gives each value one form, so that equal numbers have equal members. {0, 5, 0} with power 4
// loses a byte and then a digit, and becomes {50} with power 1. All zeros give zero, whatever the
// sign.
BigNumber BigNumber::Normalize(int sign, Mantissa bytes, std::int64_t power) {
    const auto first = std::ranges::find_if(bytes, [](std::uint8_t byte) { return byte != 0; });
    if (first == bytes.end()) return {};
    power -= 2 * (first - bytes.begin());
    bytes.erase(bytes.begin(), first);
    if (bytes.front() < 10) {
        ShiftLeftOneDigit(bytes);
        --power;
    }
    while (bytes.back() == 0) bytes.pop_back();
    if (!std::in_range<int>(power)) throw platform::OverflowError("The exponent does not fit in 32 bits");

    BigNumber number;
    number.signum = static_cast<std::int8_t>(sign);
    number.exponent = static_cast<int>(power);
    number.dataLength = 2 * static_cast<int>(bytes.size()) - (bytes.back() % 10 == 0 ? 1 : 0);
    number.mantissa = std::move(bytes);
    return number;
}

// An odd count puts in one zero digit too many and shifts it out again: for 3, two zero bytes go
// in front and everything moves left by a digit.
BigNumber::Mantissa BigNumber::Scale(std::int64_t count) const {
    if (count > longestAlignment) throw platform::OverflowError("The exact result has too many digits");
    Mantissa bytes((count + 1) / 2);
    bytes.insert(bytes.end(), mantissa.begin(), mantissa.end());
    if (count % 2 != 0) ShiftLeftOneDigit(bytes);
    return bytes;
}

BigNumber BigNumber::TimesPowerOfTen(std::int64_t power) const {
    return Normalize(signum, mantissa, exponent + power);
}

int BigNumber::Digits() const {
    return std::max(dataLength, sMinPrecision);
}

int BigNumber::MaxDigits(const BigNumber& a, const BigNumber& b) {
    return std::max(a.Digits(), b.Digits());
}

// Relies on the normal form, where the first digit is not 0 and a higher exponent therefore means
// a larger number. Zero has exponent 0 and would rank above 0.05, so both callers deal with it
// beforehand.
int BigNumber::CompareMagnitudes(const BigNumber& a, const BigNumber& b) {
    if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
    return a.mantissa == b.mantissa ? 0 : a.mantissa < b.mantissa ? -1 : 1;
}

int BigNumber::Compare(const BigNumber& a, const BigNumber& b) {
    if (a.signum != b.signum) return a.signum < b.signum ? -1 : 1;
    return a.signum * CompareMagnitudes(a, b);
}

BigNumber operator+(const BigNumber& a, const BigNumber& b) {
    if (a.signum == 0 || b.signum == 0) return a.signum == 0 ? b : a;
    // The larger magnitude goes first: it decides the sign, keeps the total that Carry gets from
    // being negative, and makes the other one's shift at least 2.
    if (BigNumber::CompareMagnitudes(a, b) < 0) return b + a;

    // Two leading zeros make room for the carry.
    const auto larger = a.Scale(2);
    // Lines up the decimal points. For 950 + 70 the exponents are 3 and 2, so the bytes are {0,
    // 95} and {0, 7, 0}; the sums {0, 102, 0} carry to {1, 2, 0}, which is 1020 at power 5.
    const auto smaller = b.Scale(std::int64_t{2} + a.exponent - b.exponent);
    std::vector<std::int64_t> columns(larger.begin(), larger.end());
    columns.resize(std::max(larger.size(), smaller.size()));
    for (std::size_t i = 0; i < smaller.size(); ++i) columns[i] += a.signum * b.signum * smaller[i];
    return BigNumber::Normalize(a.signum, Carry(columns), std::int64_t{a.exponent} + 2);
}

BigNumber operator-(const BigNumber& a, const BigNumber& b) {
    return a + b.Neg();
}

BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    const bool fast = std::min(a.mantissa.size(), b.mantissa.size()) >= fastMulBytes;
    return BigNumber::Normalize(a.signum * b.signum, (fast ? FastMul : SchoolbookMul)(a.mantissa, b.mantissa),
                                std::int64_t{a.exponent} + b.exponent);
}

BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    BigNumber result;
    BigNumber::Div(a, b, result, BigNumber::MaxDigits(a, b));
    return result;
}

BigNumber BigNumber::DivideByFloat(float divisor) const {
    if (divisor == 0) throw BigNumberException("Division by Zero");
    return *this * BigNumber(1 / divisor);
}

void BigNumber::Add(const BigNumber& a, const BigNumber& b, BigNumber& result) {
    result = a + b;
}

void BigNumber::Sub(const BigNumber& a, const BigNumber& b, BigNumber& result) {
    result = a - b;
}

void BigNumber::Mul(const BigNumber& a, const BigNumber& b, BigNumber& result) {
    result = a * b;
}

void BigNumber::Div(const BigNumber& a, const BigNumber& b, BigNumber& result, int places) {
    // Digits before the point are added to the places, or 10^20 / 3 would be cut inside its whole
    // part.
    const std::int64_t wholeDigits = std::max<std::int64_t>(0, std::int64_t{a.exponent} - b.exponent);
    result = Quotient(a, b, static_cast<int>(std::min(places + wholeDigits, longestAlignment)));
}

// Brings down one dividend byte per step, with zeros after its end. For 1 / 4 the bytes are {10}
// and {40}: the first step gives 0, the second 1000 / 40 = 25, and {0, 25} at power 2 is 0.25.
BigNumber BigNumber::Quotient(const BigNumber& a, const BigNumber& b, int places) {
    if (b.signum == 0) throw BigNumberException("Division by Zero");
    const auto dividendByte = [&](std::size_t i) -> std::uint8_t { return i < a.mantissa.size() ? a.mantissa[i] : 0; };

    std::size_t next = 0;
    Mantissa remainder{0};
    while (next < b.mantissa.size()) remainder.push_back(dividendByte(next++));

    // The first byte is the quotient's one whole digit, which may be 0.
    Mantissa quotient;
    while (std::ssize(quotient) < std::max(places, 0) / 2 + 2) {
        quotient.push_back(static_cast<std::uint8_t>(TakeQuotientDigit(remainder, b.mantissa)));
        // An exact quotient ends here, before all the places are worked out.
        if (next >= a.mantissa.size() && std::ranges::max(remainder) == 0) break;
        // What is left is less than the divisor, so the first byte is 0 and can be dropped.
        remainder.erase(remainder.begin());
        remainder.push_back(dividendByte(next++));
    }
    return Normalize(a.signum * b.signum, std::move(quotient), std::int64_t{2} + a.exponent - b.exponent);
}

void BigNumber::Reziprocal(const BigNumber& x, BigNumber& result, int places) {
    result = x.Rez(places);
}

BigNumber BigNumber::Rez(int places) const {
    return Quotient(One, *this, places + 2).Round(places);
}

BigNumber BigNumber::Neg() const {
    BigNumber result = *this;
    result.signum = static_cast<std::int8_t>(-signum);
    return result;
}

BigNumber BigNumber::Abs() const {
    return signum < 0 ? Neg() : *this;
}

BigNumber BigNumber::Truncate() const {
    return exponent <= 0 ? Zero : FromDigits(signum, DigitText().substr(0, exponent), exponent);
}

BigNumber BigNumber::Floor() const {
    return signum < 0 && !IsInteger() ? Truncate() - One : Truncate();
}

BigNumber BigNumber::Ceil() const {
    return signum > 0 && !IsInteger() ? Truncate() + One : Truncate();
}

// Places count digits after the first significant one, not after the point: 123.456 to 2 places is
// 123.
BigNumber BigNumber::Round(int places) const {
    places = std::max(places, 0);
    if (dataLength - 1 <= places) return *this;
    const BigNumber nudged = *this + FromDigits(signum, "5", std::int64_t{exponent} - places - 1);
    // The carry can raise the exponent, so it is taken from the sum: 9.996 to 2 places becomes
    // 10.001 and then 10.0.
    return FromDigits(signum, nudged.DigitText().substr(0, places + 1), nudged.exponent);
}

float BigNumber::Percent(const BigNumber& a, const BigNumber& b) {
    if (a.signum == 0) return 0;
    if (b.signum == 0) throw BigNumberException("Division by Zero");
    // With exponents four or more apart, a is less than a thousandth of b, and no division is
    // made.
    if (std::int64_t{b.exponent} - a.exponent > 3) return 0.0001f;
    return Quotient(a, b, 12).TimesPowerOfTen(2).ToFloat();
}

} // namespace BigNumbers
