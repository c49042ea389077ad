// The workbook entry of the import and export commands: messages, clipboard, the sheet given
// back.
#include "WorkbookCommands.h"
#include "ScriptedPrompter.h"
#include "WorkbookFixtures.h"
#include "common/NumberText.h"
#include "files/DelimitedTextFormat.h"
#include "files/InterchangeCommands.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

using Kind = ScriptedPrompter::Kind;

// Each test gets a fresh window, scripted prompter and temporary folder, and SetUp makes the
// decimal separator a comma before the test body runs.
class WorkbookCommands : public testing::Test
{
  protected:
    // The separator is set through a free function, so a test that changes it, as the first one
    // does, would carry the change into the next test without this reset.
    void SetUp() override { numbertext::setDecimalSeparator(u','); }

    // The chooser ignores the offered worksheet names and returns `answer`: 0 picks the first
    // worksheet, std::nullopt acts as a cancelled chooser.
    WorkbookInterchange hook(std::optional<int> answer = 0)
    {
        return workbookcommands::interchange(window_, prompter_,
                                             [answer](const QStringList &) { return answer; });
    }

    QString path(const char *name = "data.xlsx") const { return folder_.filePath(name); }

    // Each call overwrites the archive at the default path, which lets the loop in the failure
    // test reuse one file for every case.
    void writeSheet(const QByteArray &sheetData) const
    {
        fixtures::writeArchive(path(), fixtures::workbookParts(sheetData));
    }

    QWidget window_;
    ScriptedPrompter prompter_;
    QTemporaryDir folder_;
};

// B1 holds the header "x", A2 the object name "a" and B2 the number 2.5, with A1 left empty: one
// object and one data column, so cell(1, 1) is B2.
const QByteArray TwoByTwo = R"(<sheetData><row r="1"><c r="B1" t="inlineStr"><is><t>x</t></is>)"
                            R"(</c></row><row r="2"><c r="A2" t="inlineStr"><is><t>a</t></is></c>)"
                            R"(<c r="B2"><v>2.5</v></c></row></sheetData>)";

TEST_F(WorkbookCommands, ImportGivesTheSheetAndSaysSo)
{
    writeSheet(TwoByTwo);
    const std::optional<Sheet> sheet = hook().importWorkbook(path());
    ASSERT_TRUE(sheet);
    // The stored 2.5 is shown with the comma set in SetUp.
    EXPECT_EQ(sheet->cell(1, 1), "2,5");
    EXPECT_EQ(prompter_.texts(Kind::Information),
              QStringList{InterchangeCommands::importedMessage(path())});
    EXPECT_TRUE(prompter_.texts(Kind::Error).isEmpty());

    // Importing again after the separator changes gives "2.5", so the number is turned into text
    // at import time.
    numbertext::setDecimalSeparator(u'.');
    EXPECT_EQ(hook().importWorkbook(path())->cell(1, 1), "2.5");
}

TEST_F(WorkbookCommands, ImportFailuresShowTheErrorAndGiveNothing)
{
    // The cases are a worksheet of one row (no objects), one of one column (no data columns), and
    // sheet data that is not well-formed XML.
    const QList<QByteArray> failing{
        R"(<sheetData><row r="1"><c r="A1"><v>1</v></c><c r="B1"><v>2</v></c></row></sheetData>)",
        R"(<sheetData><row r="1"><c r="A1"><v>1</v></c></row><row r="2"><c r="A2"><v>2</v></c>)"
        R"(</row></sheetData>)",
        "<sheetData><row>",
    };
    for (const QByteArray &sheetData : failing) {
        writeSheet(sheetData);
        // Clears the messages of the previous case so that each case is checked on its own.
        prompter_.forget();
        EXPECT_FALSE(hook().importWorkbook(path()));
        EXPECT_EQ(prompter_.texts(Kind::Error), QStringList{workbookcommands::ImportFailed});
        EXPECT_TRUE(prompter_.texts(Kind::Information).isEmpty());
    }
}

TEST_F(WorkbookCommands, CancellingTheChooserSaysNothing)
{
    writeSheet(TwoByTwo);
    EXPECT_FALSE(hook(std::nullopt).importWorkbook(path()));
    // A cancelled chooser produces neither an error nor an information message.
    EXPECT_TRUE(prompter_.shown().isEmpty());
}

TEST_F(WorkbookCommands, ExportWritesTheWorkbookAndLeavesTheTabbedGridOnTheClipboard)
{
    Sheet sheet;
    sheet.setCell(1, 1, "1,50");
    // The expected clipboard text is built from the same sheet before the export runs.
    const QString tabbed = delimitedtext::text(sheet, u'\t');

    EXPECT_TRUE(hook().exportWorkbook(path(), sheet));
    EXPECT_EQ(prompter_.texts(Kind::Information),
              QStringList{workbookcommands::exportedMessage(path())});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), tabbed);
    // "1,50" comes back as "1,5", so the workbook holds it as a number rather than as text.
    EXPECT_EQ(hook().importWorkbook(path())->cell(1, 1), "1,5");

    // With the clipboard cleared first, the check after the failed export shows that the failed
    // export itself put the tab-separated grid back.
    QGuiApplication::clipboard()->clear();
    prompter_.forget();
    // The folder "missing" does not exist, so the file cannot be created.
    const QString unwritable = folder_.filePath("missing/data.xlsx");
    EXPECT_FALSE(hook().exportWorkbook(unwritable, sheet));
    EXPECT_EQ(prompter_.texts(Kind::Error), QStringList{workbookcommands::ExportFailed});
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), tabbed);
}

} // namespace
