// Copy and paste texts of the data sheet, on the sheet alone.
#include "QtPrinters.h"
#include "Sheet.h"

#include <gtest/gtest.h>

namespace
{

// The modified flag is cleared so that each test can see whether a paste sets it again.
Sheet sheetOf(int objects, int variables)
{
    Sheet sheet;
    sheet.makeNew(objects, variables);
    sheet.setModified(false);
    return sheet;
}

// Only columns 1 and up are collected; column 0 holds the object names.
QStringList rowCells(const Sheet &sheet, int row)
{
    QStringList cells;
    for (int c = 1; c <= sheet.columnCount(); ++c)
        cells << sheet.cell(c, row);
    return cells;
}

TEST(SheetCopy, JoinsCellsByTabAndEndsEveryRowWithCrLf)
{
    Sheet sheet = sheetOf(3, 3);
    sheet.setCell(2, 2, "a");
    sheet.setCell(3, 2, "b");
    sheet.setCell(2, 3, "c");
    sheet.setCell(3, 3, "d");
    EXPECT_EQ(sheet.copyText({2, 2, 3, 3}), "a\tb\r\nc\td\r\n");
    // Even a single empty cell ends with CR LF.
    EXPECT_EQ(sheet.copyText({1, 1, 1, 1}), "\r\n");
}

TEST(SheetPaste, ReproducesACopiedRange)
{
    Sheet source = sheetOf(3, 3);
    source.setCell(2, 2, "a");
    source.setCell(3, 2, "b");
    source.setCell(2, 3, "c");
    source.setCell(3, 3, "d");
    Sheet target = sheetOf(3, 3);
    EXPECT_TRUE(target.paste(2, 2, source.copyText({2, 2, 3, 3})));
    // The whole data area is compared, so cells outside the pasted block must match too.
    EXPECT_EQ(target.copyText({1, 1, 4, 3}), source.copyText({1, 1, 4, 3}));
}

// Every common line end works, and a last line without one is pasted too.
TEST(SheetPaste, AcceptsEveryLineEnd)
{
    const struct {
        const char *name;
        QString text;
    } cases[] = {
        {"CR LF", "1\t2\r\n3\t4\r\n"},
        {"LF", "1\t2\n3\t4\n"},
        {"CR", "1\t2\r3\t4\r"},
        {"no final end", "1\t2\r\n3\t4"},
        {"LF, no final end", "1\t2\n3\t4"},
    };
    for (const auto &c : cases) {
        // A fresh sheet for each case; its third row staying empty shows that a final line end
        // adds no row.
        Sheet sheet = sheetOf(3, 2);
        sheet.paste(1, 1, c.text);
        EXPECT_EQ(rowCells(sheet, 1), QStringList({"1", "2", ""})) << c.name;
        EXPECT_EQ(rowCells(sheet, 2), QStringList({"3", "4", ""})) << c.name;
        EXPECT_EQ(rowCells(sheet, 3), QStringList({"", "", ""})) << c.name;
    }
}

TEST(SheetPaste, PastesASingleCopiedWord)
{
    Sheet sheet = sheetOf(2, 2);
    EXPECT_TRUE(sheet.paste(2, 2, "word"));
    EXPECT_EQ(sheet.cell(2, 2), "word");
}

TEST(SheetPaste, AnEmptyLineEmptiesItsFirstCell)
{
    Sheet sheet = sheetOf(3, 1);
    sheet.setCell(1, 2, "old");
    // The blank middle line writes an empty first cell over "old".
    sheet.paste(1, 1, "a\r\n\r\nb\r\n");
    EXPECT_EQ(sheet.cell(1, 1), "a");
    EXPECT_EQ(sheet.cell(1, 2), "");
    EXPECT_EQ(sheet.cell(1, 3), "b");
}

// The sheet grows to hold the whole block: new variables "ΝέαΣ" just before the table-number
// column, which stays last with its cells, and new objects "ΝέαΓ" after the last.
TEST(SheetPaste, GrowsToHoldTheWholeBlock)
{
    const struct {
        const char *name;
        int objects;
        int variables;
        CellRange at;
        QString text;
        QString grid; // the whole sheet, headers included, after the paste
    } cases[] = {
        {"inside the sheet",
         2,
         2,
         {1, 1},
         "a\tb\r\n",
         "Γ / Σ\t1\t2\tC\r\n1\ta\tb\t1\r\n2\t\t\t2\r\n"},
        {"wider: a new variable, the table numbers last",
         2,
         2,
         {1, 1},
         "a\tb\tc\td\r\n",
         "Γ / Σ\t1\t2\tΝέαΣ\tC\r\n1\ta\tb\tc\td\r\n2\t\t\t\t2\r\n"},
        {"longer: new objects",
         2,
         2,
         {2, 2},
         "a\r\nb\r\nc\r\n",
         "Γ / Σ\t1\t2\tC\r\n1\t\t\t1\r\n2\t\ta\t2\r\nΝέαΓ\t\tb\t\r\nΝέαΓ\t\tc\t\r\n"},
        {"from the table-number column",
         1,
         1,
         {2, 1},
         "a\tb\r\nc\td",
         "Γ / Σ\t1\tΝέαΣ\tC\r\n1\t\ta\tb\r\nΝέαΓ\t\tc\td\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Sheet sheet = sheetOf(c.objects, c.variables);
        // The last column is the table-number column; filling it with row numbers shows where it
        // ends up.
        for (int row = 1; row <= sheet.objectCount(); ++row)
            sheet.setCell(sheet.columnCount(), row, QString::number(row));
        // For the wider case: four cells from column 1 need columns 1 to 4 where the sheet has 3,
        // so one new variable goes in before C, and d lands in C over row 1's number while row 2
        // keeps its 2.
        EXPECT_TRUE(sheet.paste(c.at.left, c.at.top, c.text));
        EXPECT_EQ(sheet.copyText({0, 0, sheet.columnCount(), sheet.objectCount()}), c.grid);
        EXPECT_TRUE(sheet.isModified());
    }
}

// The start's one-by-one sheet takes a block of nine objects by four columns whole.
TEST(SheetPaste, TheStartSheetTakesAWholeBlock)
{
    Sheet source = sheetOf(9, 3);
    // Column 4 of this 3-variable sheet is its table-number column, so every cell of the block is
    // filled.
    for (int row = 1; row <= 9; ++row)
        for (int column = 1; column <= 4; ++column)
            source.setCell(column, row, QStringLiteral("%1.%2").arg(row).arg(column));
    Sheet sheet = sheetOf(1, 1);
    // The 1-by-1 sheet, with 2 columns, grows to 9 objects by 4 columns.
    sheet.paste(1, 1, source.copyText(source.dataRange()));
    EXPECT_EQ(sheet.objectCount(), 9);
    EXPECT_EQ(sheet.columnCount(), 4);
    EXPECT_EQ(sheet.copyText(sheet.dataRange()), source.copyText(source.dataRange()));
    // The table-number column keeps its name and stays last after the growth.
    EXPECT_EQ(sheet.columnName(4), "C");
}

TEST(SheetPaste, ABlockPastTheLimitsChangesNothing)
{
    const struct {
        const char *name;
        int objects;
        int columns;
        QString text;
    } cases[] = {
        {"one object too many", Sheet::MaxObjects, 2, "a\r\nb\r\n"},
        {"one cell too many", 50000, 1000, "a\tb\tc\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Sheet sheet(c.objects, c.columns);
        // Pasting starts at the last object and the last variable. Case two: 50,000 × 1,000 is
        // 50,000,000 cells, and three cells from column 999 need column 1,001, which makes
        // 50,050,000.
        const int row = sheet.objectCount(), column = sheet.columnCount() - 1;
        // The growth check and paste itself must agree on refusing.
        EXPECT_FALSE(sheet.canGrow(sheet.pasteGrowth(column, row, c.text)));
        EXPECT_FALSE(sheet.paste(column, row, c.text));
        EXPECT_EQ(sheet.objectCount(), c.objects);
        EXPECT_EQ(sheet.columnCount(), c.columns);
        EXPECT_EQ(sheet.cell(column, row), "");
        EXPECT_FALSE(sheet.isModified());
    }
}

TEST(SheetPaste, SetsTheFlagOnlyWhenACellChanges)
{
    Sheet sheet = sheetOf(1, 1);
    // An empty text, and a line of only empty cells on an empty sheet, change no cell; paste then
    // returns false and leaves the flag clear.
    EXPECT_FALSE(sheet.paste(1, 1, ""));
    EXPECT_FALSE(sheet.paste(1, 1, "\t\r\n"));
    EXPECT_FALSE(sheet.isModified());
    EXPECT_TRUE(sheet.paste(1, 1, "x"));
    EXPECT_TRUE(sheet.isModified());
}

TEST(SheetPaste, LeavesTheHeadersAlone)
{
    Sheet sheet = sheetOf(2, 2);
    // Three lines into 2 objects add one object, but existing names stay as they were.
    sheet.paste(1, 1, "a\r\nb\r\nc\r\n");
    EXPECT_EQ(sheet.objectName(1), "1");
    EXPECT_EQ(sheet.objectName(2), "2");
    EXPECT_EQ(sheet.columnName(1), "1");
}

} // namespace
