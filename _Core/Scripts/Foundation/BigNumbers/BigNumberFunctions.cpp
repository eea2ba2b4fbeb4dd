/*
 * Computes roots, powers, exponentials, logarithms and pi by series and iterations on BigNumber's
 * operators. Intermediate results are rounded to the wanted places plus some guard digits, since
 * exact products would grow in length at every step. Exp takes ln 2 and Log takes ln 10 from
 * CheckLogPlaces, and Log in turn solves for the inverse of Exp. CheckLogPlaces itself must get by
 * with Sqrt, Rez and plain arithmetic, because a call to Log or Exp from there could recurse.
 */
#include "_Core/Scripts/Foundation/BigNumbers/BigNumber.h"

#include "Platform/Core/AppStatic.h"

#include <algorithm>
#include <cmath>

namespace BigNumbers {

const BigNumber BigNumber::Zero = 0, BigNumber::One = 1, BigNumber::Two = 2, BigNumber::Three = 3, BigNumber::Four = 4,
                BigNumber::Five = 5, BigNumber::Six = 6, BigNumber::Seven = 7, BigNumber::Eight = 8,
                BigNumber::Nine = 9, BigNumber::Ten = 10, BigNumber::BN_OneHalf = "0.5";
const BigNumber BigNumber::BN_PI = "3.14159265358979323846264338327950288419716939937510582097494459230781"
                                   "640628620899862803482534211706798214808651328230664709384460955";
const BigNumber BigNumber::BN_E = "2.71828182845904523536028747135266249775724709369995957496696762772407"
                                  "663035354759457138217852516642742746639193200305992181741359663";
const BigNumber BigNumber::BN_lc_log_3 = "1.09861228866810969139524523692252570464749055782274945173469433363749"
                                         "429321860896687361575481373208878797002906595786574236800422593";
const BigNumber BigNumber::BN_1_log_10 = "0.43429448190325182765112891891660508229439700580366656611445378316586"
                                         "4649208870774729224949338431748318706106744766303733641679287159";

/// ln 2, ln 10 and 1 / ln 10, recomputed whenever more digits are asked for than they have.
struct BigNumber::LogConstants {
    // How many digits the three numbers below are good for; it has to change together with them.
    int BN_lc_log_digits = 128;
    BigNumber BN_lc_log2 = "0.69314718055994530941723212145817656807550013436025525412068000949339"
                           "3621969694715605863326996418687542001481020570685733685520235758";
    BigNumber BN_lc_log10 = "2.30258509299404568401799145468436420760110148862877297603332790096757"
                            "260967735248023599720508959829834196778404228624863340952546508";
    BigNumber BN_lc_log10R = BN_1_log_10;
};

// Newton's iteration for 1 / sqrt(x), which needs no division.
BigNumber BigNumber::Sqrt(int places) const {
    if (signum < 0) throw BigNumberException("'Sqrt',Invalid Argument");
    if (signum == 0) return Zero;

    // Taking out an even power of ten leaves x between 0.01 and 10, within a double's reach. For
    // 2500 the half is 2 and x is 0.25; y becomes 2, x * y is 0.5, and 10^2 brings it to 50.
    const int halfExponent = exponent / 2;
    const int working = places + 16;
    const BigNumber x = TimesPowerOfTen(std::int64_t{-2} * halfExponent);
    BigNumber y = 1 / std::sqrt(x.Round(15).ToDouble());
    for (bool close = false, last = false; !last;) {
        // Each step about doubles the correct digits, so the loop makes one more after the first
        // small enough change and then stops.
        last = close;
        const BigNumber next = (y * (Three - (x * (y * y).Round(working)).Round(working)) * BN_OneHalf).Round(working);
        const BigNumber change = next - y;
        close = change.signum == 0 || -4 * change.exponent > places + 4;
        y = next;
    }
    // The guard digits are dropped in two steps, so that a root that ends in an exact 5 rounds as one.
    return (x * y).Round(places + 6).Round(places).TimesPowerOfTen(halfExponent);
}

BigNumber BigNumber::BN_raw_exp(const BigNumber& x, int places) {
    // So small an x would not show in the digits asked for.
    if (x.exponent < -places - 4) return One;
    BigNumber sum = One + x;
    BigNumber term = x;
    for (int m = 2; term.signum != 0 && term.exponent >= -places - 4; ++m) {
        // Terms need fewer digits as they shrink, because only those down to about 10^-places
        // affect the sum.
        term = Quotient(term * x, m, std::max(20, places + 8 + term.exponent));
        sum = sum + term;
    }
    return sum;
}

// e^x = 2^n x (e^(r / 512))^512, where r = x - n ln 2 is small.
BigNumber BigNumber::Exp(int places) const {
    if (signum == 0) return One;
    if (exponent < -2) return BN_raw_exp(*this, places + 6).Round(places);

    const BigNumber BN_exp_log2R = "1.44269504089";
    const BigNumber BN_exp_512R = "1.953125E-3";
    const double estimate = std::round((*this * BN_exp_log2R).ToDouble());
    // Must come before the cast, which is undefined for a double outside the range of int.
    if (std::abs(estimate) > INT32_MAX) throw platform::OverflowError("The exponential is too large");
    const int n = static_cast<int>(estimate);

    const int working = places + 8;
    // For x = 10 the estimate is 14.43, so n is 14 and r about 0.296. Divided by 512 that is about
    // 0.0006, and the series needs few terms.
    const BigNumber r = *this - CheckLogPlaces(working + 10).BN_lc_log2 * n;
    BigNumber power = BN_raw_exp((r * BN_exp_512R).Round(working + 4), working);
    // Nine squarings undo the division, since 2^9 = 512.
    for (int i = 0; i < 9; ++i) power = (power * power).Round(working + 4);
    return (Two.Pow(n, working + 4) * power).Round(places);
}

void BigNumber::IntPow(int places, const BigNumber& x, int n, BigNumber& result) {
    result = x.Pow(n, places);
}

BigNumber BigNumber::Pow(int n, int places) const {
    // Tested before the zero base, so 0^0 is 1.
    if (n == 0) return One;
    if (signum == 0) return Zero;

    const int working = places + 16;
    BigNumber result = One;
    BigNumber square = *this;
    // Squares once per binary digit of n and multiplies in the squares whose digit is 1: x^10 is
    // x^2 times x^8. The count is 64-bit because the lowest int has no positive counterpart in 32
    // bits.
    for (std::int64_t bits = std::abs(std::int64_t{n}); bits != 0; bits /= 2) {
        if (bits % 2 != 0) result = (result * square).Round(working);
        if (bits > 1) square = (square * square).Round(working);
    }
    return n < 0 ? result.Rez(places) : result.Round(places);
}

void BigNumber::Power(const BigNumber& x, const BigNumber& y, BigNumber& result, int places) {
    result = x.Pow(y, places);
}

BigNumber BigNumber::Pow(const BigNumber& y, int places) const {
    if (y.signum == 0) return One;
    if (signum == 0) return Zero;
    // Whole exponents of up to seven digits fit an int and also allow a negative base. Others go
    // through Log, which throws for one: (-2)^3 is -8, but (-2)^0.5 fails.
    if (y.IsInteger() && y.exponent < 8) return Pow(static_cast<int>(y.ToDouble()), places);
    return (y * Log(places + 18)).Exp(places);
}

// ln(1 + d) = 2 (u + u^3 / 3 + u^5 / 5 + ...) with u = d / (d + 2).
BigNumber BigNumber::BN_log_near_1(const BigNumber& d, int places) {
    const int working = places + 18;
    const BigNumber u = Quotient(d, d + Two, working);
    const BigNumber square = (u * u).Round(working);
    BigNumber sum = u;
    BigNumber power = u;
    for (int m = 3;; m += 2) {
        power = (power * square).Round(working);
        // The limit is relative to d because ln(1 + d) is about as small as d itself; a fixed
        // limit would lose significant digits.
        if (power.signum == 0 || power.exponent < d.exponent - places - 6) return sum * Two;
        sum = sum + Quotient(power, m, working);
    }
}

// Solves e^y = x by y - 2 (e^y - x) / (e^y + x), which about triples the correct digits per step.
// It starts from the double's logarithm.
BigNumber BigNumber::BN_log_solve_cubic(const BigNumber& x, int places) {
    const int full = places + 16;
    BigNumber y = std::log(x.Round(15).ToDouble()) * 1.00001;
    // The working precision triples along with the accuracy, so the early, rough steps stay cheap.
    // Only a step at full precision may end the loop.
    for (int working = std::min(18, full);; working = std::min(working * 3, full)) {
        const BigNumber power = y.Exp(working);
        const BigNumber correction = Quotient((power - x) * Two, power + x, working);
        y = (y - correction).Round(full);
        if (working == full && (correction.signum == 0 || 3 * correction.exponent < -places - 8)) return y;
    }
}

BigNumber BigNumber::BN_log_basic_iteration(const BigNumber& x, int places) {
    if (places < 360) return BN_log_solve_cubic(x, places);
    const BigNumber estimate = BN_log_solve_cubic(x, 110);
    // The product x / e^estimate differs from 1 by only about 10^-110, so the quick series finds
    // the missing part. That part starts so far down that it needs fewer places of its own.
    return estimate + BN_log_near_1((x * estimate.Neg().Exp(places + 16)).Round(places + 16) - One, places - 90);
}

BigNumber BigNumber::Log(int places) const {
    if (signum <= 0) throw BigNumberException(" 'Log', Negative argument");
    if (exponent == 0 || exponent == 1) {
        const BigNumber d = *this - One;
        if (d.signum == 0) return Zero;
        // Within 0.0001 of 1 the logarithm is tiny, and the series in d keeps its leading digits.
        if (d.exponent <= -4) return BN_log_near_1(d, places).Round(places);
    }
    const BigNumber log10 = CheckLogPlaces(places + 33).BN_lc_log10;
    if (exponent > -4 && exponent < 4) return BN_log_basic_iteration(*this, places + 4).Round(places);
    // Scales x to between 10 and 100 and adds the tens back: 5,000,000 has exponent 7, so its
    // logarithm is ln 50 + 5 ln 10, about 3.912 + 11.513 = 15.425.
    const std::int64_t tens = std::int64_t{exponent} - 2;
    return (BN_log_basic_iteration(TimesPowerOfTen(-tens), places + 8) + log10 * tens).Round(places);
}

BigNumber BigNumber::Log10(int places) const {
    const BigNumber factor = CheckLogPlaces(places + 49).BN_lc_log10R;
    return (Log(places + 4) * factor).Round(places);
}

// Runs the arithmetic-geometric mean of a and b and sums the weighted squares of their half
// differences. With a = 1 and a tiny b the result is close to ln(4 / b), which is what
// CheckLogPlaces builds on.
BigNumber BigNumber::LogAGMRFunc(BigNumber a, BigNumber b, int places) {
    const int working = places + 16;
    BigNumber sum = (a * a - b * b) * BN_OneHalf;
    for (BigNumber factor = One;; factor = factor * Two) {
        const BigNumber c = (a - b) * BN_OneHalf;
        const BigNumber mean = ((a + b) * BN_OneHalf).Round(working);
        // Needs the old a, so the new mean is kept aside until the next line.
        b = (a * b).Sqrt(working);
        a = mean;
        const BigNumber term = (factor * c * c).Round(working);
        sum = sum + term;
        if (term.signum == 0 || -2 * term.exponent > places + 8) return (One - sum).Rez(places);
    }
}

const BigNumber::LogConstants& BigNumber::CheckLogPlaces(int places) {
    static platform::AppStatic<LogConstants> constants;
    if (constants->BN_lc_log_digits < places + 4) {
        // The two numbers subtracted below grow with places while their difference stays under 3,
        // so about log10(places) leading digits cancel and have to be provided in advance.
        const int working = places + static_cast<int>(std::log10(places)) + 14;
        const BigNumber tiny = One.TimesPowerOfTen(-places - 1);
        const BigNumber base = LogAGMRFunc(One, tiny, working);
        // Halving b adds ln 2 to ln(4 / b), and a tenth of b adds ln 10, so subtracting the common
        // base leaves just these.
        constants->BN_lc_log2 = LogAGMRFunc(One, tiny * BN_OneHalf, working) - base;
        constants->BN_lc_log10 = LogAGMRFunc(One, tiny.TimesPowerOfTen(-1), working) - base;
        constants->BN_lc_log10R = constants->BN_lc_log10.Rez(working);
        constants->BN_lc_log_digits = places + 8;
    }
    return *constants;
}

// The Gauss-Legendre iteration.
void BigNumber::CalculatePiAGM(BigNumber& result, int places) {
    const int working = places + 16;
    BigNumber a = One;
    BigNumber b = BN_OneHalf.Sqrt(working);
    BigNumber t = One;
    for (BigNumber k = Four;; k = k * Two) {
        const BigNumber c = (a - b) * BN_OneHalf;
        // The usual start of 1/4 for t is scaled to 1 and k starts at 4 to match, so the end
        // divides by t alone. After one round t is 0.91421 and (a + b)^2 / t is already 3.1406.
        t = (t - k * c * c).Round(working);
        const BigNumber mean = ((a + b) * BN_OneHalf).Round(working);
        b = (a * b).Sqrt(working);
        a = mean;
        if (c.signum == 0 || -4 * c.exponent >= working) break;
    }
    result = Quotient((a + b) * (a + b), t, working).Round(places);
}

void BigNumber::CalculatePiMachin(BigNumber& result, int places) {
    const int working = places + 16;
    // Sums 1/n - 1/(3 n^3) + 1/(5 n^5) and so on; dividing by -n * n supplies both the next power
    // and the alternating sign.
    const auto arctanOfReciprocal = [working](int n) {
        BigNumber power = Quotient(One, n, working);
        BigNumber sum = power;
        for (int m = 3; power.exponent > -working; m += 2) {
            power = Quotient(power, -n * n, working);
            sum = sum + Quotient(power, m, working);
        }
        return sum;
    };
    // Machin's formula: pi = 16 arctan(1/5) - 4 arctan(1/239).
    result = (arctanOfReciprocal(5) * 16 - arctanOfReciprocal(239) * Four).Round(places);
}

} // namespace BigNumbers
