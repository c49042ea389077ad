// Undo and redo of the sheet's edits through the main window: the menu, the tool bar, the context
// menu and the keys; the state last saved; the whole new sheets that start a new history.
#include "ShellFixture.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QToolBar>

#include <functional>

namespace
{

class SheetUndo : public ShellTest
{
  protected:
    QString everything() const
    {
        return sheet().copyText({0, 0, sheet().columnCount(), sheet().objectCount()});
    }
    bool canUndo() const { return actions().Undo->isEnabled(); }
    bool canRedo() const { return actions().Redo->isEnabled(); }
    void clickToolButton(QAction *action) const
    {
        QToolBar *bar = main().findChild<QToolBar *>(QStringLiteral("ToolBar2"));
        QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
    }
};

TEST_F(SheetUndo, EveryEditIsTakenBackAndMadeAgain)
{
    newSheet(3, 2);
    EXPECT_FALSE(canUndo());
    EXPECT_FALSE(canRedo());
    QStringList states{everything()};
    const auto edited = [&] { states << everything(); };

    grid().moveCursorTo(1, 1);
    type("x");
    key(Qt::Key_Return);
    edited();
    // A block that grows the sheet by a variable and an object.
    QGuiApplication::clipboard()->setText("p\tq\tr\tt\r\nu\r\n");
    grid().moveCursorTo(1, 3);
    QTest::keyClick(&grid(), Qt::Key_V, Qt::ControlModifier);
    edited();
    grid().selectRange({1, 3, 2, 4});
    actions().Cut2->trigger();
    edited();
    grid().moveCursorTo(1, 1);
    QTest::keyClick(&grid(), Qt::Key_Delete);
    edited();
    actions().InsertCase->trigger();
    edited();
    actions().InsertVariable->trigger();
    edited();
    grid().moveCursorTo(1, 4);
    actions().DeleteCase->trigger();
    edited();
    grid().moveCursorTo(4, 1);
    actions().DeleteVariable->trigger();
    edited();
    prompter.answerInputs({"Ύψος"});
    main().commands().renameColumn(2);
    edited();
    grid().moveCursorTo(1, sheet().objectCount());
    key(Qt::Key_Down);
    edited();
    ASSERT_EQ(states.size(), 11);
    EXPECT_EQ(states.last(), "Γ / Σ\tΝέαΣ\tΎψος\t2\tC\r\n"
                             "ΝέαΓ\t\t\t\t\r\n"
                             "1\t\t\t\t\r\n"
                             "2\t\t\t\t\r\n"
                             "ΝέαΓ\t\t\t\t\r\n"
                             "5\t\t\t\t\r\n");
    // Fitting the columns is no edit.
    const int count = model().history().count();
    actions().AutoFormat->trigger();
    EXPECT_EQ(model().history().count(), count);

    const std::function<void()> undos[] = {
        [&] { actions().Undo->trigger(); },
        [&] { QTest::keyClick(&grid(), Qt::Key_Z, Qt::ControlModifier); },
        [&] { clickToolButton(actions().Undo); },
        [&] { main().popupMenu()->actions().front()->trigger(); },
    };
    for (qsizetype i = states.size() - 1; i > 0; --i) {
        EXPECT_EQ(everything(), states[i]) << i;
        EXPECT_TRUE(canUndo());
        undos[i % 4]();
    }
    EXPECT_EQ(everything(), states[0]);
    EXPECT_FALSE(canUndo());
    EXPECT_FALSE(sheet().isModified()) << "back at the state last saved";

    const std::function<void()> redos[] = {
        [&] { actions().Redo->trigger(); },
        [&] { QTest::keyClick(&grid(), Qt::Key_Y, Qt::ControlModifier); },
        [&] { QTest::keyClick(&grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
        [&] { clickToolButton(actions().Redo); },
    };
    for (qsizetype i = 1; i < states.size(); ++i) {
        EXPECT_TRUE(canRedo());
        redos[i % 4]();
        EXPECT_EQ(everything(), states[i]) << i;
        EXPECT_TRUE(sheet().isModified());
    }
    EXPECT_FALSE(canRedo());
}

TEST_F(SheetUndo, TheStateLastSavedIsNotModified)
{
    newSheet(2, 2);
    model().paste(1, 1, "a");
    model().setModified(false);
    model().paste(1, 1, "b");
    EXPECT_TRUE(sheet().isModified());
    actions().Undo->trigger();
    EXPECT_FALSE(sheet().isModified());
    actions().Undo->trigger();
    EXPECT_TRUE(sheet().isModified()) << "before the save";
    actions().Redo->trigger();
    EXPECT_FALSE(sheet().isModified());

    // An edit made after undoing past the save leaves no way back to it.
    actions().Undo->trigger();
    model().paste(1, 1, "c");
    actions().Undo->trigger();
    EXPECT_EQ(sheet().cell(1, 1), "");
    EXPECT_TRUE(sheet().isModified());
}

TEST_F(SheetUndo, TheInPlaceEditorKeepsCtrlZForItsOwnText)
{
    newSheet(2, 2);
    model().paste(1, 1, "a");
    grid().moveCursorTo(2, 2);
    type("xy");
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(editor(), nullptr);
    EXPECT_EQ(sheet().cell(1, 1), "a");
}

// Undoing a paste takes the pasted text into the history; past its budget the older steps go,
// and the actions follow at once.
TEST_F(SheetUndo, TheActionsFollowWhenOldStepsAreDropped)
{
    newSheet(2, 2);
    const QString text(4000, u'x');
    model().paste(1, 1, text);
    model().paste(2, 1, text);
    model().history().setBudget(text.size());
    ASSERT_EQ(model().history().count(), 2);
    actions().Undo->trigger();
    EXPECT_FALSE(canUndo());
    EXPECT_TRUE(canRedo());
    EXPECT_EQ(sheet().cell(1, 1), text);
    EXPECT_TRUE(sheet().isModified());
    actions().Redo->trigger();
    EXPECT_TRUE(canUndo());
    EXPECT_FALSE(canRedo());
    EXPECT_EQ(sheet().cell(2, 1), text);
}

// New, Open and the imports replace the whole sheet: there is nothing to undo afterwards, and a
// sheet that comes in modified stays so whatever is undone.
TEST_F(SheetUndo, AWholeNewSheetStartsANewHistory)
{
    newSheet(2, 2);
    model().paste(1, 1, "a");
    ASSERT_TRUE(canUndo());
    newSheet(3, 3);
    EXPECT_FALSE(canUndo());

    model().paste(1, 1, "a");
    actions().Undo->trigger();
    Sheet imported(2, 2);
    imported.setModified(true);
    main().commands().replaceSheet(imported);
    EXPECT_FALSE(canUndo());
    EXPECT_FALSE(canRedo());
    model().paste(1, 1, "b");
    actions().Undo->trigger();
    EXPECT_TRUE(sheet().isModified());
}

} // namespace
