/*
 * Tests the native sheet format. text writes the object count, the column count, the column names,
 * the row names and then the cells row by row, one per CRLF line; parse reads any line end back.
 * parseEncoded over the raw bytes must give the same result as decode followed by parse, for UTF-8
 * with or without BOM and for the Greek code page. Bad counts throw SheetFileError, and a cell
 * holding a line break makes text throw an ExplainedError that names the cell.
 */
#include "NativeSheetFormat.h"
#include "SheetFileError.h"
#include "SheetGrid.h"
#include "common/ExplainedError.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace
{

TEST(NativeSheetFormat, WritesCountsNamesAndCellsOnePerLine)
{
    // A default sheet has one object and two columns named 1 and C, so its two cells are written
    // as empty lines.
    EXPECT_EQ(nativesheet::text(Sheet()), "1\r\n2\r\n1\r\nC\r\n1\r\n\r\n\r\n");
    const Sheet sheet = sheetOf({{"Γ / Σ", "x", "C"}, {"a", "1,5", "1"}, {"b", "2,5", "1"}});
    // The corner text Γ / Σ is not written; row names a and b come before the cells 1,5 1 2,5 1.
    EXPECT_EQ(nativesheet::text(sheet), "2\r\n2\r\nx\r\nC\r\na\r\nb\r\n1,5\r\n1\r\n2,5\r\n1\r\n");
}

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// Turns a refusal into nullopt, so two readings can be compared as values, refusals included.
std::optional<Grid> gridRead(const std::function<Sheet()> &parse)
{
    try {
        return gridOf(parse());
    } catch (const SheetFileError &) {
        return std::nullopt;
    }
}

// The sheet from the bytes of a file, read a piece at a time as files are opened.
Sheet parsedFromBytes(const QByteArray &bytes)
{
    return nativesheet::parseEncoded(textencoding::EncodedText(bytes));
}

TEST(NativeSheetFormat, ReadsBackWhatItWroteWithEveryLineEnd)
{
    const Sheet sheet = sheetOf(awkwardGrid());
    const QString crlf = nativesheet::text(sheet);
    for (const QString &ending :
         {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")}) {
        QString text = crlf;
        text.replace(QStringLiteral("\r\n"), ending);
        for (const Sheet &read :
             {nativesheet::parse(text), parsedFromBytes(Utf8Bom + text.toUtf8())}) {
            EXPECT_EQ(gridOf(read), awkwardGrid());
            EXPECT_FALSE(read.isModified());
        }
    }
}

// The reading from bytes gives the very sheet the reading from their text gives, or the same
// refusal, whether the file is marked UTF-8, plain UTF-8 or in the Greek code page.
TEST(NativeSheetFormat, ReadsBytesAsItReadsText)
{
    const QString bom(QChar(0xFEFF));
    const QString cases[] = {
        QStringLiteral("2\r\n2\r\nx\r\nC\r\na\r\nb\r\n1,5"),
        QStringLiteral(" 3 \n1"),
        QStringLiteral("1\n2\nΓ\rΣ\r\n\r\nά\n\r\r\n"),
        bom + QStringLiteral("1\n1\n"),
        QStringLiteral("1\n1\n") + bom + QStringLiteral("x\n") + bom + QStringLiteral("\n") + bom +
            bom + QStringLiteral("€ жук \U0001F600"),
        QStringLiteral("2\r\n2\r\n"),
        QStringLiteral("1\r\n500001"),
        QStringLiteral("x\r\n1"),
        QStringLiteral(""),
    };
    for (const QString &text : cases) {
        // The same bytes go to both readings, so any loss in the code-page encoding affects them
        // alike.
        for (const QByteArray &bytes : {Utf8Bom + text.toUtf8(), text.toUtf8(),
                                        QByteArray(QStringEncoder("windows-1253")(text))}) {
            const QString decoded = textencoding::decode(bytes);
            EXPECT_EQ(gridRead([&] { return parsedFromBytes(bytes); }),
                      gridRead([&] { return nativesheet::parse(decoded); }))
                << bytes.toHex().toStdString();
        }
    }
}

TEST(NativeSheetFormat, ReadsMissingLinesAsEmptyTexts)
{
    const Sheet read = nativesheet::parse(u"2\r\n2\r\nx\r\nC\r\na\r\nb\r\n1,5");
    // Lines missing at the end read as empty cells.
    EXPECT_EQ(gridOf(read), Grid({{"Γ / Σ", "x", "C"}, {"a", "1,5", ""}, {"b", "", ""}}));
    // A count may be padded with spaces; three objects with no further lines give four rows of
    // empty cells.
    EXPECT_EQ(gridOf(nativesheet::parse(u" 3 \n1")),
              Grid({{"Γ / Σ", ""}, {"", ""}, {"", ""}, {"", ""}}));
}

TEST(NativeSheetFormat, RefusesCountsThatAreNotPositiveIntegersOrTooLarge)
{
    // Refused: too few lines, zero, a negative, a non-integer, a value beyond int, two numbers on
    // one line, and counts past the object, column or cell limits.
    for (const char16_t *text :
         {u"", u"1", u"0\r\n1", u"1\r\n-1", u"x\r\n1", u"1,5\r\n1", u"1e3\r\n1", u"2147483648\r\n1",
          u"500001\r\n1", u"1\r\n500001", u"10000\r\n5001", u"1 2\r\n1"}) {
        EXPECT_THROW(nativesheet::parse(QString::fromUtf16(text)), SheetFileError)
            << QString::fromUtf16(text).toStdString();
    }
    // 10000 objects by 5000 columns is just within the limits, where 5001 columns was refused
    // above.
    EXPECT_NO_THROW(nativesheet::parse(u"10000\r\n5000"));
}

// The message names the cell by its row and column, so that it can be found.
TEST(NativeSheetFormat, RefusesToWriteLineBreaksItCouldNotReadBack)
{
    const Sheet named = sheetOf({{"Γ / Σ", "x", "C"}, {"a", "1,5", "1"}, {"b", "2,5", "1"}});
    const struct {
        int column;
        int row;
        const char16_t *text;
        QString place;
    } cases[] = {
        {1, 2, u"a\nb", "στη γραμμή 2 («b») και στη στήλη 1 («x»)"},
        {2, 1, u"a\rb", "στη γραμμή 1 («a») και στη στήλη 2 («C»)"},
        {0, 2, u"a\r\nb", "στη γραμμή 2 («a b») και στη στήλη των ονομάτων των γραμμών"},
        {1, 0, u"\n", "στη γραμμή των ονομάτων των στηλών και στη στήλη 1 (« »)"},
    };
    for (const auto &c : cases) {
        Sheet sheet = named;
        // Each case puts one form of line break into one cell. The message names the row and
        // column by number and name, shows a break as a space, and names the header row or the
        // row-name column where the cell lies in them.
        sheet.setCell(c.column, c.row, QString::fromUtf16(c.text));
        try {
            nativesheet::text(sheet);
            ADD_FAILURE() << "written: " << c.place.toStdString();
        } catch (const ExplainedError &error) {
            EXPECT_EQ(error.explanation(), "Το κελί " + c.place +
                                               " περιέχει αλλαγή γραμμής, που δεν γράφεται σε "
                                               "αρχείο Vistrel.");
        }
    }
}

} // namespace
