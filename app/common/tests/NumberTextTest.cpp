/*
 * Tests numbertext's parsing and formatting. parseNumber takes only a plain decimal with the given
 * separator, an optional sign and exponent, and surrounding spaces; parseInteger takes only whole
 * numbers within int's range. formatFixed3 and formatFixed round to a fixed count of decimals and
 * spell out non-finite values. formatShortest must read back as the same double with either
 * separator.
 */
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace
{

using numbertext::formatFixed;
using numbertext::formatFixed3;
using numbertext::formatShortest;
using numbertext::parseInteger;
using numbertext::parseNumber;

// An empty expected value means the text must be refused.
struct NumberCase {
    const char16_t *text;
    QChar decimal;
    std::optional<double> expected;
};

TEST(NumberText, ReadsOnlyPlainNumbersWithTheProgramsSeparator)
{
    // The other separator is refused rather than taken as grouping: "2.345" is refused with ','.
    // Groups, spaces, non-finite words, hex and a non-ASCII digit are refused too. An underflow
    // such as 1e-400 reads as 0, while the overflow 1e999 is refused.
    const NumberCase cases[] = {
        {u"1.5", u'.', 1.5},      {u" -2,25 ", u',', -2.25}, {u"+3", u'.', 3.0},
        {u".5", u'.', 0.5},       {u"5.", u'.', 5.0},        {u"1e3", u'.', 1000.0},
        {u"2,5E-2", u',', 0.025}, {u"1e+2", u'.', 100.0},    {u"1e-400", u'.', 0.0},
        {u"2.345", u',', {}},     {u"2,345", u'.', {}},      {u"1.234,5", u',', {}},
        {u"1 000", u'.', {}},     {u"NaN", u'.', {}},        {u"inf", u'.', {}},
        {u"0x1A", u'.', {}},      {u"", u'.', {}},           {u"   ", u'.', {}},
        {u".", u'.', {}},         {u"-", u'.', {}},          {u"1e", u'.', {}},
        {u"e5", u'.', {}},        {u"1.2.3", u'.', {}},      {u"1e999", u'.', {}},
        {u"--1", u'.', {}},       {u"1,5", u'.', {}},        {u"١", u'.', {}},
    };
    for (const NumberCase &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(parseNumber(text, c.decimal), c.expected) << text.toStdString();
    }
}

TEST(NumberText, ReadsIntegersWithinRange)
{
    EXPECT_EQ(parseInteger(u" 12 "), 12);
    EXPECT_EQ(parseInteger(u"-3"), -3);
    EXPECT_EQ(parseInteger(u"+7"), 7);
    // 2147483647 is the largest int; one more, 2147483648 in the list below, must be refused
    // rather than wrap.
    EXPECT_EQ(parseInteger(u"2147483647"), std::numeric_limits<int>::max());
    for (const char16_t *bad : {u"1.0", u"1e2", u"", u"2147483648", u"1 2", u"x", u"+"})
        EXPECT_EQ(parseInteger(QString::fromUtf16(bad)), std::nullopt);
}

TEST(NumberText, FormatsThreeDecimalsAndNonFiniteValues)
{
    // 1.23456 rounds up at the third decimal to 1,235, and 12345678 gets three zeros instead of an
    // exponent.
    EXPECT_EQ(formatFixed3(1.23456, u','), "1,235");
    EXPECT_EQ(formatFixed3(-0.5, u'.'), "-0.500");
    EXPECT_EQ(formatFixed3(12345678.0, u'.'), "12345678.000");
    EXPECT_EQ(formatFixed3(std::nan(""), u'.'), "NaN");
    EXPECT_EQ(formatFixed3(INFINITY, u'.'), "Inf");
    EXPECT_EQ(formatFixed3(-INFINITY, u','), "-Inf");
    EXPECT_EQ(formatFixed(0.0001, 4, u','), "0,0001");
    // 1/1000001 is about 9.99999e-7, which rounds at the seventh decimal to 0.0000010; the
    // trailing zero is kept.
    EXPECT_EQ(formatFixed(1.0 / 1000001, 7, u'.'), "0.0000010");
    EXPECT_EQ(formatFixed(0.5, 1, u'.'), "0.5");
    // The expected length counts the sign, 301 whole digits, the separator and 17 decimals, with
    // no exponent form.
    EXPECT_EQ(formatFixed(-1e300, 17, u'.').size(), 1 + 301 + 1 + 17);
}

TEST(NumberText, ShortestFormReadsBackExactly)
{
    EXPECT_EQ(formatShortest(1.5, u','), "1,5");
    EXPECT_EQ(formatShortest(0.1, u'.'), "0.1");
    EXPECT_EQ(formatShortest(3.0, u'.'), "3");
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        // Powers of ten from 1e-300 to 1e300 alternate in sign, and each must read back as the
        // identical double with both separators.
        const double x = std::pow(10.0, exponent(random)) * (i % 2 ? -1 : 1);
        for (QChar decimal : {QChar(u'.'), QChar(u',')})
            EXPECT_EQ(parseNumber(formatShortest(x, decimal), decimal), x);
    }
}

} // namespace
