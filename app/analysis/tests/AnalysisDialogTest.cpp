// The analysis through the real dialog, as the user drives it, with the result windows recorded.
#include "AnalysisCommands.h"
#include "AnalysisMessages.h"
#include "ResultWindows.h"
#include "SheetFixtures.h"
#include "ShellFixture.h"
#include "TKestAFCfrm.h"
#include "common/NumberText.h"
#include "rt/Error.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <cmath>

namespace analysis
{
namespace
{

using testing::stackedTables;
using Kind = ScriptedPrompter::Kind;

// Stands in for the result windows: it logs the order of the fill and show calls and checks that
// show receives the same state that fill received.
class RecordingResults : public ResultWindows
{
  public:
    void fill(const AnalysisState &state) override
    {
        events << QStringLiteral("fill");
        filled = state;
    }
    void show(const AnalysisState &state, QWidget *parent) override
    {
        events << QStringLiteral("show");
        EXPECT_EQ(state, filled);
        shownOver = parent;
    }

    QStringList events;
    AnalysisState filled;
    QWidget *shownOver = nullptr;
};

class AnalysisDialogTest : public ShellTest
{
  protected:
    // The lambda reads the member kest at each call, so a test can swap the library call after
    // construction. commands is declared after kest and results, so both exist when it is built.
    AnalysisDialogTest()
        : commands(main(), dialog(), results,
                   [this](std::span<const double> values, int n, int a, int m) {
                       return kest(values, n, a, m);
                   })
    {
        // A dot separator fixes how the fixtures' numbers are read; the destructor restores the
        // value saved in separator.
        numbertext::setDecimalSeparator(u'.');
    }
    ~AnalysisDialogTest() override
    {
        // The dialog is hidden on teardown, so it is not left visible after the test.
        dialog().hide();
        numbertext::setDecimalSeparator(separator);
    }

    TKestAFCfrm &dialog() const { return forms.KestAFCfrm(); }
    // The sheet is replaced before the show, because the ranges the dialog takes on show follow
    // this sheet's variables, as the tests below check.
    void openDialogOn(const Sheet &sheet)
    {
        model().replaceSheet(sheet);
        dialog().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
    }
    void chooseAxes(int horizontal, int vertical)
    {
        dialog().edtdim->setValue(horizontal);
        dialog().edtdim2->setValue(vertical);
    }
    // A real mouse click, so OK goes through its clicked signal to runRequested.
    void clickOk() { QTest::mouseClick(dialog().Button1, Qt::LeftButton); }
    QStringList errors() const { return prompter.texts(Kind::Error); }

