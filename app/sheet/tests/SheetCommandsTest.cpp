// The editing commands through the main window's actions: insert, delete, clipboard, clear,
// select all, auto-format, and the status line that follows them.
#include "ColumnFitter.h"
#include "ShellFixture.h"
#include "window/StatusLine.h"

#include <QAction>
#include <QClipboard>
#include <QHeaderView>

namespace
{

using SheetCommandsTest = ShellTest;

// Passes its arguments on unchanged: cursor row, cursor column, then the row and column counts.
// The tests below move the cursor as moveCursorTo(column, row), so the pairs look swapped;
// moveCursorTo(2, 4) gives status(4, 2, ...).
QString status(int row, int column, int rows, int columns)
{
    return statusLine(row, column, rows, columns);
}

TEST(StatusLine, NamesCursorAndCountsWithTenSpacesBetween)
{
    // Every part, the last one too, is followed by the same ten-space gap, so the text ends in
    // spaces.
    const QString gap(10, u' ');
    EXPECT_EQ(statusLine(3, 2, 5, 4),
              "Γραμμή: 3" + gap + "Στήλη: 2" + gap + "Γραμμές: 5" + gap + "Στήλες: 4" + gap);
}

TEST_F(SheetCommandsTest, InsertColumnAtTheFirstColumnOfTheDefaultSheet)
{
    // The new column takes the cursor's place and is named ΝέαΣ. The shifted column keeps its name
    // "1", so names are not renumbered.
    grid().moveCursorTo(1, 1);
    actions().InsertVariable->trigger();
    EXPECT_EQ(columnNames(), QStringList({"ΝέαΣ", "1", "C"}));
    EXPECT_EQ(grid().cursorColumn(), 1);
    EXPECT_TRUE(sheet().isModified());
    EXPECT_EQ(main().statusText(), status(1, 1, 1, 3));
}

TEST_F(SheetCommandsTest, InsertObjectKeepsTheCursorOnTheNewRow)
{
    newSheet(3, 2);
    fill(1, 2, "x");
    grid().moveCursorTo(2, 2);
    // The new object takes the cursor's row 2, so the "x" filled at row 2 moves down to row 3
    // while the cursor stays on row 2.
    actions().InsertCase->trigger();
    EXPECT_EQ(sheet().objectName(2), "ΝέαΓ");
    EXPECT_EQ(sheet().cell(1, 3), "x");
    EXPECT_EQ(grid().cursorRow(), 2);
    EXPECT_EQ(main().statusText(), status(2, 2, 4, 3));
}

TEST_F(SheetCommandsTest, DeleteObjectAndColumnAtTheCursor)
{
    newSheet(3, 2);
    grid().moveCursorTo(3, 3);
    // Deleting row 3 of 3 pulls the cursor back to the new last row; deleting column 3 of 3 below
    // does the same to the column.
    actions().DeleteCase->trigger();
    EXPECT_EQ(sheet().objectCount(), 2);
    EXPECT_EQ(grid().cursorRow(), 2);
    actions().DeleteVariable->trigger();
    EXPECT_EQ(columnNames(), QStringList({"1", "2"}));
    EXPECT_EQ(grid().cursorColumn(), 2);
    EXPECT_EQ(main().statusText(), status(2, 2, 2, 2));
    EXPECT_TRUE(sheet().isModified());
}

TEST_F(SheetCommandsTest, DeletingTheOnlyObjectResetsButKeepsColumnWidths)
{
    newSheet(1, 3);
    grid().horizontalHeader()->resizeSection(0, 150);
    grid().horizontalHeader()->resizeSection(1, 90);
    // Deleting the only object gives the default sheet back, columns "1" and "C", yet the two
    // widths set above stay on their sections.
    actions().DeleteCase->trigger();
    EXPECT_EQ(columnNames(), QStringList({"1", "C"}));
    EXPECT_EQ(sheet().objectCount(), 1);
    EXPECT_EQ(grid().horizontalHeader()->sectionSize(0), 150);
    EXPECT_EQ(grid().horizontalHeader()->sectionSize(1), 90);
    EXPECT_EQ(main().statusText(), status(1, 1, 1, 2));
}

TEST_F(SheetCommandsTest, InsertPastTheMaximumIsRefusedWithAMessage)
{
    main().commands().replaceSheet(Sheet(2, Sheet::MaxColumns));
    // The sheet already holds Sheet::MaxColumns columns, so the count is unchanged and exactly one
    // error goes through the prompter.
    actions().InsertVariable->trigger();
    EXPECT_EQ(sheet().columnCount(), Sheet::MaxColumns);
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Error),
              QStringList({"Το φύλλο δεδομένων δεν μπορεί να έχει περισσότερες από 500000 "
                           "στήλες."}));
}

TEST_F(SheetCommandsTest, SelectAllSelectsTheDataCellsOnly)
{
    newSheet(4, 2);
    actions().SelectAll->trigger();
    // CellRange is left, top, right, bottom: three columns by four rows, and no header cells.
    EXPECT_EQ(grid().selectionRange(), (CellRange{1, 1, 3, 4}));
}

TEST_F(SheetCommandsTest, CopyAndPasteRoundTripThroughTheClipboard)
{
    newSheet(4, 3);
    fill(2, 2, "a");
    fill(3, 2, "b");
    fill(2, 3, "c");
    fill(3, 3, "d");
    grid().selectRange({2, 2, 3, 3});
    actions().Copy->trigger();
    // Columns are joined by a tab, and every row, the last one too, ends in CR LF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\tb\r\nc\td\r\n");

    model().setModified(false);
    grid().moveCursorTo(1, 3);
    actions().Paste->trigger();
    EXPECT_EQ(sheet().copyText({1, 3, 2, 4}), "a\tb\r\nc\td\r\n");
    EXPECT_TRUE(sheet().isModified());

    grid().moveCursorTo(4, 1);
    // From column 4, row 1, the two-column block needs a fifth column. ΝέαΣ is inserted before the
    // last column, "C", which moves to column 5 and receives b and d.
    actions().Paste->trigger();
    EXPECT_EQ(sheet().copyText({4, 1, 5, 2}), "a\tb\r\nc\td\r\n") << "the sheet grew";
    EXPECT_EQ(columnNames(), QStringList({"1", "2", "3", "ΝέαΣ", "C"}));
}

