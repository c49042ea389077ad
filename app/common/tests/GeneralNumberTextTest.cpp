// Numbers as a spreadsheet shows them: the general conversion of 15 significant digits.
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace
{

TEST(GeneralNumberText, FifteenSignificantDigitsWithoutTrailingZeros)
{
    // 0.1*3 is 0.30000000000000004, and fifteen digits round away that tail. The fifteen-digit
    // 123456789012345 stays whole, but a sixteen-digit integer goes to exponent form. 0.0001 stays
    // plain while 0.00001 switches to an exponent.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.1 * 3, "0,3"},
        {0.30000000000000004, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.5, "2,5"},
        {-0.125, "-0,125"},
        {7, "7"},
        {1234567.5, "1234567,5"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1,23456789012346e+15"},
        {1e15, "1e+15"},
        {0.0001, "0,0001"},
        {0.00001, "1e-05"},
        {-2.5e-300, "-2,5e-300"},
        {std::numeric_limits<double>::max(), "1,79769313486232e+308"},
        {0, "0"},
        {std::nan(""), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Inf"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(numbertext::formatGeneral(value, u','), QString::fromUtf8(text)) << value;
    // The separator comes from the caller, so the same value gives a point here.
    EXPECT_EQ(numbertext::formatGeneral(0.1 * 3, u'.'), "0.3");
}

// Whatever the number, its text is one the program reads back, to within the fifteenth digit.
TEST(GeneralNumberText, ReadsBackAsTheSameNumberToFifteenDigits)
{
    // A fixed seed means a failure repeats with the same values.
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 10000; ++i) {
        // A mantissa in (-10, 10) scaled by 2^-300 to 2^300 reaches magnitudes up to about 2e91.
        const double value = std::ldexp(mantissa(random), exponent(random));
        const std::optional<double> back =
            numbertext::parseNumber(numbertext::formatGeneral(value, u','), u',');
        ASSERT_TRUE(back) << value;
        // Rounding to fifteen significant digits is off by at most half a unit in the fifteenth
        // digit. That is 5e-15 of the value when the leading digits are 1.000…, the worst case.
        EXPECT_LE(std::abs(*back - value), std::abs(value) * 5e-15) << value;
    }
}

} // namespace
