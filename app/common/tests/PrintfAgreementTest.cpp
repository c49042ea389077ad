// The results are shown with to_chars; these cases hold it to the C library's printf, which the
// report's "%3.3f" and the shortest form were first defined by.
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