TEST_F(SheetCommandsTest, PastePastTheLimitsIsRefusedWithAMessage)
{
    main().commands().replaceSheet(Sheet(Sheet::MaxObjects, 2));
    // The two lines would start on the last allowed row and need one more. The whole paste is
    // refused: no cell written, the flag clear, nothing to undo.
    grid().moveCursorTo(1, Sheet::MaxObjects);
    QGuiApplication::clipboard()->setText("a\r\nb\r\n");
    actions().Paste->trigger();
    EXPECT_EQ(sheet().objectCount(), Sheet::MaxObjects);
    EXPECT_EQ(sheet().cell(1, Sheet::MaxObjects), "");
    EXPECT_FALSE(sheet().isModified());
    EXPECT_FALSE(actions().Undo->isEnabled());
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Error),
              QStringList({"Το φύλλο δεδομένων δεν μπορεί να έχει περισσότερες από 500000 "
                           "γραμμές."}));
}

TEST_F(SheetCommandsTest, PasteTakesTextFromOtherProgramsWithoutAFinalLineEnd)
{
    newSheet(2, 2);
    // A bare LF ends the first line, and the second line has one field and no line end, so the
    // cell beside the 7 stays empty.
    QGuiApplication::clipboard()->setText("5\t6\n7");
    grid().moveCursorTo(1, 1);
    actions().Paste->trigger();
    EXPECT_EQ(sheet().copyText({1, 1, 2, 2}), "5\t6\r\n7\t\r\n");
}

TEST_F(SheetCommandsTest, CutAndClearEmptyTheSelectionAndSetTheFlag)
{
    newSheet(2, 2);
    fill(1, 1, "x");
    fill(2, 1, "y");
    model().setModified(false);
    grid().selectRange({1, 1, 2, 1});
    // Cut copies the one-row range, then empties it as Clear does; Del below empties just the
    // cursor cell.
    actions().Cut2->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "x\ty\r\n");
    EXPECT_EQ(sheet().cell(1, 1), "");
    EXPECT_TRUE(sheet().isModified());

    fill(2, 2, "z");
    model().setModified(false);
    grid().moveCursorTo(2, 2);
    actions().Del->trigger();
    EXPECT_EQ(sheet().cell(2, 2), "");
    EXPECT_TRUE(sheet().isModified());
}

TEST_F(SheetCommandsTest, AutoFormatFitsEveryColumnAndLeavesTheFlag)
{
    newSheet(2, 2);
    const QString longName = QStringLiteral("Μέση θερμοκρασία Ιουλίου");
    fill(0, 2, longName);
    fill(2, 1, "123456789012345678901234");
    model().setModified(false);
    grid().horizontalHeader()->resizeSection(0, 20);
    // Auto-format sets every width anew, undoing the narrowing to 20, and as no edit it leaves the
    // flag clear.
    actions().AutoFormat->trigger();

    const ColumnFitter fitter(grid().font());
    const std::vector<int> widths = grid().columnWidths();
    // Index 0 is the column of object names, fitted to the name filled at column 0, row 2: text
    // width plus 6. Columns holding only short text get 69.
    EXPECT_EQ(widths[0], fitter.textWidth(longName) + 6);
    EXPECT_EQ(widths[1], 69);
    EXPECT_EQ(widths[2], fitter.textWidth("123456789012345678901234") + 6);
    EXPECT_EQ(widths[3], 69);
    EXPECT_FALSE(sheet().isModified());
}

// The window's shortcuts reach the commands while the grid has the keyboard, and the in-place
// editor keeps them for its own text.
TEST_F(SheetCommandsTest, ShortcutsReachTheCommandsFromTheGrid)
{
    newSheet(3, 2);
    fill(1, 1, "a");
    fill(2, 1, "b");
    grid().selectRange({1, 1, 2, 1});
    QTest::keyClick(&grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\tb\r\n");

    QTest::keyClick(&grid(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid().selectionRange(), (CellRange{1, 1, 3, 3}));
    QTest::keyClick(&grid(), Qt::Key_Delete);
    EXPECT_EQ(sheet().cell(1, 1), "");
    EXPECT_TRUE(sheet().isModified());

    grid().moveCursorTo(1, 1);
    type("xy");
    QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
    // Typing opened the in-place editor, so Ctrl+A went to the editor instead of selecting the
    // cells.
    EXPECT_TRUE(grid().selectionRange().isSingleCell()) << "Ctrl+A selected the editor's text";
    key(Qt::Key_Return);
    EXPECT_EQ(sheet().cell(1, 1), "xy");
    // Return on column 1, not the last, commits without appending a column.
    EXPECT_EQ(sheet().columnCount(), 3);
}

TEST_F(SheetCommandsTest, StatusLineFollowsTheCursor)
{
    newSheet(5, 3);
    grid().moveCursorTo(2, 4);
    EXPECT_EQ(main().statusText(), status(4, 2, 5, 4));
    key(Qt::Key_Up);
    // Up changes only the row; the column and counts stay.
    EXPECT_EQ(main().statusText(), status(3, 2, 5, 4));
}

} // namespace
