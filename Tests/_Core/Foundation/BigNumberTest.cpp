/*
 * Checks big decimal arithmetic against GMP's exact rationals, then against known constants, fixed
 * texts and random input. Seeded operands go through both libraries, and each result is turned
 * back into a fraction, so sums and products must match to the last digit while quotients and
 * roots get a stated error bound. The fixed seeds make a failing round repeatable.
 */
#include "_Core/Scripts/Foundation/BigNumbers/BigNumber.h"

#include "Platform/Core/Random.h"
#include "Tests/Support/Fixtures.h"

#include <gmpxx.h>

namespace BigNumbers {
namespace {

mpz_class PowerOfTen(unsigned long power) {
    mpz_class value;
    mpz_ui_pow_ui(value.get_mpz_t(), 10, power);
    return value;
}

// Reads the full decimal text back as a fraction, so nothing is lost on the way. "12.34" has 2
// places, loses its dot and becomes 1234/100, reduced to 617/50. The places must be counted before
// the dot is erased. Without a dot, find gives npos, npos + 1 wraps to 0 and the count is
// meaningless, which is why whole replaces it with 0. GMP expects fractions in canonical form
// before they are compared or used in arithmetic.
mpq_class Exactly(const BigNumber& number) {
    std::string text = number.ToFullString();
    const std::size_t places = text.size() - std::min(text.size(), text.find('.') + 1);
    const bool whole = std::erase(text, '.') == 0;
    mpq_class value(mpz_class(text, 10), PowerOfTen(whole ? 0 : places));
    value.canonicalize();
    return value;
}

TEST(BigNumber, AgreesWithGmpOnSeededOperands) {
    platform::RandomSource random(7);
    const auto draw = [&] {
        // A leading 1 or 9 keeps the operands from being zero, so the divisions by x and y below
        // are always defined.
        std::string text = random.Int(0, 2) ? "-1" : "9";
        const bool nines = random.Int(0, 5) == 0;
        // The length is drawn once, mostly below 12 digits and now and then up to 699, to reach
        // both short and long operands.
        for (int left = random.Int(0, random.Int(0, 3) ? 12 : 700); left > 0; --left) {
            text += static_cast<char>('0' + (nines ? 9 : random.Int(0, 10)));
        }
        return BigNumber(text + 'e' + std::to_string(random.Int(-40, 40)));
    };
    for (int round = 0; round < 300; ++round) {
        const BigNumber a = draw();
        const BigNumber b = draw();
        SCOPED_TRACE(a.ExpString() + " and " + b.ExpString());
        const mpq_class x = Exactly(a);
        const mpq_class y = Exactly(b);
        ASSERT_TRUE(Exactly(a + b) == x + y);
        ASSERT_TRUE(Exactly(a - b) == x - y);
        ASSERT_TRUE(Exactly(a * b) == x * y);
        ASSERT_EQ(a < b, x < y);

        BigNumber quotient;
        BigNumber::Div(a, b, quotient, 30);
        // The relative error of the quotient. The signs cancel, so a value of zero or more means
        // the quotient was cut towards zero, and it must stay below 10^-30.
        const mpq_class shortfall = 1 - Exactly(quotient) * y / x;
        ASSERT_TRUE(shortfall >= 0 && shortfall * PowerOfTen(30) < 1);
        // Squaring roughly doubles a small relative error, so a root to 40 digits is held to
        // 10^-39 on its square. It may miss on either side, hence the outer abs.
        const mpq_class root = Exactly(a.Abs().Sqrt(40));
        ASSERT_TRUE(abs(root * root / abs(x) - 1) * PowerOfTen(39) < 1);
    }
}

TEST(BigNumber, FunctionsHoldAtLowAndHighPrecision) {
    EXPECT_EQ(BigNumber(2).Sqrt().ToFullString(), "1.4142");
    EXPECT_EQ(BigNumber::One.Exp(120), BigNumber::BN_E.Round(120));
    EXPECT_EQ(BigNumber::Three.Log(120), BigNumber::BN_lc_log_3.Round(120));
    EXPECT_EQ(BigNumber("1e500").Log10(200), 500);
    EXPECT_EQ(BigNumber("1.00001").Log(6).ExpString(), "9.99995E-6");
    // The logarithm carries ten more digits than the exponential, so its error vanishes when the
    // result is rounded and exactly 7 returns.
    EXPECT_EQ(BigNumber(7).Log(410).Exp(400), 7);
    EXPECT_EQ(BigNumber(2).Pow(-3), "0.125");
    EXPECT_EQ(BigNumber(2).Pow(1000.5).ExpString(), "1.5153E+301");
    for (const auto calculate : {BigNumber::CalculatePiAGM, BigNumber::CalculatePiMachin}) {
        BigNumber pi;
        calculate(pi, 120);
        EXPECT_EQ(pi, BigNumber::BN_PI.Round(120));
    }
    EXPECT_FLOAT_EQ(BigNumber::Percent(1, 2.5), 40);
    EXPECT_FLOAT_EQ(BigNumber::Percent(1, 0.5), 200);
    EXPECT_FLOAT_EQ(BigNumber::Percent(1, 100000), 0.0001f);
}

TEST(BigNumber, ReadsRoundsAndWritesText) {
    // Halves round away from zero (-2.45 gives -2.5), but short texts cut: 1234567 becomes
    // 1,234.56K. Letter suffixes start with aa at 10^15 and step by 10^3; the 676 two-letter pairs
    // are used up at 10^(15 + 3 * 676) = 10^2043, where aaa begins.
    const std::pair<std::string, std::string> cases[] = {
        {BigNumber(-1.5e3).FullString(), "-1500"},
        {BigNumber("1,5").FullString(), "1.5"},
        {BigNumber(".5").FullString(), "0.5"},
        {BigNumber("0x1ff").FullString(), "511"},
        {BigNumber("%101").FullString(), "5"},
        {BigNumber("12a").FullString(), "0.0"},
        {BigNumber("-2.45").Round(1).FullString(), "-2.5"},
        {BigNumber("9.96").Round(1).FullString(), "10"},
        {BigNumber("-2.5").Floor().FullString(), "-3"},
        {BigNumber("-0.3").Ceil().IntString(), "0"},
        {BigNumber(12345).ToExpString(2), "1.23E+4"},
        {BigNumber("0.05").ExpString(), "5E-2"},
        {BigNumber().ToString(), "0.00"},
        {BigNumber(123456).ToString(), "123.45K"},
        {BigNumber(-123456).ToString(), "-123.45K"},
        {BigNumber("1234.5").ToShortString(3, 5), "1.23450K"},
        {BigNumber(1234567).ToShortString(), "1,234.56K"},
        {BigNumber("1e15").ToString(), "1.00aa"},
        {BigNumber("1e2043").ToString(), "1.00aaa"},
        {BigNumber::FromShortString("1,234.5k").FullString(), "1234500"},
        {BigNumber::FromShortString("2aa").ExpString(), "2E+15"},
        {BigNumber::FromShortString("2?").FullString(), "0.0"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(BigNumber, BadInputIsAnError) {
    EXPECT_EQ(ErrorOf([] { BigNumber(1) / 0.0f; }), "Division by Zero");
    EXPECT_EQ(ErrorOf([] { BigNumber(1) / BigNumber(); }), "Division by Zero");
    EXPECT_EQ(ErrorOf([] { BigNumber(-1).Sqrt(); }), "'Sqrt',Invalid Argument");
    EXPECT_EQ(ErrorOf([] { BigNumber().Log(); }), " 'Log', Negative argument");
    EXPECT_EQ(ErrorOf([] { BigNumber("0xfg"); }), "illegal input string");
    EXPECT_THROW(BigNumber("1e1.5"), platform::FormatError);
    // The exponent is already the largest 32-bit int, and writing 10 as 1E+1 would add one more.
    EXPECT_THROW(BigNumber("10e2147483647"), platform::OverflowError);
    EXPECT_THROW(BigNumber("1e20").Exp(), platform::OverflowError);
    EXPECT_THROW(BigNumber("1e2000000000") + 1, platform::OverflowError);
}

TEST(BigNumber, ReadingEndsOnAnyTextAndWhatWasReadReadsBack) {
    constexpr std::string_view alphabet = "0019..,,+-ex%Ka \xff";
    platform::RandomSource random(3);
    int numbers = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (int left = random.Int(0, 8); left > 0; --left) text += alphabet[random.Int(0, std::ssize(alphabet))];
        // Refused text is a valid outcome here; what counts is that reading ends and that accepted
        // numbers survive a round trip.
        ErrorOf<platform::Error>([&] {
            for (const BigNumber& number : {BigNumber(text), BigNumber::FromShortString(text)}) {
                EXPECT_EQ(BigNumber(number.ExpString()), number) << text;
                numbers += number != 0;
            }
        });
    }
    // Keeps the test from passing with a reader that refuses everything or returns zero.
    EXPECT_GT(numbers, 500);
}

} // namespace
} // namespace BigNumbers
