// The results are written from whole numbers where they are small enough and with to_chars
// otherwise; these cases hold both to the C library's printf, which the report's "%3.3f" and the
// shortest form were first defined by.
#include "NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{

std::string printfFixed3(double value)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%3.3f", value);
    return buffer;
}

std::string printfFixed(double value, int decimals)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Where value * 1000 reaches 2^53, three decimals are no longer written from whole numbers.
constexpr double wholeNumberLimit3 = 0x1p53 / 1000;

// printf's shortest "%.*g" that reads back to the same double.
std::string printfShortest(double value)
{
    for (int digits = 1;; ++digits) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value)
            return buffer;
    }
}

// Values of every kind the results hold: ordinary magnitudes, halves of a thousandth (which round
// at the third decimal), both zeros, the extremes of the range and arbitrary bit patterns.
std::vector<double> sampleValues()
{
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> ordinary(-1000, 1000);
    std::uniform_int_distribution<int> thousandths(-2000000, 2000000);
    std::uniform_int_distribution<int> exponents(-320, 308);
    std::vector<double> values{0.0,
                               -0.0,
                               0.0005,
                               -0.0005,
                               0.0015,
                               2.0005,
                               1.2345,
                               -1.2345,
                               0.9995,
                               -0.9995,
                               1e-4,
                               -1e-4,
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::lowest(),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::denorm_min(),
                               -std::numeric_limits<double>::denorm_min(),
                               1e22,
                               9007199254740993.0};
    for (int i = 0; i < 20000; ++i) {
        values.push_back(ordinary(random));
        values.push_back((thousandths(random) + 0.5) / 1000);
        values.push_back(std::ldexp(ordinary(random), exponents(random) / 4) *
                         std::pow(10.0, exponents(random) / 16));
        const double any = std::bit_cast<double>(random());
        if (std::isfinite(any))
            values.push_back(any);
    }
    return values;
}

TEST(PrintfAgreement, ThreeDecimalsAsPrintfWritesThem)
{
    for (const double value : sampleValues()) {
        const std::string expected = printfFixed3(value);
        ASSERT_EQ(numbertext::formatFixed3(value, u'.').toStdString(), expected) << value;
        QString comma = QString::fromStdString(expected);
        comma.replace(u'.', u',');
        ASSERT_EQ(numbertext::formatFixed3(value, u','), comma) << value;
        ASSERT_EQ(numbertext::roundedFixed3(value), std::strtod(expected.c_str(), nullptr))
            << value;
    }
}

struct FixedCase {
    double value;
    const char *expected;
};

// Halves of a thousandth that are exact in binary (odd sixteenths) go to the even neighbour;
// decimal halves such as 2.0005 are not exact and round the way their binary value lies.
TEST(PrintfAgreement, ThreeDecimalsRoundTheExactBinaryValue)
{
    const FixedCase cases[] = {
        {0.0625, "0.062"},
        {-0.0625, "-0.062"},
        {0.1875, "0.188"},
        {0.3125, "0.312"},
        {-2.5625, "-2.562"},
        {1099511627775.9375, "1099511627775.938"},
        {2.0005, "2.001"},
        {-2.0005, "-2.001"},
        {0.0005, "0.001"},
        {0.0004999999999999999, "0.000"},
        {0.9995, "1.000"},
        {-999.9995, "-1000.000"},
        {1.2345, "1.234"},
        {0.0, "0.000"},
        {-0.0, "-0.000"},
        {-0.0001, "-0.000"},
        {-1e-300, "-0.000"},
        {-std::numeric_limits<double>::denorm_min(), "-0.000"},
        {4503599627370.4375, "4503599627370.438"},
        {std::nextafter(wholeNumberLimit3, 0.0), "9007199254740.990"},
        {wholeNumberLimit3, "9007199254740.992"},
        {std::nextafter(wholeNumberLimit3, 1e13), "9007199254740.994"},
        {-1e13, "-10000000000000.000"},
    };
    for (const FixedCase &c : cases) {
        EXPECT_EQ(printfFixed3(c.value), c.expected) << "the case itself";
        EXPECT_EQ(numbertext::formatFixed3(c.value, u'.').toStdString(), c.expected) << c.value;
    }
}

