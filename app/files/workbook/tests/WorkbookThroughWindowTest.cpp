// The workbook entry of the real import and export commands, in the real main window.
#include "TXLSFrm.h"
#include "WorkbookCommands.h"
#include "WorkbookFixtures.h"
#include "common/NumberText.h"
#include "files/tests/CommandWindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace
{

using Kind = ScriptedPrompter::Kind;
using Answer = Prompter::Answer;

// Before each test, SetUp makes the separator a comma, installs a workbook interchange whose
// chooser always picks the first worksheet, and opens a modified sheet, so that import has to deal
// with unsaved changes.
class WorkbookThroughWindow : public CommandWindow
{
  protected:
    void SetUp() override
    {
        numbertext::setDecimalSeparator(u',');
        interchange.setWorkbookInterchange(
            workbookcommands::interchange(window, prompter, [](const QStringList &) { return 0; }));
        openModifiedSheet();
    }
};

TEST_F(WorkbookThroughWindow, ExportedWorkbookImportsBackAsTheSheet)
{
    const State before = state();
    // The scripted file chooser answers the export's file dialog with this path.
    chooser.answer({chosen(path("out.xlsx"))});
    window.actions().ExportXLSData->trigger();
    // Exporting leaves the window's whole state, the modified flag included, as it was.
    EXPECT_EQ(state(), before);
    EXPECT_EQ(prompter.texts(Kind::Information),
              QStringList{workbookcommands::exportedMessage(path("out.xlsx"))});
    // Tabs separate cells and CR LF ends each row, the last row included, and the numbers keep the
    // comma separator.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("Γ / Σ\tx\tC\r\na\t1,5\t1\r\nb\t2,5\t1\r\n"));

    prompter.forget();
    // The sheet is modified, so the import asks a question first, and the script answers No.
    prompter.answerQuestions({Answer::No});
    chooser.answer({chosen(path("out.xlsx"))});
    window.actions().ImportXLSData->trigger();
    // The grid read back equals the one exported, the corner label included.
    EXPECT_EQ(grid(), before.grid);
    EXPECT_TRUE(sheet().isModified());
    // The imported sheet is untitled, so that Save asks for a name.
    EXPECT_EQ(window.currentFileName(), QString());
    EXPECT_EQ(window.windowTitle(), "Δίχως Όνομα - Vistrel v1.0");
    EXPECT_EQ(prompter.texts(Kind::Information),
              QStringList{InterchangeCommands::importedMessage(path("out.xlsx"))});
}

// A worksheet of one row has no objects: the import fails and the sheet stays as it was.
TEST_F(WorkbookThroughWindow, AFailedImportLeavesTheSheetAsItWas)
{
    const State before = state();
    // A worksheet of one row with two cells: a header and no objects.
    fixtures::writeArchive(
        path("row.xlsx"),
        fixtures::workbookParts(R"(<sheetData><row r="1"><c r="A1"><v>1</v></c><c r="B1">)"
                                R"(<v>2</v></c></row></sheetData>)"));
    // The same No answer as in the successful import, so that only the workbook's content differs.
    prompter.answerQuestions({Answer::No});
    chooser.answer({chosen(path("row.xlsx"))});
    window.actions().ImportXLSData->trigger();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(prompter.texts(Kind::Error), QStringList{workbookcommands::ImportFailed});
    EXPECT_TRUE(prompter.texts(Kind::Information).isEmpty());
}

// An .xls workbook goes through the reader process and the real worksheet chooser.
TEST_F(WorkbookThroughWindow, AnXlsWorkbookImportsThroughTheChooser)
{
    // The real worksheet dialog replaces the scripted chooser for this test.
    TXLSFrm chooserDialog;
    interchange.setWorkbookInterchange(
        workbookcommands::interchange(window, prompter, chooserDialog));
    QStringList offered;
    // The zero-delay timer fires once the dialog runs its event loop during trigger(). It records
    // the offered names and clicks OK without changing the selection, so the first worksheet is
    // imported.
    QTimer::singleShot(0, [&chooserDialog, &offered] {
        for (int i = 0; i < chooserDialog.sheetList()->count(); ++i)
            offered << chooserDialog.sheetList()->itemText(i);
        chooserDialog.okButton()->click();
    });
    const QString xls = QStringLiteral(WORKBOOK_FIXTURES "/three-sheets.xls");
    prompter.answerQuestions({Answer::No});
    chooser.answer({chosen(xls)});
    window.actions().ImportXLSData->trigger();
    // The names come in workbook order.
    EXPECT_EQ(offered, (QStringList{"Μετρήσεις", "Second", "Τρίτο"}));
    EXPECT_EQ(grid(), (Grid{{"Γ / Σ", "Ύψος", "x2", "C"},
                            {"α", "2,5", "3", "1"},
                            {"b", "-0,125", "0,1", "1"},
                            {"c", "1234567,5", "", "2"}}));
    EXPECT_EQ(prompter.texts(Kind::Information),
              QStringList{InterchangeCommands::importedMessage(xls)});
}

// A reader that crashes on the file gives the import's error, and the sheet stays as it was.
TEST_F(WorkbookThroughWindow, AReaderThatCrashesLeavesTheSheetAsItWas)
{
    // Points the import at the test double, and the scope guard unsets the variable when the test
    // ends so later tests use the installed reader.
    qputenv("VISTREL_XLS_READER", FAKE_XLS_READER);
    const auto restore = qScopeGuard([] { qunsetenv("VISTREL_XLS_READER"); });
    // The file starts with the same signature bytes used in the reader process tests, followed by
    // the word the test double acts on.
    writeFile("crash.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "crash");
    const State before = state();
    prompter.answerQuestions({Answer::No});
    chooser.answer({chosen(path("crash.xls"))});
    window.actions().ImportXLSData->trigger();
    // The failed import leaves the whole window state as it was.
    EXPECT_EQ(state(), before);
    EXPECT_EQ(prompter.texts(Kind::Error), QStringList{workbookcommands::ImportFailed});
    EXPECT_TRUE(prompter.texts(Kind::Information).isEmpty());
}

} // namespace
