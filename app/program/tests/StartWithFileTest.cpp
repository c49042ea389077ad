// The program started with a sheet file: the real windows and file commands, keys and all.
#include "FileCommands.h"
#include "Forms.h"
#include "ScriptedPrompter.h"
#include "analysis/AnalysisCommands.h"
#include "analysis/ResultWindows.h"
#include "analysis/TKestAFCfrm.h"
#include "common/NumberText.h"
#include "files/SheetFileCommands.h"
#include "files/TOptionsFrm.h"
#include "files/tests/SheetGrid.h"
#include "sheet/SheetModel.h"
#include "window/TAboutBox.h"
#include "window/TMainForm.h"
#include "window/TpreMainFrm.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using Kind = ScriptedPrompter::Kind;

// Writes the bytes exactly as given, so the CRLF line ends reach the sheet reader untouched.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Counts fills and shows nothing, so an analysis can complete without any modal window opening.
class CountingResults : public analysis::ResultWindows
{
  public:
    void fill(const AnalysisState &) override { ++filled; }
    void show(const AnalysisState &, QWidget *) override {}
    int filled = 0;
};

TEST(StartWithFile, OpensTheFileAndCtrlSSavesOnlyAChangedSheetBackToIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("start.vtl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written in the CRLF layout that the grid check below reads back: the counts, then the names,
    // then the values with a decimal comma.
    file.write("1\r\n2\r\nx\r\nC\r\na\r\n1,5\r\n1\r\n");
    file.close();

    ScriptedPrompter prompter;
    Forms forms(prompter, {QStringLiteral("vistrel"), path});
    FileCommands commands(forms);
    TMainForm &window = forms.MainForm();
    window.show();
    QApplication::setActiveWindow(&window);
    // Opening the file named on the command line happens after the window is shown, so the test
    // waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.currentFileName() == path; }));
    EXPECT_FALSE(forms.preMainFrm().isVisible());
    EXPECT_EQ(window.windowTitle(), path + " - Vistrel v1.0");
    EXPECT_EQ(gridOf(window.sheetModel().sheet()), Grid({{"Γ / Σ", "x", "C"}, {"a", "1,5", "1"}}));

    // Unmodified: no dialog, no message, no write.
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    // An unmodified sheet must leave the prompter untouched and open no modal dialog.
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Pasting changes one cell and so marks the sheet modified, which lets the next Ctrl+S write
    // it.
    window.sheetModel().paste(1, 1, QStringLiteral("2,5"));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(prompter.texts(Kind::Information),
              QStringList({"Το αρχείο " + path + " αποθηκεύτηκε με επιτυχία."}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Only the pasted cell differs from the original bytes, and the value is written back with a
    // comma.
    EXPECT_EQ(file.readAll(), "1\r\n2\r\nx\r\nC\r\na\r\n2,5\r\n1\r\n");
}

// The first sheet comes from the command line, so no new sheet applies the options: the separator
// the options dialog shows must be in effect all the same, whatever the locale's.
TEST(StartWithFile, TheSeparatorTheOptionsShowIsTheOneInEffect)
{
    // The separator is process-wide. It is saved here and restored at the end, and set to a point
    // so the file's commas disagree with it.
    const QChar locale = numbertext::decimalSeparator();
    numbertext::setDecimalSeparator(u'.');
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("commas.vtl"));
    writeFile(path, "4\r\n3\r\nx\r\ny\r\nC\r\na\r\nb\r\na\r\nb\r\n"
                    "1,6\r\n2\r\n1\r\n3,5\r\n0,5\r\n1\r\n"
                    "1,9\r\n2,2\r\n2\r\n3,1\r\n0,4\r\n2\r\n");

    ScriptedPrompter prompter;
    Forms forms(prompter, {QStringLiteral("vistrel"), path});
    FileCommands commands(forms);
    CountingResults results;
    analysis::AnalysisCommands analysis(forms.MainForm(), forms.KestAFCfrm(), results);
    TMainForm &window = forms.MainForm();
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.currentFileName() == path; }));

    // Both the dialog's group and the separator in effect are checked, so the option shown and the
    // one used cannot drift apart.
    EXPECT_EQ(forms.OptionsFrm().decimalGroup()->checkedId(), 1);
    EXPECT_EQ(numbertext::decimalSeparator(), forms.OptionsFrm().decimalSeparator());
    forms.KestAFCfrm().show();
    // Clicking the dialog's button runs the analysis. A wrong separator would surface as an error
    // prompt instead of a single fill.
    QTest::mouseClick(forms.KestAFCfrm().Button1, Qt::LeftButton);
    EXPECT_TRUE(prompter.texts(Kind::Error).isEmpty())
        << prompter.texts(Kind::Error).join("\n").toStdString();
    EXPECT_EQ(results.filled, 1);
    forms.KestAFCfrm().hide();
    numbertext::setDecimalSeparator(locale);
}

// A file named on the command line that cannot be read leaves the default sheet in the window,
// and the analysis is there for it as for any sheet.
TEST(StartWithFile, AFileThatCannotBeReadLeavesTheAnalysisAvailable)
{
    QTemporaryDir folder;
    ScriptedPrompter prompter;
    // The name points into an empty temporary folder, so the file is certain not to exist.
    Forms forms(prompter, {QStringLiteral("vistrel"), folder.filePath(QStringLiteral("none.vtl"))});
    FileCommands commands(forms);
    TMainForm &window = forms.MainForm();
    window.show();
    QApplication::setActiveWindow(&window);
    // The failure is reported after the window is up, so the test waits for the first prompt.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter.shown().isEmpty(); }));
    EXPECT_EQ(prompter.texts(Kind::Error), QStringList{SheetFileCommands::OpenFailed});
    // The analysis action stays enabled for the default sheet, which is also left in the grid
    // untouched.
    EXPECT_TRUE(window.actions().AFC->isEnabled());
    EXPECT_EQ(gridOf(window.sheetModel().sheet()), gridOf(Sheet()));
    EXPECT_EQ(window.windowTitle(), "Δίχως Όνομα - Vistrel v1.0");
}

} // namespace
