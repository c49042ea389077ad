// The grid's mouse rules: selection, the context menu, double-clicks and renaming.
#include "ShellFixture.h"

#include <QHeaderView>
#include <QMenu>

namespace
{

// The helpers take 1-based columns and rows, while header sections count from 0, hence column - 1
// and row - 1.
class SheetGridMouse : public ShellTest
{
  protected:
    void rightClick(int column, int row)
    {
        QTest::mousePress(grid().viewport(), Qt::RightButton, {}, cellCentre(column, row));
    }
    void doubleClickColumnName(int column)
    {
        QHeaderView *header = grid().horizontalHeader();
        // Ten pixels in, so the double-click lands well inside the section rather than on its
        // border.
        const QPoint at(header->sectionViewportPosition(column - 1) + 10, 10);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    void doubleClickObjectName(int row)
    {
        QHeaderView *header = grid().verticalHeader();
        const QPoint at(10, header->sectionViewportPosition(row - 1) + 10);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, at);
    }
};

TEST_F(SheetGridMouse, ClickSelectsAndDragSelectsARange)
{
    newSheet(4, 3);
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cellCentre(2, 2));
    EXPECT_EQ(grid().cursorColumn(), 2);
    EXPECT_EQ(grid().cursorRow(), 2);
    EXPECT_TRUE(grid().isSelectionMode());
    // Shift-click extends from the cursor at (2, 2) to (3, 4): left 2, top 2, right 3, bottom 4.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(3, 4));
    EXPECT_EQ(grid().selectionRange(), (CellRange{2, 2, 3, 4}));
}

TEST_F(SheetGridMouse, RightButtonMovesASingleCellCursorAndOpensTheMenu)
{
    newSheet(4, 3);
    // With no range selected, the right press moves the cursor to the clicked cell. The menu is
    // closed at the end so it does not stay open.
    rightClick(3, 2);
    EXPECT_EQ(grid().cursorColumn(), 3);
    EXPECT_EQ(grid().cursorRow(), 2);
    EXPECT_TRUE(main().popupMenu()->isVisible());
    main().popupMenu()->close();
}

TEST_F(SheetGridMouse, RightButtonKeepsASelectedRange)
{
    newSheet(4, 3);
    grid().selectRange({1, 1, 2, 2});
    // A right-click outside the selected range keeps that range.
    rightClick(4, 4);
    EXPECT_EQ(grid().selectionRange(), (CellRange{1, 1, 2, 2}));
    EXPECT_TRUE(main().popupMenu()->isVisible());
    main().popupMenu()->close();
}

TEST_F(SheetGridMouse, RightButtonOnTheHeadersDoesNothing)
{
    newSheet(4, 3);
    QTest::mousePress(grid().horizontalHeader()->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    QTest::mousePress(grid().verticalHeader()->viewport(), Qt::RightButton, {}, QPoint(10, 30));
    // Right presses on either header show no menu and leave the cursor on row 1.
    EXPECT_FALSE(main().popupMenu()->isVisible());
    EXPECT_EQ(grid().cursorRow(), 1);
}

TEST_F(SheetGridMouse, DoubleClickOnACellEditsItAndCountsAsAChange)
{
    newSheet(2, 2);
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, cellCentre(2, 2));
    // The double-click alone sets the flag, before any text is typed.
    EXPECT_TRUE(sheet().isModified());
    EXPECT_NE(editor(), nullptr);
    EXPECT_FALSE(grid().isSelectionMode());
}

TEST_F(SheetGridMouse, DoubleClickOnAColumnNameRenamesIt)
{
    newSheet(2, 2);
    // The answers are used in order, one per prompt: a name, an all-space answer, then
    // std::nullopt as a cancel.
    prompter.answerInputs({QStringLiteral("ύψος"), QStringLiteral("   "), std::nullopt});
    doubleClickColumnName(2);
    EXPECT_EQ(sheet().columnName(2), "ύψος");
    EXPECT_TRUE(sheet().isModified());
    EXPECT_EQ(grid().cursorColumn(), 2);
    EXPECT_EQ(grid().cursorRow(), 1);
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].caption, "Ονομασία Στήλης");
    EXPECT_EQ(prompter.shown()[0].text, "Δώστε όνομα:");

    doubleClickColumnName(2);
    // The all-space answer gives the column its number; the cancel on column 3 keeps "C".
    EXPECT_EQ(sheet().columnName(2), "2") << "a blank answer names the column by its number";
    doubleClickColumnName(3);
    EXPECT_EQ(sheet().columnName(3), "C") << "cancel keeps the name";
}

TEST_F(SheetGridMouse, DoubleClickOnAnObjectNameRenamesIt)
{
    newSheet(3, 1);
    prompter.answerInputs({QStringLiteral("Αθήνα")});
    // Renaming row 3 puts the cursor on row 3 of column 1, as renaming a column puts it on row 1.
    doubleClickObjectName(3);
    EXPECT_EQ(sheet().objectName(3), "Αθήνα");
    EXPECT_EQ(prompter.shown()[0].caption, "Ονομασία Γραμμής");
    EXPECT_EQ(grid().cursorRow(), 3);
    EXPECT_EQ(grid().cursorColumn(), 1);
}

TEST_F(SheetGridMouse, ALongNameWidensItsColumn)
{
    newSheet(2, 2);
    const int before = grid().horizontalHeader()->sectionSize(1);
    prompter.answerInputs({QStringLiteral("μια πολύ μεγάλη ονομασία μεταβλητής")});
    doubleClickColumnName(2);
    // Section 1 is column 2, widened to fit the longer name.
    EXPECT_GT(grid().horizontalHeader()->sectionSize(1), before);
}

} // namespace
