// The data sheet's rules, on the sheet alone.
#include "Sheet.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

// Reads row 0 from column 0 through columnCount, the last index, so the table column is included.
QStringList headerRow(const Sheet &sheet)
{
    QStringList names;
    for (int c = 0; c <= sheet.columnCount(); ++c)
        names << sheet.cell(c, 0);
    return names;
}

// Reads column 0 from row 0 through objectCount, including the corner.
QStringList nameColumn(const Sheet &sheet)
{
    QStringList names;
    for (int r = 0; r <= sheet.objectCount(); ++r)
        names << sheet.cell(0, r);
    return names;
}

// A sheet of the given size whose data cells read "c,r".
Sheet numbered(int objects, int variables)
{
    Sheet sheet;
    // makeNew takes the variables without the table column, so columnCount comes out one higher.
    // For example, numbered(2, 2) has data columns 1 to 3, with column 3 as the table column.
    sheet.makeNew(objects, variables);
    for (int r = 1; r <= sheet.objectCount(); ++r)
        for (int c = 1; c <= sheet.columnCount(); ++c)
            sheet.setCell(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
    // makeNew marks the sheet modified unless the size is 1 by 1, and setCell leaves the flag
    // alone, so the flag is cleared here for the tests that check it.
    sheet.setModified(false);
    return sheet;
}

void expectDefaultSheet(const Sheet &sheet)
{
    // The default sheet has one object and two columns, variable 1 and the table column C, under
    // the corner label.
    EXPECT_EQ(sheet.objectCount(), 1);
    EXPECT_EQ(sheet.columnCount(), 2);
    EXPECT_EQ(headerRow(sheet), QStringList({"Γ / Σ", "1", "C"}));
    EXPECT_EQ(nameColumn(sheet), QStringList({"Γ / Σ", "1"}));
    EXPECT_EQ(sheet.cell(1, 1), "");
    EXPECT_EQ(sheet.cell(2, 1), "");
}

TEST(Sheet, StartsAsTheDefaultSheetUnmodified)
{
    Sheet sheet;
    expectDefaultSheet(sheet);
    EXPECT_FALSE(sheet.isModified());
}

TEST(Sheet, SizedConstructorGivesEmptyCellsAndAtLeastOneRowAndColumn)
{
    // Unlike makeNew, this constructor takes columnCount itself: 4 gives indices 0 to 4, and every
    // cell, headers included, starts empty.
    Sheet sheet(3, 4);
    EXPECT_EQ(sheet.objectCount(), 3);
    EXPECT_EQ(sheet.columnCount(), 4);
    EXPECT_EQ(sheet.cell(0, 0), "");
    EXPECT_EQ(sheet.cell(4, 3), "");
    sheet.setCell(4, 3, "x");
    EXPECT_EQ(sheet.cell(4, 3), "x");
    // Neither the constructor nor setCell sets the modified flag.
    EXPECT_FALSE(sheet.isModified());

    // Sizes below 1 are raised to 1, while too many objects throw length_error instead.
    Sheet empty(0, -2);
    EXPECT_EQ(empty.objectCount(), 1);
    EXPECT_EQ(empty.columnCount(), 1);
    EXPECT_THROW(Sheet(Sheet::MaxObjects + 1, 1), std::length_error);
}

TEST(Sheet, CellsOutsideTheGridReadEmptyAndIgnoreWrites)
{
    Sheet sheet;
    // The default sheet spans columns 0 to 2 and rows 0 to 1, so all three writes miss and must
    // not grow it.
    sheet.setCell(3, 1, "x");
    sheet.setCell(1, 2, "x");
    sheet.setCell(-1, 0, "x");
    EXPECT_EQ(sheet.cell(3, 1), "");
    EXPECT_EQ(sheet.cell(1, 2), "");
    EXPECT_EQ(sheet.cell(-1, 0), "");
    EXPECT_EQ(sheet.columnCount(), 2);
}

TEST(Sheet, ARowFilledWholeKeepsItsColumnsAndDropsTheRest)
{
    Sheet sheet(2, 2);
    // Columns run from 0 to 2, so the fourth cell of row 1 is dropped. Row 2 ends in empty cells
    // that the row need not store. Rows 3 and -1 do not exist, and their cells are ignored.
    sheet.setRowCells(1, {"α", "1.5", "", "beyond"});
    sheet.setRowCells(2, {"β", "", ""});
    sheet.setRowCells(3, {"γ", "x", "y"});
    sheet.setRowCells(-1, {"δ"});
    EXPECT_EQ(sheet.cell(0, 1), "α");
    EXPECT_EQ(sheet.cell(1, 1), "1.5");
    EXPECT_EQ(sheet.cell(2, 1), "");
    EXPECT_EQ(sheet.cell(3, 1), "");
    EXPECT_EQ(sheet.cell(0, 2), "β");
    EXPECT_EQ(sheet.objectCount(), 2);
    EXPECT_EQ(sheet.columnCount(), 2);
    // A trimmed row takes later writes anywhere in it.
    sheet.setCell(2, 2, "z");
    EXPECT_EQ(sheet.cell(2, 2), "z");
    EXPECT_FALSE(sheet.isModified());
}

TEST(Sheet, KeepsTextWithSpacesAndGreekUnchanged)
{
    Sheet sheet;
    sheet.setCell(1, 1, "  άλφα 1,5 ");
    EXPECT_EQ(sheet.cell(1, 1), "  άλφα 1,5 ");
    // A byte order mark at the start is a character of the cell like any other.
    const QString marked = QChar(0xFEFF) + QStringLiteral("x");
    sheet.setCell(2, 1, marked);
    EXPECT_EQ(sheet.cell(2, 1), marked);
    Sheet copy = sheet;
    copy.setCell(1, 1, "β");
    EXPECT_EQ(sheet.cell(1, 1), "  άλφα 1,5 ");
}

TEST(Sheet, NameListsAreTheHeaders)
{
    Sheet sheet = numbered(2, 2);
    sheet.setCell(0, 2, "b");
    sheet.setCell(2, 0, "y");
    // Names are read straight from column 0 and row 0, so a setCell there renames.
    EXPECT_EQ(sheet.objectName(2), "b");
    EXPECT_EQ(sheet.columnName(2), "y");
}

TEST(Sheet, NewOneByOneSheetIsTheDefaultAndKeepsTheFlag)
{
    Sheet sheet;
    // Asking for the default size gives the default sheet and leaves the flag as it was, whether
    // set or not.
    sheet.makeNew(1, 1);
    expectDefaultSheet(sheet);
    EXPECT_FALSE(sheet.isModified());

    sheet.setModified(true);
    sheet.makeNew(1, 1);
    EXPECT_TRUE(sheet.isModified());
}

TEST(Sheet, NewSheetNumbersItsRowsAndColumns)
{
    Sheet sheet;
    sheet.makeNew(5, 3);
    EXPECT_EQ(sheet.objectCount(), 5);
    // Three variables plus the table column make four columns; rows and variables are named by
    // their numbers.
    EXPECT_EQ(sheet.columnCount(), 4);
    EXPECT_EQ(headerRow(sheet), QStringList({"Γ / Σ", "1", "2", "3", "C"}));
    EXPECT_EQ(nameColumn(sheet), QStringList({"Γ / Σ", "1", "2", "3", "4", "5"}));
    EXPECT_TRUE(sheet.isModified());
}

TEST(Sheet, NewSheetDifferingInOneDimensionIsModified)
{
    for (auto [objects, variables] : {std::pair{1, 2}, std::pair{2, 1}}) {
        Sheet sheet;
        sheet.makeNew(objects, variables);
        EXPECT_TRUE(sheet.isModified()) << objects << " x " << variables;
        EXPECT_EQ(sheet.cell(sheet.columnCount(), 0), "C");
    }
}

TEST(Sheet, NewSheetRefusesSizesOutOfRange)
{
    Sheet sheet;
    // Zero objects, one object too many, and MaxColumns variables (MaxColumns + 1 columns with the
    // table column) are all refused, and each refusal leaves the sheet as it was.
    EXPECT_THROW(sheet.makeNew(0, 1), std::out_of_range);
    EXPECT_THROW(sheet.makeNew(Sheet::MaxObjects + 1, 1), std::out_of_range);
    EXPECT_THROW(sheet.makeNew(1, Sheet::MaxColumns), std::out_of_range);
    expectDefaultSheet(sheet);
}

TEST(Sheet, ResetKeepsTheFlag)
{
    Sheet sheet = numbered(3, 3);
    sheet.setModified(true);
    sheet.reset();
    expectDefaultSheet(sheet);
    EXPECT_TRUE(sheet.isModified());
}

TEST(Sheet, InsertObjectShiftsRowsWithTheirNames)
{
    // numbered(3, 1) has variable column 1 and table column 2. Inserting at row 2 moves rows 2 and
    // 3 down to 3 and 4, names included, and the new row 2 is empty except for its name.
    Sheet sheet = numbered(3, 1);
    ASSERT_TRUE(sheet.insertObject(2));
    EXPECT_EQ(sheet.objectCount(), 4);
    EXPECT_EQ(nameColumn(sheet), QStringList({"Γ / Σ", "1", "ΝέαΓ", "2", "3"}));
    EXPECT_EQ(sheet.cell(1, 1), "1,1");
    EXPECT_EQ(sheet.cell(1, 2), "");
    EXPECT_EQ(sheet.cell(2, 2), "");
    EXPECT_EQ(sheet.cell(1, 3), "1,2");
    EXPECT_EQ(sheet.cell(2, 4), "2,3");
    EXPECT_TRUE(sheet.isModified());
}

TEST(Sheet, InsertColumnAtTheFirstColumnOfTheDefaultSheet)
{
    Sheet sheet;
    // The new column takes the default new-variable name and pushes variable 1 and the table
    // column to the right.
    ASSERT_TRUE(sheet.insertColumn(1));
    EXPECT_EQ(headerRow(sheet), QStringList({"Γ / Σ", "ΝέαΣ", "1", "C"}));
    EXPECT_EQ(sheet.columnCount(), 3);
    EXPECT_TRUE(sheet.isModified());
}

TEST(Sheet, InsertColumnShiftsCellsRight)
{
    Sheet sheet = numbered(2, 2);
    ASSERT_TRUE(sheet.insertColumn(2));
    EXPECT_EQ(sheet.cell(1, 2), "1,2");
    EXPECT_EQ(sheet.cell(2, 2), "");
    EXPECT_EQ(sheet.cell(3, 2), "2,2");
    EXPECT_EQ(sheet.cell(4, 1), "3,1");
    EXPECT_EQ(sheet.cell(4, 0), "C");
}

TEST(Sheet, DeleteObjectAndColumnCloseTheGap)
{
    Sheet sheet = numbered(3, 2);
    // Row 3 moves up to 2; row 3 no longer exists and reads empty.
    sheet.deleteObject(2);
    EXPECT_EQ(nameColumn(sheet), QStringList({"Γ / Σ", "1", "3"}));
    EXPECT_EQ(sheet.cell(1, 2), "1,3");
    EXPECT_EQ(sheet.cell(1, 3), "");
    EXPECT_TRUE(sheet.isModified());

    sheet.setModified(false);
    // After the row delete, row 2 holds the old row 3. With column 1 gone, column 2 holds the old
    // column 3, so cell (2, 2) reads 3,3.
    sheet.deleteColumn(1);
    EXPECT_EQ(headerRow(sheet), QStringList({"Γ / Σ", "2", "C"}));
    EXPECT_EQ(sheet.cell(1, 1), "2,1");
    EXPECT_EQ(sheet.cell(2, 2), "3,3");
    EXPECT_TRUE(sheet.isModified());
}

TEST(Sheet, DeletingTheLastColumnMakesThePreviousOneTheTableNumbers)
{
    Sheet sheet = numbered(1, 2);
    // Column 3 is the table column here; deleting it leaves two columns, with column 2's cells
    // unchanged.
    sheet.deleteColumn(3);
    EXPECT_EQ(sheet.columnCount(), 2);
    EXPECT_EQ(sheet.cell(2, 1), "2,1");
}

TEST(Sheet, DeletingTheOnlyObjectOrColumnGivesTheDefaultSheet)
{
    Sheet objects = numbered(1, 4);
    // With no object left, the sheet falls back to the default sheet, and the flag is set.
    objects.deleteObject(1);
    expectDefaultSheet(objects);
    EXPECT_TRUE(objects.isModified());

    // Sheet(7, 1) has a single data column; deleting it also gives the default sheet, dropping all
    // seven rows.
    Sheet columns(7, 1);
    columns.setCell(1, 3, "x");
    columns.deleteColumn(1);
    expectDefaultSheet(columns);
    EXPECT_TRUE(columns.isModified());
}

TEST(Sheet, AppendNamesTheNewRowOrColumnByItsNumber)
{
    Sheet sheet;
    // The appended column goes after the table column and is named 3, its own index; the appended
    // row is named 2.
    ASSERT_TRUE(sheet.appendColumn());
    EXPECT_EQ(headerRow(sheet), QStringList({"Γ / Σ", "1", "C", "3"}));
    ASSERT_TRUE(sheet.appendObject());
    EXPECT_EQ(nameColumn(sheet), QStringList({"Γ / Σ", "1", "2"}));
    EXPECT_TRUE(sheet.isModified());
}

// One limit for every way a sheet grows: at most 500000 objects, 500000 columns and 50000000
// cells, what the sheet file's reader takes back.
TEST(Sheet, RefusesToGrowPastTheLimits)
{
    // objectFits and columnFits are what canAddObject and canAddColumn must answer. 50000 objects
    // times 1000 columns is exactly the cell limit, so neither may grow.
    const struct {
        const char *name;
        int objects;
        int columns;
        bool objectFits;
        bool columnFits;
    } cases[] = {
        {"objects at the maximum", Sheet::MaxObjects, 2, false, true},
        {"columns at the maximum", 2, Sheet::MaxColumns, true, false},
        {"cells at the maximum", 50000, 1000, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Sheet sheet(c.objects, c.columns);
        // The sheet stays unmodified through setCell and through every refused insert or append,
        // and it keeps its cells and size.
        sheet.setCell(1, 1, "kept");
        EXPECT_EQ(sheet.canAddObject(), c.objectFits);
        EXPECT_EQ(sheet.canAddColumn(), c.columnFits);
        if (!c.objectFits) {
            EXPECT_FALSE(sheet.insertObject(1));
            EXPECT_FALSE(sheet.appendObject());
        }
        if (!c.columnFits) {
            EXPECT_FALSE(sheet.insertColumn(1));
            EXPECT_FALSE(sheet.appendColumn());
        }
        EXPECT_EQ(sheet.objectCount(), c.objects);
        EXPECT_EQ(sheet.columnCount(), c.columns);
        EXPECT_EQ(sheet.cell(1, 1), "kept");
        EXPECT_FALSE(sheet.isModified());
    }
    // 50001 times 1000 is over the cell limit, so the constructor throws length_error.
    EXPECT_THROW(Sheet(50001, 1000), std::length_error);
    Sheet sheet;
    // makeNew adds the table column: 1000 variables give 1001 columns and 50050000 cells, which is
    // over the limit. 999 variables give 1000 columns and exactly 50000000 cells.
    EXPECT_THROW(sheet.makeNew(50000, 1000), std::out_of_range) << "1001 columns with C";
    EXPECT_NO_THROW(sheet.makeNew(50000, 999));
}

TEST(Sheet, RenameUsesTheNumberForABlankAnswer)
{
    Sheet sheet = numbered(3, 3);
    // A name that is blank or only spaces falls back to the row or column number; other names keep
    // their spaces.
    sheet.renameColumn(2, "  ");
    sheet.renameObject(3, "");
    sheet.renameObject(1, " a ");
    EXPECT_EQ(sheet.columnName(2), "2");
    EXPECT_EQ(sheet.objectName(3), "3");
    EXPECT_EQ(sheet.objectName(1), " a ");
}

TEST(Sheet, EditingACellSetsTheFlagOnlyWhenTheTextChanges)
{
    Sheet sheet = numbered(1, 1);
    // Writing the text a cell already holds does not set the flag.
    sheet.editCell(1, 1, "1,1");
    EXPECT_FALSE(sheet.isModified());
    sheet.editCell(1, 1, "new");
    EXPECT_TRUE(sheet.isModified());
    EXPECT_EQ(sheet.cell(1, 1), "new");
}

TEST(Sheet, ClearEmptiesTheRangeAndSetsTheFlagWhenSomethingChanged)
{
    Sheet sheet = numbered(3, 3);
    // The range is columns 2 to 3 of rows 2 to 3; column 1, the table column 4 and the names in
    // column 0 stay as they were.
    EXPECT_TRUE(sheet.clear({2, 2, 3, 3}));
    EXPECT_TRUE(sheet.isModified());
    EXPECT_EQ(sheet.cell(1, 2), "1,2");
    EXPECT_EQ(sheet.cell(2, 2), "");
    EXPECT_EQ(sheet.cell(3, 3), "");
    EXPECT_EQ(sheet.cell(4, 3), "4,3");
    EXPECT_EQ(sheet.objectName(2), "2");

    sheet.setModified(false);
    // The range is already empty, so clear reports no change and leaves the flag clear.
    EXPECT_FALSE(sheet.clear({2, 2, 3, 3}));
    EXPECT_FALSE(sheet.isModified());
}

TEST(Sheet, DataRangeCoversEveryDataCell)
{
    // numbered(4, 2) has columns 0 to 3 and rows 0 to 4. The data range leaves out the name column
    // and the header row: left 1, top 1, right 3, bottom 4.
    EXPECT_EQ(numbered(4, 2).dataRange(), (CellRange{1, 1, 3, 4}));
}

TEST(Sheet, VisitsEveryNonEmptyCell)
{
    // Every cell starts empty, so only the two cells written here are reported, and a header cell
    // counts like any other.
    Sheet sheet(2, 2);
    sheet.setCell(0, 0, "corner");
    sheet.setCell(2, 2, "x");
    QStringList seen;
    sheet.visitCells([&](int c, int r, std::string_view text) {
        seen << QStringLiteral("%1 %2 %3")
                    .arg(c)
                    .arg(r)
                    .arg(QString::fromUtf8(text.data(), text.size()));
    });
    EXPECT_EQ(seen, QStringList({"0 0 corner", "2 2 x"}));
}

} // namespace