    const QChar separator = numbertext::decimalSeparator();
    KestCall kest = CallKest;
    RecordingResults results;
    AnalysisCommands commands;
};

TEST_F(AnalysisDialogTest, EachShowRangesOverTheVariablesWithPositionsOneAndTwo)
{
    // stackedTables(tables, rows per table, variables): this sheet has 3 variables, hence the
    // maximum of 3.
    openDialogOn(stackedTables(2, 3, 3));
    EXPECT_EQ(dialog().windowTitle(), "Επιλογές...");
    for (QSpinBox *box : {dialog().edtdim, dialog().edtdim2}) {
        EXPECT_EQ(box->minimum(), 1);
        EXPECT_EQ(box->maximum(), 3);
    }
    EXPECT_EQ(dialog().horizontalAxis(), 1);
    EXPECT_EQ(dialog().verticalAxis(), 2);

    // The axes are set away from 1 and 2 before hiding, so the check after the next show proves
    // that they are reset.
    chooseAxes(3, 1);
    dialog().hide();
    openDialogOn(stackedTables(2, 3, 5));
    EXPECT_EQ(dialog().edtdim2->maximum(), 5);
    EXPECT_EQ(dialog().horizontalAxis(), 1);
    EXPECT_EQ(dialog().verticalAxis(), 2);
}

// Closed with "Έξοδος", the dialog must not keep it as the button Enter presses.
TEST_F(AnalysisDialogTest, EachShowGivesOkTheFocusAndMakesItTheDefaultButton)
{
    openDialogOn(stackedTables(2, 3, 3));
    EXPECT_EQ(dialog().focusWidget(), dialog().Button1);
    // In a QDialog, an autodefault button that gains focus becomes the default; the second show
    // must undo that.
    dialog().CancelBtn->setFocus();
    QTest::mouseClick(dialog().CancelBtn, Qt::LeftButton);
    ASSERT_FALSE(dialog().isVisible());

    openDialogOn(stackedTables(2, 3, 3));
    EXPECT_EQ(dialog().focusWidget(), dialog().Button1);
    EXPECT_TRUE(dialog().Button1->isDefault());
    EXPECT_FALSE(dialog().CancelBtn->isDefault());
    // Return runs the analysis and the dialog stays open, because OK emits runRequested instead of
    // accepting.
    QTest::keyClick(dialog().focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(results.events, QStringList({"fill", "show"}));
}

TEST_F(AnalysisDialogTest, TypedAxesOutsideTheRangeOrNotNumbersAreRefused)
{
    openDialogOn(stackedTables(2, 3, 3));
    // 9 and 0 lie outside 1..3, while x and -2 are refused as they are typed; after each attempt
    // the box must still hold a value in range.
    for (const QString &typed :
         {QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("x"), QStringLiteral("-2")}) {
        dialog().edtdim->setFocus();
        dialog().edtdim->selectAll();
        QTest::keyClicks(dialog().edtdim, typed);
        clickOk();
        EXPECT_GE(dialog().horizontalAxis(), 1) << typed.toStdString();
        EXPECT_LE(dialog().horizontalAxis(), 3) << typed.toStdString();
    }
    // Whatever the refused typing leaves behind, the only message OK may give is the one for equal
    // axes; no out-of-range axis reaches a run.
    for (const ScriptedPrompter::Shown &shown : prompter.shown())
        EXPECT_TRUE(shown.text == messages::AxesMustDiffer) << shown.text.toStdString();
}

TEST_F(AnalysisDialogTest, EqualAxesGiveTheAxisBoxAndNoRun)
{
    openDialogOn(stackedTables(2, 3, 3));
    // Equal axes are refused before any run, so the state stays at its default and no window is
    // filled.
    chooseAxes(2, 2);
    clickOk();
    EXPECT_EQ(errors(), QStringList{messages::AxesMustDiffer});
    EXPECT_TRUE(results.events.isEmpty());
    EXPECT_EQ(commands.state(), AnalysisState{});
}

// Both spin boxes stand at 1 with a single variable: what is missing is a second variable.
TEST_F(AnalysisDialogTest, WithOneVariableOkSaysTwoAreNeeded)
{
    // Besides the label column and the table-number column C, there is a single value column, so
    // both boxes range over 1..1.
    openDialogOn(testing::sheetOf({{"", "v1", "C"}, {"a", "1", "1"}, {"b", "2", "2"}}));
    EXPECT_EQ(dialog().edtdim->maximum(), 1);
    EXPECT_EQ(dialog().verticalAxis(), 1);
    clickOk();
    // The message asks for a second variable, not for different axes, even though both axes are 1.
    EXPECT_EQ(errors(), QStringList{messages::TooFewVariables});
    EXPECT_TRUE(results.events.isEmpty());
    EXPECT_EQ(commands.state(), AnalysisState{});
}

TEST_F(AnalysisDialogTest, OkRunsTheAnalysisAndShowsTheResultsOverTheOpenDialog)
{
    // 3 tables of 4 rows over 3 variables.
    const Sheet sheet = stackedTables(3, 4, 3);
    openDialogOn(sheet);
    chooseAxes(3, 1);
    clickOk();

    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(results.events, QStringList({"fill", "show"}));
    // The results are shown with the dialog as their parent, and the dialog stays open.
    EXPECT_EQ(results.shownOver, &dialog());
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    AnalysisState expected;
    // {3, 1, u'.'} means horizontal axis 3, vertical axis 1 and a dot separator, the same choice
    // as in the dialog.
    RunAnalysis(sheet, {3, 1, u'.'}, expected);
    EXPECT_EQ(commands.state(), expected);
    EXPECT_EQ(commands.state().HorizontalAxisName, "v3");

    // A second press runs again, from the sheet alone.
    clickOk();
    EXPECT_EQ(results.events, QStringList({"fill", "show", "fill", "show"}));
    EXPECT_EQ(commands.state(), expected);
}

TEST_F(AnalysisDialogTest, TheRunReadsAndWritesWithTheProgramsDecimalSeparator)
{
    // The program's separator and the sheet both use commas; a finite Xtz entry shows that the
    // values were read as numbers.
    numbertext::setDecimalSeparator(u',');
    openDialogOn(stackedTables(2, 3, 2, u','));
    clickOk();
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(commands.state().Decimal, u',');
    EXPECT_TRUE(std::isfinite(commands.state().Xtz.at(0, 0)));
}

TEST_F(AnalysisDialogTest, FailedRunsShowTheirBoxAndNoResults)
{
    struct Case {
        const char *name;
        Sheet sheet;
        KestCall kest;
        QString message;
    };
    Sheet badValue = stackedTables(2, 3, 2);
    // setCell takes the column, then the row: this puts text that is not a number at column 2
    // (v2), row 5, which is where the message below points.
    badValue.setCell(2, 5, QStringLiteral("1;5"));
    // Throws from the library call; the run's message puts this text after LibraryFailed on its
    // own line.
    const KestCall failing = [](std::span<const double>, int, int, int) -> KestOutputs {
        throw rt::Error("Out of memory.");
    };
    const std::vector<Case> cases{
        {"unequal tables", testing::withTableNumbers(stackedTables(1, 3, 2), {"1", "1", "2"}),
         CallKest, messages::UnequalTables},
        {"a value that is not a number", badValue, CallKest,
         QStringLiteral("Γραμμή 5 (αντικείμενο «o2»), στήλη 2 («v2»):\n"
                        "'1;5' is not a valid floating point value")},
        {"a library error", stackedTables(2, 3, 2), failing,
         messages::LibraryFailed + QStringLiteral("\nOut of memory.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the messages of the previous case, so errors() holds only this case's message.
        prompter.forget();
        kest = c.kest;
        openDialogOn(c.sheet);
        clickOk();
        EXPECT_EQ(errors(), QStringList{c.message});
        EXPECT_TRUE(results.events.isEmpty());
        EXPECT_TRUE(commands.state().RunFailed);
        EXPECT_TRUE(dialog().isVisible());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(AnalysisDialogTest, TheAnalysisActionOpensTheDialogModally)
{
    model().replaceSheet(stackedTables(2, 3, 4));
    QWidget *modal = nullptr;
    int maximum = 0;
    // trigger blocks while the modal dialog runs, so the check and the exit click are queued to
    // run inside the dialog's event loop.
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget();
        maximum = dialog().edtdim->maximum();
        QTest::mouseClick(dialog().CancelBtn, Qt::LeftButton);
    });
    actions().AFC->setEnabled(true);
    actions().AFC->trigger();
    EXPECT_EQ(modal, &dialog());
    EXPECT_EQ(maximum, 4);
    EXPECT_FALSE(dialog().isVisible());
}

// Deletes the selection before typing, so an empty text can be tested as well.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

TEST_F(AnalysisDialogTest, PermutationCountsOutsideTheRangeOrNotWholeNumbersAreRefused)
{
    openDialogOn(stackedTables(2, 3, 3));
    EXPECT_EQ(dialog().edtperm->text(), "0");
    // -1 and 1000001 lie outside 0..1000000, 2.5 and abc are not whole numbers, the empty text
    // holds no number, and 99999999999 is far above the limit.
    for (const QString &typed :
         {QStringLiteral("-1"), QStringLiteral("1000001"), QStringLiteral("2.5"),
          QStringLiteral("abc"), QString(), QStringLiteral("99999999999")}) {
        SCOPED_TRACE(typed.toStdString());
        prompter.forget();
        typeInto(dialog().edtperm, typed);
        clickOk();
        EXPECT_EQ(errors(), QStringList{messages::PermutationsOutOfRange});
        EXPECT_TRUE(results.events.isEmpty());
        EXPECT_EQ(commands.state(), AnalysisState{});
        // Left as typed, to be corrected.
        EXPECT_EQ(dialog().edtperm->text(), typed);
    }
}

TEST_F(AnalysisDialogTest, ThePermutationCountIsKeptBetweenShowsAndRunsTheTest)
{
    const Sheet sheet = stackedTables(3, 5, 3);
    openDialogOn(sheet);
    // The count is typed and the dialog is hidden without a run: unlike the axes, the text must
    // survive the next show.
    typeInto(dialog().edtperm, QStringLiteral("999"));
    dialog().hide();
    openDialogOn(sheet);
    EXPECT_EQ(dialog().edtperm->text(), "999");
    EXPECT_EQ(dialog().permutations(), 999);
    clickOk();

    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(results.events, QStringList({"fill", "show"}));
    AnalysisRequest request;
    request.permutations = 999;
    AnalysisState expected;
    // The expected state comes from a direct run with the same 999 permutations.
    RunAnalysis(sheet, request, expected);
    EXPECT_EQ(commands.state(), expected);
    EXPECT_EQ(commands.state().Permutations.seed, DefaultPermutationSeed);
    EXPECT_EQ(commands.state().Permutations.p.size(), 2u);
}

// Presses the progress box's stop button as soon as the box shows.
class StopPresser : public QObject
{
  public:
    // Polls every 20 ms instead of waiting for a signal, because the box is created inside
    // callOnWorker and runs its own modal loop while clickOk blocks.
    StopPresser()
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            QWidget *box = QApplication::activeModalWidget();
            // Any other modal window, or none at all, means the progress box is not up yet.
            if (!box || box->objectName() != QStringLiteral("CallProgress"))
                return;
            auto *stop = box->findChild<QPushButton *>(QStringLiteral("StopButton"));
            if (!stop)
                return;
            QTest::mouseClick(stop, Qt::LeftButton);
            pressed = true;
            // Read right after the click: the box is still up, because a stop only asks the call
            // to stop.
            stillShown = box->isVisible();
            poll_.stop();
        });
        poll_.start(std::chrono::milliseconds(20));
    }

    bool pressed = false;
    bool stillShown = false; // the box waits for the call to end

  private:
    QTimer poll_;
};

TEST_F(AnalysisDialogTest, StoppingALongPermutationTestKeepsThePreviousResults)
{
    // 4 tables of 30 rows over 5 variables; this first run, without permutations, gives the state
    // that the stopped run must leave unchanged.
    openDialogOn(stackedTables(4, 30, 5));
    clickOk();
    const AnalysisState previous = commands.state();
    ASSERT_FALSE(previous.RunFailed);

    // The largest count allowed, so the run outlasts the patience period and the box shows with
    // its stop button, as presser.pressed confirms.
    typeInto(dialog().edtperm, QStringLiteral("1000000"));
    const StopPresser presser;
    clickOk();
    EXPECT_TRUE(presser.pressed);
    EXPECT_TRUE(presser.stillShown);
    // A stopped run is reported as information, not as an error.
    EXPECT_EQ(prompter.texts(Kind::Information), QStringList{messages::RunCancelled});
    EXPECT_TRUE(errors().isEmpty());
    EXPECT_EQ(commands.state(), previous);
    // The events are still only the first run's fill and show: a stopped run fills no window.
    EXPECT_EQ(results.events, QStringList({"fill", "show"}));
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace analysis
