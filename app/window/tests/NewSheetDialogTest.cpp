// The new-sheet dialog: checking what is typed, and the sheet its OK makes.
#include "ShellFixture.h"
#include "StatusLine.h"
#include "TpreMainFrm.h"

#include "common/TitleWidth.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace
{

// Adds a shortcut to the shared dialog held by forms to the window fixture.
class NewSheetDialog : public ShellTest
{
  protected:
    TpreMainFrm &dialog() { return forms.preMainFrm(); }

    // Runs the modal dialog as the main window shows it, filling the boxes and pressing OK.
    void makeSheet(const QString &rows, const QString &columns)
    {
        // showNewSheetDialog runs the dialog modally, so this zero-delay timer fires inside that
        // loop; taking rows and columns by reference is fine because makeSheet has not returned
        // yet, and tying the timer to the dialog drops it if the dialog is destroyed.
        QTimer::singleShot(0, &dialog(), [&] {
            dialog().rowBox()->setText(rows);
            dialog().columnBox()->setText(columns);
            QTest::mouseClick(dialog().okButton(), Qt::LeftButton);
        });
        main().showNewSheetDialog();
    }
};

// After any typing, resetBoxes puts both boxes back to 1 with OK enabled.
TEST_F(NewSheetDialog, HasItsCaptionAndStartsAtOneByOne)
{
    EXPECT_EQ(dialog().windowTitle(), "Δεδομένα Εισόδου");
    dialog().rowBox()->setText("7");
    dialog().resetBoxes();
    EXPECT_EQ(dialog().rowBox()->text(), "1");
    EXPECT_EQ(dialog().columnBox()->text(), "1");
    EXPECT_TRUE(dialog().okButton()->isEnabled());
}

// Each case types 0 or one past the maximum; the check runs as the text changes, shows one error,
// and puts a selected 1 back in the box, so OK stays enabled.
TEST_F(NewSheetDialog, OutOfRangeNumbersAreRefusedAndReplacedByOne)
{
    const struct {
        QLineEdit *box;
        QString typed;
        QString message;
    } cases[] = {
        {dialog().rowBox(), "0", TpreMainFrm::ObjectsOutOfRange},
        {dialog().rowBox(), "500001", TpreMainFrm::ObjectsOutOfRange},
        {dialog().columnBox(), "0", TpreMainFrm::VariablesOutOfRange},
        {dialog().columnBox(), "2001", TpreMainFrm::VariablesOutOfRange},
    };
    for (const auto &c : cases) {
        // Clears the recorded messages so each case is checked for exactly its own error.
        prompter.forget();
        c.box->setText(c.typed);
        EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Error), QStringList({c.message}))
            << c.typed.toStdString();
        EXPECT_EQ(c.box->text(), "1");
        EXPECT_EQ(c.box->selectedText(), "1");
        EXPECT_TRUE(dialog().okButton()->isEnabled());
    }
    EXPECT_EQ(TpreMainFrm::ObjectsOutOfRange,
              "Το πλήθος των αντικειμένων / γραμμών λαμβάνει ακέραιες τιμές μεταξύ 1 και 500000.");
    EXPECT_EQ(TpreMainFrm::VariablesOutOfRange,
              "Το πλήθος των μεταβλητών / στηλών λαμβάνει ακέραιες τιμές μεταξύ 1 και 2000.");
}

// Text that is not a number empties the box with no message; OK stays disabled until both boxes
// hold numbers, and 500000, the largest number of objects, is accepted.
TEST_F(NewSheetDialog, TextThatIsNoNumberEmptiesTheBoxAndDisablesOk)
{
    dialog().rowBox()->setText("x");
    EXPECT_EQ(dialog().rowBox()->text(), "");
    EXPECT_FALSE(dialog().okButton()->isEnabled());
    dialog().columnBox()->setText("4");
    EXPECT_FALSE(dialog().okButton()->isEnabled()) << "the rows box is still empty";
    dialog().rowBox()->setText("500000");
    EXPECT_TRUE(dialog().okButton()->isEnabled());
    EXPECT_TRUE(prompter.shown().isEmpty());
}

// Every showing starts in the objects box with its text selected; Enter there moves on to the
// columns box, and Enter in the columns box makes the sheet.
TEST_F(NewSheetDialog, EveryShowingStartsInTheObjectsBoxAndEnterMovesOn)
{
    // The first showing ends with focus left in the columns box and is then rejected, so
    // showNewSheetDialog returns false.
    QTimer::singleShot(0, &dialog(), [&] {
        dialog().columnBox()->setFocus();
        dialog().reject();
    });
    EXPECT_FALSE(main().showNewSheetDialog());

    bool startedInObjects = false, movedOn = false;
    // The second showing must start in the objects box again with 1 selected; typing 4 replaces
    // the selection, and Enter moves on without closing, so three variables give column names 1, 2
    // and 3 plus C.
    QTimer::singleShot(0, &dialog(), [&] {
        startedInObjects =
            dialog().focusWidget() == dialog().rowBox() && dialog().rowBox()->selectedText() == "1";
        QTest::keyClicks(dialog().rowBox(), "4");
        QTest::keyClick(dialog().rowBox(), Qt::Key_Return);
        movedOn = dialog().isVisible() && dialog().focusWidget() == dialog().columnBox() &&
                  dialog().columnBox()->selectedText() == "1";
        QTest::keyClicks(dialog().columnBox(), "3");
        QTest::keyClick(dialog().columnBox(), Qt::Key_Return);
    });
    EXPECT_TRUE(main().showNewSheetDialog());
    EXPECT_TRUE(startedInObjects);
    EXPECT_TRUE(movedOn);
    EXPECT_EQ(sheet().objectCount(), 4);
    EXPECT_EQ(columnNames(), QStringList({"1", "2", "3", "C"}));
}