// Values of the magnitudes written from whole numbers and just past them: arbitrary bit patterns,
// values a few steps from a half of a thousandth, exact binary halves, and the edge of the range.
std::vector<double> roundingValues(std::mt19937_64 &random)
{
    // Exponent fields from 2^-30 to 2^44, which is past wholeNumberLimit3.
    std::uniform_int_distribution<std::uint64_t> exponent(1023 - 30, 1023 + 44);
    std::uniform_int_distribution<std::uint64_t> mantissa(0, (std::uint64_t(1) << 52) - 1);
    std::uniform_int_distribution<std::uint64_t> whole(0, std::uint64_t(1) << 46);
    std::uniform_int_distribution<int> shift(0, 46);
    std::uniform_int_distribution<int> steps(-3, 3);
    std::uniform_real_distribution<double> nearLimit(0.5, 2);
    const auto stepped = [](double value, int count) {
        for (; count != 0; count += count > 0 ? -1 : 1)
            value = std::nextafter(value, count > 0 ? INFINITY : -INFINITY);
        return value;
    };
    const auto anyWhole = [&] { return double(whole(random) >> shift(random)); };
    std::vector<double> values;
    for (int i = 0; i < 250000; ++i) {
        values.push_back(std::bit_cast<double>(exponent(random) << 52 | mantissa(random)));
        values.push_back(stepped((anyWhole() + 0.5) / 1000, steps(random)));
        values.push_back((2 * anyWhole() + 1) / 16);
        values.push_back(stepped(wholeNumberLimit3 * nearLimit(random), steps(random)));
    }
    const std::size_t positives = values.size();
    for (std::size_t i = 0; i < positives; ++i)
        values.push_back(-values[i]);
    return values;
}

// Written into one text, as the report writes its cells, and compared without a text made for each.
TEST(PrintfAgreement, ThreeDecimalsOfMillionsOfValuesAsPrintfWritesThem)
{
    std::mt19937_64 random(5);
    QString text;
    for (const double value : roundingValues(random)) {
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.3f", value);
        numbertext::writeFixed3(value, u'.', text);
        ASSERT_TRUE(text == QLatin1String(expected))
            << text.toStdString() << " for " << expected << " = " << std::hexfloat << value;
    }
}

// The sign and the count of whole digits, told without writing the value, are those of its text:
// values next to a half of the last decimal carry into one more digit or not, as printf's do.
TEST(PrintfAgreement, ShapeOfThreeDecimalsAsPrintfWritesIt)
{
    std::mt19937_64 random(8);
    for (const double value : roundingValues(random)) {
        const std::optional<numbertext::FixedShape> shape = numbertext::fixedShape(value, 3);
        if (!shape)
            continue;
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.3f", value);
        const std::string text = expected;
        const bool negative = text.front() == '-';
        const auto wholeDigits = static_cast<int>(text.find('.')) - (negative ? 1 : 0);
        ASSERT_EQ(*shape, (numbertext::FixedShape{negative, wholeDigits}))
            << expected << " = " << std::hexfloat << value;
    }
    EXPECT_FALSE(numbertext::fixedShape(std::nan(""), 3));
    EXPECT_FALSE(numbertext::fixedShape(1e300, 3));
}

// Powers of ten of every magnitude, values near a half of the last decimal, and exact binary halves
// of it, odd multiples of 2^-(d+1).
TEST(PrintfAgreement, EveryNumberOfDecimalsAsPrintfWritesIt)
{
    std::mt19937_64 random(6);
    std::uniform_int_distribution<int> decimals(0, 17);
    std::uniform_real_distribution<double> exponent(-20, 16);
    std::uniform_int_distribution<std::uint64_t> whole(0, std::uint64_t(1) << 40);
    std::uniform_int_distribution<int> shift(0, 40);
    for (int i = 0; i < 100000; ++i) {
        const int d = decimals(random);
        const double power = std::pow(10.0, exponent(random));
        const double odd = double(2 * (whole(random) >> shift(random)) + 1);
        for (const double value : {power, -power, (std::round(power) + 0.5) / std::pow(10.0, d),
                                   std::ldexp(odd, -(d + 1))})
            ASSERT_EQ(numbertext::formatFixed(value, d, u'.').toStdString(), printfFixed(value, d))
                << std::hexfloat << value << " to " << d;
    }
}

// Large whole numbers may be written out in full where that is shorter than the exponent form.
TEST(PrintfAgreement, ShortestFormReadsBackAndIsNoLongerThanPrintfsShortest)
{
    for (const double value : sampleValues()) {
        const std::string text = numbertext::formatShortest(value, u'.').toStdString();
        const double read = std::strtod(text.c_str(), nullptr);
        ASSERT_EQ(read, value) << text;
        ASSERT_EQ(std::signbit(read), std::signbit(value)) << text;
        ASSERT_LE(text.size(), printfShortest(value).size()) << text;
    }
}

TEST(PrintfAgreement, ValuesThatAreNotFiniteHaveTheProgramsOwnTexts)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const QChar decimal : {QChar(u'.'), QChar(u',')}) {
        EXPECT_EQ(numbertext::formatFixed3(nan, decimal), "NaN");
        EXPECT_EQ(numbertext::formatFixed3(-nan, decimal), "NaN");
        EXPECT_EQ(numbertext::formatFixed3(inf, decimal), "Inf");
        EXPECT_EQ(numbertext::formatFixed3(-inf, decimal), "-Inf");
        EXPECT_EQ(numbertext::formatShortest(-nan, decimal), "NaN");
        EXPECT_EQ(numbertext::formatShortest(-inf, decimal), "-Inf");
    }
    EXPECT_TRUE(std::isnan(numbertext::roundedFixed3(nan)));
    EXPECT_EQ(numbertext::roundedFixed3(-inf), -inf);
}

} // namespace
