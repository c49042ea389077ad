/*
 * Exercises the data import and export commands through the real main window, with scripted
 * answers for questions and file choices. A text export writes the grid as delimited text with a
 * UTF-8 byte order mark and puts the same text on the clipboard. An import replaces the sheet with
 * an untitled, modified one. Workbook files go through the hooks given to setWorkbookInterchange;
 * a known typed suffix chooses text or workbook, and otherwise the filter entry does. The options
 * dialog sets the decimal separator and delimiter that the commands use.
 */
#include "CommandWindow.h"
#include "common/NumberText.h"
#include "files/DialogFileChooser.h"
#include "files/SheetFiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace
{

using Kind = ScriptedPrompter::Kind;
using Answer = Prompter::Answer;

using InterchangeCommandsTest = CommandWindow;

TEST_F(InterchangeCommandsTest, ExportsTheGridAndLeavesItOnTheClipboard)
{
    openModifiedSheet();
    const State before = state();
    // Button 1 is the semicolon, which shows both in the exported text and in the wording of the
    // filter's text entry.
    options.delimiterGroup()->button(1)->click();
    // Entry 2 is the text entry of the export filter; entry 1 is the workbook.
    chooser.answer({chosen(path("out.txt"), 2)});
    window.actions().ExportXLSData->trigger();
    EXPECT_EQ(readFile("out.txt"),
              "\xEF\xBB\xBF" + QStringLiteral("Γ / Σ;x;C\r\na;1,5;1\r\nb;2,5;1\r\n").toUtf8());
    // The clipboard gets the same text without the byte order mark.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("Γ / Σ;x;C\r\na;1,5;1\r\nb;2,5;1\r\n"));
    // Exporting only reads the sheet, so the modified flag, name and caption stay as they were.
    EXPECT_EQ(state(), before);
    EXPECT_EQ(
        prompter.texts(Kind::Information),
        QStringList({"Τα δεδομένα αποθηκεύτηκαν στο αρχείο " + path("out.txt") + " με επιτυχία."}));

    const FileChooser::Request &request = chooser.requests().front();
    EXPECT_EQ(request.purpose, FileChooser::Purpose::Save);
    // The first export offers the name mydata with the workbook entry preselected.
    EXPECT_EQ(request.fileName, "mydata");
    EXPECT_EQ(request.selectedEntry, 1);
    EXPECT_EQ(request.filter.text(),
              "Αρχείο Excel XP/2003/2007 (*.xlsx)|*.xlsx|"
              "Κείμενο (Οριοθετημένο με ερωτ/κο) (*.txt; *.csv)|*.txt; *.csv");
    // The next export offers the entry chosen last.
    window.actions().ExportXLSData->trigger();
    EXPECT_EQ(chooser.requests().back().selectedEntry, 2);
}

TEST_F(InterchangeCommandsTest, AFailedExportSaysSoAndKeepsThePreviousFile)
{
    writeFile("out.txt", "old");
    // The first path lies in a folder that does not exist and the second is the folder itself;
    // neither can be written as a file, so each export must report an error.
    chooser.answer({chosen(path("missing/out.txt"), 2), chosen(folder.path(), 2)});
    window.actions().ExportXLSData->trigger();
    window.actions().ExportXLSData->trigger();
    const QStringList errors = prompter.texts(Kind::Error);
    ASSERT_EQ(errors.size(), 2);
    for (const QString &error : errors)
        EXPECT_TRUE(error.startsWith("Σφάλμα κατά την εξαγωγή δεδομένων σε αρχείο κειμένου.\n"
                                     "Το αρχείο "))
            << error.toStdString();
    EXPECT_EQ(readFile("out.txt"), "old");
    // The clipboard holds the untouched default sheet's text with the Tab delimiter, so it is
    // filled even when the file cannot be written.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Γ / Σ\t1\tC\r\n1\t\t\r\n");
}

TEST_F(InterchangeCommandsTest, ImportsTextAsAnUntitledSheetKeepingTheFlag)
{
    openModifiedSheet();
    // The last line has one field fewer and no line end; it is padded with an empty cell.
    writeFile("in.txt", "h,p,q\r\nr1,1,2\r\nr2,3");
    // Button 2 is the comma, which both splits the fields and names the text entry.
    options.delimiterGroup()->button(2)->click();
    // No declines saving the modified sheet before it is replaced.
    prompter.answerQuestions({Answer::No});
    chooser.answer({chosen(path("in.txt"), 2)});
    window.actions().ImportXLSData->trigger();
    EXPECT_EQ(grid(), Grid({{"h", "p", "q"}, {"r1", "1", "2"}, {"r2", "3", ""}}));
    EXPECT_EQ(window.windowTitle(), "Δίχως Όνομα - Vistrel v1.0");
    EXPECT_EQ(window.currentFileName(), QString());
    // The imported sheet is untitled but marked modified, so its data counts as unsaved.
    EXPECT_TRUE(sheet().isModified());
    EXPECT_EQ(prompter.texts(Kind::Information),
              QStringList({"Η εισαγωγή δεδομένων από το αρχείο " + path("in.txt") +
                           " έγινε με επιτυχία."}));
    const FileChooser::Request &request = chooser.requests().front();
    // Import also starts on the workbook entry, whose filter lists .xls as well as .xlsx.
    EXPECT_EQ(request.selectedEntry, 1);
    EXPECT_EQ(request.filter.text(), "Αρχείο Excel XP/2003/2007 (*.xls; *.xlsx)|*.xls; *.xlsx|"
                                     "Κείμενο (Οριοθετημένο με κόμμα) (*.txt; *.csv)|*.txt; *.csv");
}

// Save after an import, by Ctrl+S or by Ναι to the question, asks for a name:
// the sheet file that was open before keeps its own data.
TEST_F(InterchangeCommandsTest, SaveAfterAnImportAsksForANameAndKeepsTheEarlierFile)
{
    writeFile("in.txt", "h\tv\tC\r\no\t1\t1\r\n");
    // The import hook ignores the path and returns a fixed sheet, so the .xlsx case needs no real
    // workbook file; the export member is left empty.
    interchange.setWorkbookInterchange(
        {[](const QString &) {
             return std::optional<Sheet>(sheetOf({{"Γ / Σ", "v", "C"}, {"o", "1", "1"}}));
         },
         {}});
    const FileChooser::Choice imports[] = {chosen(path("in.txt"), 2), chosen(path("w.xlsx"), 1)};
    // One import through text and one through the workbook hook, each after a.vtl has been opened
    // and modified.
    for (const FileChooser::Choice &imported : imports) {
        SCOPED_TRACE(imported.path.toStdString());
        openModifiedSheet();
        const QByteArray earlier = readFile("a.vtl");
        prompter.answerQuestions({Answer::No});
        chooser.answer({imported});
        window.actions().ImportXLSData->trigger();
        EXPECT_EQ(window.windowTitle(), "Δίχως Όνομα - Vistrel v1.0");
        EXPECT_EQ(grid()[1], QStringList({"o", "1", "1"}));

        const qsizetype asked = chooser.requests().size();
        // Save straight after the import must ask for a name with the native sheet filter rather
        // than write into a.vtl.
        window.actions().FileSave1->trigger();
        ASSERT_EQ(chooser.requests().size(), asked + 1);
        EXPECT_EQ(chooser.requests().back().purpose, FileChooser::Purpose::Save);
        EXPECT_EQ(chooser.requests().back().filter.text(), SheetFileCommands::Filter);

        // Opening another file asks about the unsaved import; Yes saves it under the queued b.vtl.
        prompter.answerQuestions({Answer::Yes});
        chooser.answer({chosen(path("b.vtl"))});
        window.actions().FileOpen->trigger();
        // a.vtl keeps its earlier bytes and b.vtl holds the imported rows.
        EXPECT_EQ(readFile("a.vtl"), earlier);
        EXPECT_EQ(gridOf(sheetfiles::openNativeSheet(path("b.vtl")))[1],
                  QStringList({"o", "1", "1"}));
        EXPECT_EQ(window.currentFileName(), path("b.vtl"));
    }
}

// A name typed with its own suffix says what the file is, whatever entry is
// chosen.
TEST_F(InterchangeCommandsTest, TheSuffixOfATypedNameDecidesBetweenTextAndWorkbook)
{
    QStringList workbookCalls;
    // The hooks record the file they were called for. The import hook returns no sheet, so a
    // workbook import shows no success message.
    interchange.setWorkbookInterchange({[&](const QString &path) {
                                            workbookCalls += "import " + QFileInfo(path).fileName();
                                            return std::optional<Sheet>();
                                        },
                                        [&](const QString &path, const Sheet &) {
                                            workbookCalls += "export " + QFileInfo(path).fileName();
                                            return true;
                                        }});
    // Known suffixes decide in any letter case. The .dat suffix is neither, so the entry decides:
    // 1 workbook, 2 text.
    const struct {
        const char *name;
        int entry;
        bool workbook;
    } cases[] = {
        {"d.csv", 1, false}, {"d.TXT", 1, false}, {"d.txt", 2, false}, {"w.xlsx", 2, true},
        {"w.XLS", 2, true},  {"d.dat", 2, false}, {"w.dat", 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.name, "h;x\r\no;1\r\n");
        workbookCalls.clear();
        prompter.forget();
        // An unmodified sheet means the import asks no question, so no answer is queued.
        window.sheetModel().setModified(false);
        chooser.answer({chosen(path(c.name), c.entry)});
        window.actions().ImportXLSData->trigger();
        EXPECT_EQ(workbookCalls,
                  c.workbook ? QStringList("import " + QString(c.name)) : QStringList());
        EXPECT_EQ(prompter.texts(Kind::Information).size(), c.workbook ? 0 : 1);

        workbookCalls.clear();
        // The file is removed first, so whether it exists afterwards shows whether the text export
        // wrote it; the workbook hook writes nothing.
        QFile::remove(path(c.name));
        chooser.answer({chosen(path(c.name), c.entry)});
        window.actions().ExportXLSData->trigger();
        EXPECT_EQ(workbookCalls,
                  c.workbook ? QStringList("export " + QString(c.name)) : QStringList());
        EXPECT_EQ(QFile::exists(path(c.name)), !c.workbook);
    }
}

TEST_F(InterchangeCommandsTest, AFailedImportLeavesEverythingAsItWas)
{
    openModifiedSheet();
    const State before = state();
    // 500001 Tabs on one line exceed the column limit; none.txt does not exist at all.
    writeFile("wide.txt", QByteArray(500001, '\t'));
    for (const char *name : {"wide.txt", "none.txt"}) {
        prompter.answerQuestions({Answer::No});
        chooser.answer({chosen(path(name), 2)});
        window.actions().ImportXLSData->trigger();
        EXPECT_EQ(state(), before);
    }
    const QString failed = "Σφάλμα κατά την εισαγωγή δεδομένων από αρχείο κειμένου.";
    // Only the limit failure adds an explanation after a blank line; the missing file gets the
    // bare message.
    EXPECT_EQ(prompter.texts(Kind::Error),
              QStringList({failed + "\n\nΤο φύλλο δεδομένων δεν μπορεί να έχει περισσότερες από "
                                    "500000 στήλες.",
                           failed}));
}

TEST_F(InterchangeCommandsTest, TheWorkbookEntryGoesThroughTheHook)
{
    openModifiedSheet();
    const State before = state();
    prompter.answerQuestions({Answer::No, Answer::No});
    // Four w.xlsx choices for the four commands that follow, all on entry 1, the workbook.
    chooser.answer({chosen(path("w.xlsx")), chosen(path("w.xlsx")), chosen(path("w.xlsx")),
                    chosen(path("w.xlsx"))});
    // Nothing plugged in: the entry does nothing.
    window.actions().ImportXLSData->trigger();
    window.actions().ExportXLSData->trigger();
    EXPECT_EQ(state(), before);

    QStringList calls;
    interchange.setWorkbookInterchange(
        {[&](const QString &path) {
             calls += "import " + path;
             return std::optional<Sheet>(sheetOf({{"Γ / Σ", "v", "C"}, {"o", "1", "1"}}));
         },
         [&](const QString &path, const Sheet &sheet) {
             // Records cell (1, 0), the first column name x, to show that the hook received the
             // current sheet.
             calls += "export " + path + " " + sheet.cell(1, 0);
             return true;
         }});
    window.actions().ExportXLSData->trigger();
    window.actions().ImportXLSData->trigger();
    EXPECT_EQ(calls, QStringList({"export " + path("w.xlsx") + " x", "import " + path("w.xlsx")}));
    EXPECT_EQ(grid(), Grid({{"Γ / Σ", "v", "C"}, {"o", "1", "1"}}));
    // A workbook import leaves the sheet modified and untitled, as a text import does.
    EXPECT_TRUE(sheet().isModified());
    EXPECT_EQ(window.currentFileName(), QString());
    EXPECT_EQ(window.windowTitle(), "Δίχως Όνομα - Vistrel v1.0");
}

// Through the real file dialog: the text entry lists .csv files too, and a .csv
// name typed while the workbook entry is chosen is read as text.
TEST_F(InterchangeCommandsTest, TheFileDialogShowsCsvFilesAndReadsATypedCsvNameAsText)
{
    writeFile("d.csv", "h\tx\tC\r\no\t1\t1\r\n");
    DialogFileChooser dialogs;
    InterchangeCommands throughDialogs(window, options, dialogs);
    QStringList entries;
    // Queued before the blocking import call, this runs inside the dialog. It records the entries,
    // checks that the workbook entry is preselected, and types a .csv path while that entry stays
    // selected.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        entries = dialog->nameFilters();
        EXPECT_EQ(dialog->selectedNameFilter(), entries.value(0));
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path("d.csv"));
        static_cast<QDialog *>(dialog)->accept();
    });
    // Whatever happens above, no dialog is left waiting; the guard goes with the
    // test.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget *open = QApplication::activeModalWidget())
            open->close();
    });
    guard.start(20000);
    throughDialogs.ImportXLSDataExecute();
    // The dialog shows the patterns joined by spaces, as dialogText gives them.
    EXPECT_EQ(entries, QStringList({"Αρχείο Excel XP/2003/2007 (*.xls *.xlsx)",
                                    "Κείμενο (Οριοθετημένο με Tab) (*.txt *.csv)"}));
    // Read as Tab-delimited text although the workbook entry was selected: the .csv suffix chose
    // text, and the default delimiter split it.
    EXPECT_EQ(grid(), Grid({{"h", "x", "C"}, {"o", "1", "1"}}));
    EXPECT_EQ(window.windowTitle(), "Δίχως Όνομα - Vistrel v1.0");
}