TEST_F(NewSheetDialog, EscapeOrClosingKeepsTheSheetAsItWas)
{
    newSheet(3, 2);
    fill(2, 2, "x");
    model().setModified(true);
    const QString before = sheet().copyText({0, 0, 3, 3});
    // Escape in a box and closing the window both reject the dialog; after either one, the sheet's
    // text and its modified flag must be unchanged.
    const std::function<void()> ways[] = {
        [&] { QTest::keyClick(dialog().rowBox(), Qt::Key_Escape); },
        [&] { dialog().close(); },
    };
    for (const auto &cancel : ways) {
        QTimer::singleShot(0, &dialog(), cancel);
        EXPECT_FALSE(main().showNewSheetDialog());
        EXPECT_EQ(sheet().copyText({0, 0, 3, 3}), before);
        EXPECT_TRUE(sheet().isModified());
    }
    EXPECT_TRUE(dialog().windowFlags() & Qt::WindowCloseButtonHint);
}

// The sheet the boxes ask for must be one the program can save and read back.
TEST_F(NewSheetDialog, ASheetPastTheCellLimitIsRefusedAndTheDialogStays)
{
    // The extra C column counts toward the limit: 50000 × (1000 + 1) = 50,050,000 is over
    // 50,000,000, so the dialog stays open; with 999 variables, 50000 × 1000 comes to exactly
    // 50,000,000 and is accepted.
    bool stayed = false;
    QTimer::singleShot(0, &dialog(), [&] {
        dialog().rowBox()->setText("50000");
        dialog().columnBox()->setText("1000");
        QTest::mouseClick(dialog().okButton(), Qt::LeftButton);
        stayed = dialog().isVisible();
        dialog().columnBox()->setText("999");
        QTest::mouseClick(dialog().okButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(main().showNewSheetDialog());
    EXPECT_TRUE(stayed);
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Error),
              QStringList({"Το φύλλο δεδομένων δεν μπορεί να έχει περισσότερα από 50000000 "
                           "κελιά: 50000 γραμμές επί 1001 στήλες δίνουν 50050000."}));
    EXPECT_EQ(sheet().objectCount(), 50000);
    EXPECT_EQ(sheet().columnCount(), 1000);
}

// The dialog must be at least as wide as its title needs, and each label as wide as its size hint,
// so no text is cut off.
TEST_F(NewSheetDialog, IsWideEnoughForItsTitleAndTexts)
{
    dialog().show();
    EXPECT_GE(dialog().width(), titleWidth(dialog()));
    for (const QLabel *label : dialog().findChildren<QLabel *>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
}

// OK emits newSheetMade once, enables AFC, marks the sheet modified and puts the cursor on column
// 4, the C column after three variables.
TEST_F(NewSheetDialog, OkMakesANumberedSheetWithTheCursorOnTheTableNumbers)
{
    QSignalSpy made(&main(), &TMainForm::newSheetMade);
    EXPECT_FALSE(actions().AFC->isEnabled());
    makeSheet("5", "3");
    EXPECT_EQ(columnNames(), QStringList({"1", "2", "3", "C"}));
    EXPECT_EQ(sheet().objectCount(), 5);
    EXPECT_EQ(sheet().objectName(5), "5");
    EXPECT_EQ(grid().cursorColumn(), 4);
    EXPECT_TRUE(sheet().isModified());
    EXPECT_TRUE(actions().AFC->isEnabled());
    EXPECT_EQ(made.count(), 1);
    EXPECT_EQ(main().statusText(), statusLine(1, 4, 5, 4));
}

// A 1-by-1 request gives the default sheet and leaves the modified flag as it was, whether it was
// set or clear.
TEST_F(NewSheetDialog, OneByOneGivesTheDefaultSheetAndKeepsTheFlag)
{
    newSheet(3, 3);
    model().setModified(true);
    makeSheet("1", "1");
    EXPECT_EQ(columnNames(), QStringList({"1", "C"}));
    EXPECT_EQ(sheet().objectCount(), 1);
    EXPECT_TRUE(sheet().isModified());

    model().setModified(false);
    makeSheet("1", "1");
    EXPECT_FALSE(sheet().isModified());
}

} // namespace
