// The grid's keyboard rules, driven through the real widgets.
#include "ShellFixture.h"

namespace
{

using SheetGridKeys = ShellTest;

TEST_F(SheetGridKeys, EnterOnTheLastColumnAppendsANumberedColumnAndEditsIt)
{
    // The default sheet's columns are "1" and "C", so column 2 is the last. Return there appends
    // column "3", named by its number, moves into it and opens the editor.
    grid().moveCursorTo(2, 1);
    key(Qt::Key_Return);
    EXPECT_EQ(columnNames(), QStringList({"1", "C", "3"}));
    EXPECT_EQ(grid().cursorColumn(), 3);
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(sheet().isModified());

    type("7");
    // Return while editing only commits; although column 3 is now last, nothing more is appended.
    key(Qt::Key_Return);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(sheet().cell(3, 1), "7");
    EXPECT_EQ(sheet().columnCount(), 3);
}

TEST_F(SheetGridKeys, EnterElsewhereOpensAndClosesTheEditor)
{
    newSheet(2, 2);
    grid().moveCursorTo(1, 1);
    // On column 1 of three, Enter opens the editor without appending, and "4,5" is kept as typed.
    key(Qt::Key_Enter);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(sheet().columnCount(), 3);
    type("4,5");
    key(Qt::Key_Enter);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(sheet().cell(1, 1), "4,5");
    EXPECT_TRUE(sheet().isModified());
}

TEST_F(SheetGridKeys, DownOnTheLastRowAppendsANumberedRowAndMovesIntoIt)
{
    newSheet(2, 1);
    grid().moveCursorTo(2, 1);
    // The first Down only moves to row 2. Only the second, from the last row, appends object "3",
    // keeps column 2 and sets the flag.
    key(Qt::Key_Down);
    EXPECT_EQ(sheet().objectCount(), 2);
    EXPECT_FALSE(sheet().isModified());

    key(Qt::Key_Down);
    EXPECT_EQ(sheet().objectCount(), 3);
    EXPECT_EQ(sheet().objectName(3), "3");
    EXPECT_EQ(grid().cursorRow(), 3);
    EXPECT_EQ(grid().cursorColumn(), 2);
    EXPECT_TRUE(sheet().isModified());
}

TEST_F(SheetGridKeys, DownWhileEditingTheLastRowKeepsTheTextAndAppends)
{
    grid().moveCursorTo(1, 1);
    type("12");
    ASSERT_NE(editor(), nullptr);
    // Down commits "12", appends row 2 and moves into it, closing the editor.
    key(Qt::Key_Down);
    EXPECT_EQ(sheet().cell(1, 1), "12");
    EXPECT_EQ(sheet().objectCount(), 2);
    EXPECT_EQ(grid().cursorRow(), 2);
    EXPECT_EQ(editor(), nullptr);
}

TEST_F(SheetGridKeys, ArrowsLeaveTheEditorSidewaysWithinTheSheet)
{
    newSheet(1, 2);
    grid().moveCursorTo(2, 1);
    type("b");
    key(Qt::Key_Left);
    EXPECT_EQ(grid().cursorColumn(), 1);
    EXPECT_EQ(sheet().cell(2, 1), "b");

    type("a");
    // Column 1 has no left neighbour, so Left stays in the editor; Right then commits "a" and
    // moves.
    key(Qt::Key_Left);
    EXPECT_EQ(grid().cursorColumn(), 1) << "column 1 keeps the caret in the editor";
    ASSERT_NE(editor(), nullptr);
    key(Qt::Key_Right);
    EXPECT_EQ(grid().cursorColumn(), 2);
    EXPECT_EQ(sheet().cell(1, 1), "a");

    grid().moveCursorTo(3, 1);
    type("c");
    // Right on the last column likewise stays in the editor.
    key(Qt::Key_Right);
    EXPECT_EQ(grid().cursorColumn(), 3) << "the last column keeps the caret in the editor";
    EXPECT_NE(editor(), nullptr);
}

TEST_F(SheetGridKeys, ArrowsSelectAndTypingEdits)
{
    newSheet(3, 2);
    grid().moveCursorTo(1, 1);
    key(Qt::Key_Right);
    EXPECT_TRUE(grid().isSelectionMode());
    EXPECT_EQ(editor(), nullptr);

    // Typing after an arrow move opens the editor and ends selection mode; Escape drops the typed
    // text.
    type("9");
    EXPECT_FALSE(grid().isSelectionMode());
    ASSERT_NE(editor(), nullptr);
    key(Qt::Key_Escape);
    EXPECT_EQ(sheet().cell(2, 1), "");
}

TEST_F(SheetGridKeys, ShiftArrowMovesWithoutExtendingARange)
{
    newSheet(3, 3);
    grid().moveCursorTo(1, 1);
    grid().selectRange({1, 1, 3, 3});
    // Shift+arrows move the single-cell cursor from (1, 1) to (2, 2) and drop the 3 by 3 range.
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid().selectionRange(), (CellRange{2, 2, 2, 2}));
}

TEST_F(SheetGridKeys, AppendPastTheMaximumIsRefused)
{
    main().commands().replaceSheet(Sheet(Sheet::MaxObjects, 1));
    grid().moveCursorTo(1, Sheet::MaxObjects);
    // Down from the last of MaxObjects rows is refused with the text sheetsize::refusal builds for
    // one row more.
    key(Qt::Key_Down);
    EXPECT_EQ(sheet().objectCount(), Sheet::MaxObjects);
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Error),
              QStringList({sheetsize::refusal(Sheet::MaxObjects + 1, 1)}));
}

} // namespace