TEST_F(InterchangeCommandsTest, OptionsStartWithCommaAndTabAndApplyAtOnce)
{
    // Decimal button 1 and delimiter index 0 are the defaults, comma and Tab.
    EXPECT_EQ(options.decimalGroup()->checkedId(), 1);
    EXPECT_EQ(options.delimiterIndex(), 0);
    EXPECT_EQ(options.delimiter(), u'\t');
    // Clicking applies the choice at once: button 0 sets the global decimal separator to a point.
    options.decimalGroup()->button(0)->click();
    EXPECT_EQ(numbertext::decimalSeparator(), u'.');

    // Showing the dialog applies its choice too, and a new sheet does.
    numbertext::setDecimalSeparator(u',');
    // Runs while the options dialog is shown; the point is already applied before OK is clicked.
    QTimer::singleShot(0, &options, [this] {
        EXPECT_EQ(numbertext::decimalSeparator(), u'.');
        options.okButton()->click();
    });
    window.actions().Options->trigger();
    numbertext::setDecimalSeparator(u',');
    // A new sheet applies the dialog's choice again, overriding the comma set just before.
    emit window.newSheetMade();
    EXPECT_EQ(numbertext::decimalSeparator(), u'.');
    // The global separator is set back to comma for the code that runs after.
    numbertext::setDecimalSeparator(u',');

    // The help button asks for the manual's section; the commands show nothing of their own.
    QSignalSpy help(&options, &TOptionsFrm::helpRequested);
    options.helpButton()->click();
    EXPECT_EQ(help.count(), 1);
    EXPECT_TRUE(prompter.shown().isEmpty());

    // Button ids 0 to 3 map to these delimiters in this order.
    const QChar delimiters[] = {u'\t', u';', u',', u' '};
    for (int index = 0; index < 4; ++index) {
        options.delimiterGroup()->button(index)->click();
        EXPECT_EQ(options.delimiter(), delimiters[index]);
    }
}

} // namespace
