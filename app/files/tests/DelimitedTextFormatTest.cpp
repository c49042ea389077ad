#include "DelimitedTextFormat.h"
#include "SheetFileError.h"
#include "SheetGrid.h"

#include <gtest/gtest.h>

namespace
{

TEST(DelimitedTextFormat, WritesEveryRowWithTheDelimiterAndCrLf)
{
    EXPECT_EQ(delimitedtext::text(Sheet(), u'\t'), "Γ / Σ\t1\tC\r\n1\t\t\r\n");
    const Sheet sheet = sheetOf({{"Γ / Σ", "x", "C"}, {"a", "1,5", "1"}});
    EXPECT_EQ(delimitedtext::text(sheet, u';'), "Γ / Σ;x;C\r\na;1,5;1\r\n");
}

TEST(DelimitedTextFormat, ReadsBackWhatItWroteWithEveryLineEnd)
{
    // Delimiters that none of the texts holds: there is no quoting.
    const Sheet sheet = sheetOf(awkwardGrid());
    for (QChar delimiter : {u'\t', u';'}) {
        for (const char16_t *ending : {u"\r\n", u"\n", u"\r"}) {
            QString text = delimitedtext::text(sheet, delimiter);
            text.replace(QStringLiteral("\r\n"), QString::fromUtf16(ending));
            EXPECT_EQ(gridOf(delimitedtext::parse(text, delimiter)), awkwardGrid());
        }
    }
}

TEST(DelimitedTextFormat, PadsShortLinesAndKeepsEveryField)
{
    const struct {
        QString text;
        QChar delimiter;
        Grid grid;
    } cases[] = {
        {"h\tx\r\na\tb\tc\td\te\r\nb\t1\t2\r\n",
         u'\t',
         {{"h", "x", "", "", ""}, {"a", "b", "c", "d", "e"}, {"b", "1", "2", "", ""}}},
        {"h,x,y\r\na,1,2\r\n", u',', {{"h", "x", "y"}, {"a", "1", "2"}}},
        {"h x\r\na  1\r\n", u' ', {{"h", "x", ""}, {"a", "", "1"}}},
        // A last line without a line feed is a whole line; an empty line an empty object.
        {"h\tx\n\nb\t2", u'\t', {{"h", "x"}, {"", ""}, {"b", "2"}}},
        // Only a header, or nothing at all: still one object row and one data column.
        {"h\tx\tC\r\n", u'\t', {{"h", "x", "C"}, {"", "", ""}}},
        {"", u'\t', {{"", ""}, {"", ""}}},
        {"solo", u'\t', {{"solo", ""}, {"", ""}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gridOf(delimitedtext::parse(c.text, c.delimiter)), c.grid)
            << c.text.toStdString();
}

// Spreadsheet programs quote a field that holds the delimiter, a quote or a line break (a header
// wrapped with Alt+Enter); a cell holds one line, so each line break becomes one space.
TEST(DelimitedTextFormat, ReadsQuotedFieldsAndTakesStrayQuotesAsTheyStand)
{
    const struct {
        QString text;
        QChar delimiter;
        Grid grid;
    } cases[] = {
        {"h;\"Ύψος\n(cm)\";C\r\na;1;1\r\n", u';', {{"h", "Ύψος (cm)", "C"}, {"a", "1", "1"}}},
        {"h,x\r\n\"a\r\nb\r\nc\",\"1,5\"\r\n", u',', {{"h", "x"}, {"a b c", "1,5"}}},
        {"h\tx\n\"say \"\"hi\"\"\"\t\"\"\n", u'\t', {{"h", "x"}, {"say \"hi\"", ""}}},
        {"h x\n\"a b\" \"\"\"\"\n", u' ', {{"h", "x"}, {"a b", "\""}}},
        // Quotes that do not quote a whole field are part of the text.
        {"h;x\n5\";\"a\"b\n", u';', {{"h", "x"}, {"5\"", "\"a\"b"}}},
        {"h;x\n\"open;1\nb;2\n", u';', {{"h", "x"}, {"\"open", "1"}, {"b", "2"}}},
        {"h;x\n\"\"\"\n", u';', {{"h", "x"}, {"\"\"\"", ""}}},
        // A quoted last field closes at the end of the text.
        {"h;x\na;\"1\"", u';', {{"h", "x"}, {"a", "1"}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gridOf(delimitedtext::parse(c.text, c.delimiter)), c.grid)
            << c.text.toStdString();
}

TEST(DelimitedTextFormat, QuotesCellsThatBeginWithAQuoteSoThatTheyReadBack)
{
    const Grid grid = {{"Γ / Σ", "\"x\"", "C"}, {"\"", "5\"", "\"\"a;b"}};
    const QString text = delimitedtext::text(sheetOf(grid), u';');
    EXPECT_EQ(text, "Γ / Σ;\"\"\"x\"\"\";C\r\n\"\"\"\";5\";\"\"\"\"\"a;b\"\r\n");
    EXPECT_EQ(gridOf(delimitedtext::parse(text, u';')), grid);
}

// A field quoted because it holds the delimiter reads as one cell, and must be written quoted
// again: unquoted, "1;5" came back as two cells and shifted the rest of its row.
TEST(DelimitedTextFormat, QuotesCellsThatHoldTheDelimiterSoThatTheyReadBack)
{
    const QString read = "Γ / Σ;x;C\r\na;\"1;5\";1\r\nb;\"say \"\"hi\"\"\";1\r\n";
    const Grid grid = {{"Γ / Σ", "x", "C"}, {"a", "1;5", "1"}, {"b", "say \"hi\"", "1"}};
    ASSERT_EQ(gridOf(delimitedtext::parse(read, u';')), grid);
    for (QChar delimiter : {u';', u'\t', u' '}) {
        const QString text = delimitedtext::text(sheetOf(grid), delimiter);
        EXPECT_EQ(gridOf(delimitedtext::parse(text, delimiter)), grid) << text.toStdString();
    }
    EXPECT_EQ(delimitedtext::text(sheetOf({{"h", "x"}, {"a", "1;5"}}), u';'),
              "h;x\r\na;\"1;5\"\r\n");
}

TEST(DelimitedTextFormat, RefusesSheetsBeyondTheLimits)
{
    EXPECT_THROW(delimitedtext::parse(QString(500001, u'\t'), u'\t'), SheetFileError);
    EXPECT_THROW(delimitedtext::parse(QString(500002, u'\n'), u'\t'), SheetFileError);
    const QString wide = QString(5001, u';') + QString(10000, u'\n');
    EXPECT_THROW(delimitedtext::parse(wide, u';'), SheetFileError);
    EXPECT_NO_THROW(delimitedtext::parse(QString(500001, u'\n'), u'\t'));
}

} // namespace
