// --convert: every format there and back, the worksheet chosen, and the outputs that a format
// cannot hold refused without touching the file already there.
#include "CliTestFiles.h"
#include "cli/CommandFailure.h"
#include "cli/SheetFileIO.h"

#include "common/NumberText.h"
#include "files/InterchangeCommands.h"
#include "files/SheetFileCommands.h"
#include "files/SheetFiles.h"
#include "files/workbook/WorkbookFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace cli::testing
{
namespace
{

// Greek names, blanks at the ends, an empty cell, a long number: what must survive.
Sheet mixedSheet()
{
    // Sheet(3, 3) holds three objects and three columns; row 0 carries the column names and column
    // 0 the object names, with the corner label at column 0, row 0.
    Sheet sheet(3, 3);
    const QStringList rows[] = {{Sheet::CornerLabel, "Ύψος", " βάρος ", "C"},
                                {"α", "1.5", "-2.25", "1"},
                                {"b c", "0.1234567890123", "", "1"},
                                {"γ", "1e-05", "42", "2"}};
    // setCell takes the column first, then the row, so rows[r][c] lands at column c of row r.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            sheet.setCell(c, r, rows[r][c]);
    return sheet;
}

// The same without blanks inside the texts, for a text delimited by spaces.
Sheet blanklessSheet()
{
    // Only the two texts with inner blanks change: the padded column name in column 2 and the
    // object name in row 2.
    Sheet sheet = mixedSheet();
    sheet.setCell(2, 0, QStringLiteral("βάρος"));
    sheet.setCell(0, 2, QStringLiteral("b_c"));
    return sheet;
}

void expectSameCells(const Sheet &expected, const Sheet &actual, bool numbersAsValues = false)
{
    ASSERT_EQ(actual.objectCount(), expected.objectCount());
    ASSERT_EQ(actual.columnCount(), expected.columnCount());
    // Row 0 starts at column 1, so the corner cell is never compared; a space-delimited output can
    // change it, as the corner test shows.
    for (int r = 0; r <= expected.objectCount(); ++r)
        for (int c = r == 0 ? 1 : 0; c <= expected.columnCount(); ++c) {
            const QString want = expected.cell(c, r);
            const QString got = actual.cell(c, r);
            // The expected text is read with a point as its separator. When numbersAsValues is
            // set, data cells that parse are compared as numbers, so a workbook may give back
            // 1e-05 in another spelling and still pass.
            const auto number = numbertext::parseNumber(want, u'.');
            if (numbersAsValues && number && r > 0 && c > 0)
                EXPECT_EQ(numbertext::parseNumber(got, u'.'), number) << got.toStdString();
            else
                EXPECT_EQ(got, want) << "column " << c << ", row " << r;
        }
}

// One round trip: the sheet, the intermediate file whose extension picks the format, extra options
// used in both directions, and whether numbers compare by value.
struct RoundTrip {
    Sheet sheet;
    QString file;
    QStringList options;
    bool numbersAsValues;
};

TEST(CliConversion, EveryFormatThereAndBack)
{
    const RoundTrip trips[] = {
        {mixedSheet(), "sheet.vtl", {}, false},
        {mixedSheet(), "sheet.txt", {}, false},
        {mixedSheet(), "sheet.TXT", {"--out-delimiter", ";", "--delimiter", ";"}, false},
        {mixedSheet(), "sheet.csv", {"--out-delimiter", ",", "--delimiter", ","}, false},
        {blanklessSheet(),
         "sheet.csv",
         {"--out-delimiter", "space", "--delimiter", "space"},
         false},
        // A workbook keeps numbers as numbers, read back in the general conversion.
        {mixedSheet(), "sheet.xlsx", {}, true},
    };
    for (const RoundTrip &trip : trips) {
        SCOPED_TRACE(trip.file.toStdString() + " " + trip.options.join(' ').toStdString());
        // A fresh scratch folder per trip, so the count of files at the end sees only this trip's
        // files.
        const Scratch scratch;
        sheetfiles::saveNativeSheet(scratch.path("in.vtl"), trip.sheet);
        // --decimal . goes in both directions, so numbers are written and read with the same
        // separator whatever the locale.
        const QStringList options = trip.options + QStringList{"--decimal", "."};
        // in.vtl is converted to the trip's file, then that file back to back.vtl, which is
        // compared with the starting sheet.
        ASSERT_EQ(call(QStringList{"--convert", scratch.path("in.vtl"), scratch.path(trip.file)} +
                       options)
                      .code,
                  ExitCode::Success);
        const CommandResult back = call(
            QStringList{"--convert", scratch.path(trip.file), scratch.path("back.vtl")} + options);
        ASSERT_EQ(back.code, ExitCode::Success) << back.error.toStdString();
        expectSameCells(trip.sheet, sheetfiles::openNativeSheet(scratch.path("back.vtl")),
                        trip.numbersAsValues);
        // Three files means in.vtl, the intermediate file and back.vtl; files() includes hidden
        // ones, so a temporary file left behind would make four.
        EXPECT_EQ(scratch.files().size(), 3) << scratch.files().join(' ').toStdString();
    }
}

TEST(CliConversion, TheCornerLabelAloneLosesItsBlanksInASpaceDelimitedText)
{
    const Scratch scratch;
    sheetfiles::saveNativeSheet(scratch.path("in.vtl"), blanklessSheet());
    // The space-delimited header must start with the corner label written without its own blanks
    // and followed by one space; the tab-delimited output in the permissions test keeps them.
    ASSERT_EQ(call({"--convert", scratch.path("in.vtl"), scratch.path("out.txt"), "--out-delimiter",
                    "space"})
                  .code,
              ExitCode::Success);
    EXPECT_TRUE(readBytes(scratch.path("out.txt"))
                    .startsWith("\xEF\xBB\xBF" + QStringLiteral("Γ/Σ ").toUtf8()))
        << "the corner, in UTF-8, then the names";
}

TEST(CliConversion, ReadsTheChosenWorksheetOfAWorkbook)
{
    const Scratch scratch;
    // The workbook is built with the workbook-writing library directly: a first worksheet named
    // Notes holding one text cell, and a second named Data holding a table of one object.
    const QByteArray path = QFile::encodeName(scratch.path("book.xlsx"));
    lxw_workbook *book = workbook_new(path.constData());
    worksheet_write_string(workbook_add_worksheet(book, "Notes"), 0, 0, "nothing here", nullptr);
    lxw_worksheet *data = workbook_add_worksheet(book, "Data");
    // The empty first header cell is the corner; v is the variable and C the last column.
    const char *header[] = {"", "v", "C"};
    for (int c = 0; c < 3; ++c)
        worksheet_write_string(data, 0, static_cast<lxw_col_t>(c), header[c], nullptr);
    worksheet_write_string(data, 1, 0, "o", nullptr);
    worksheet_write_number(data, 1, 1, 2.5, nullptr);
    worksheet_write_number(data, 1, 2, 1, nullptr);
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    // Names are matched whatever their case (data finds Data), and indexes count from 1: index 2
    // is the second worksheet.
    for (const QStringList &choice :
         {QStringList{"--sheet-name", "data"}, QStringList{"--sheet-index", "2"}}) {
        const CommandResult result = call(QStringList{"--convert", scratch.path("book.xlsx"),
                                                      scratch.path("out.vtl"), "--decimal", ","} +
                                          choice);
        ASSERT_EQ(result.code, ExitCode::Success) << result.error.toStdString();
        const Sheet sheet = sheetfiles::openNativeSheet(scratch.path("out.vtl"));
        // The workbook's number 2.5 is written with the comma asked for by --decimal.
        EXPECT_EQ(sheet.cell(1, 1), "2,5") << "numbers written with the separator asked for";
        EXPECT_EQ(sheet.objectName(1), "o");
    }

    // A missing name lists the worksheets in their order, and an index past the end gives the
    // count; both are usage errors, not file errors.
    const std::pair<QStringList, QString> missing[] = {
        {{"--sheet-name", "Summary"}, "no worksheet named 'Summary'; it has: Notes, Data"},
        {{"--sheet-index", "3"}, "the workbook has 2 worksheet(s)"}};
    for (const auto &[choice, reason] : missing) {
        const CommandResult result = call(
            QStringList{"--convert", scratch.path("book.xlsx"), scratch.path("out2.vtl")} + choice);
        EXPECT_EQ(result.code, ExitCode::WrongUsage);
        EXPECT_TRUE(result.error.contains(reason)) << result.error.toStdString();
    }
    // The first worksheet holds no table: a single cell is no sheet.
    EXPECT_EQ(call({"--convert", scratch.path("book.xlsx"), scratch.path("out3.vtl")}).code,
              ExitCode::FileFailed);
}

TEST(CliConversion, ReadsAnXlsWorkbook)
{
    const Scratch scratch;
    // XLS_FIXTURE is a path supplied by the build, read straight from its place without copying.
    const CommandResult result =
        call({"--convert", XLS_FIXTURE, scratch.path("out.vtl"), "--decimal", "."});
    ASSERT_EQ(result.code, ExitCode::Success) << result.error.toStdString();
    const Sheet sheet = sheetfiles::openNativeSheet(scratch.path("out.vtl"));
    // The Greek column and object names come through the old workbook format unchanged.
    EXPECT_EQ(sheet.columnName(1), "Ύψος");
    EXPECT_EQ(sheet.objectName(1), "α");
    EXPECT_EQ(sheet.cell(1, 1), "2.5");
}

// The file already at the output, which a failed conversion must leave alone.
const QByteArray Earlier = "earlier content\r\n";

// One refusal case: the cell text, the output name whose extension picks the writer, the delimiter
// handed to writeSheet, the matching command-line options, and a part of the expected message.
struct Unwritable {
    QString cell;
    QString output;
    QChar delimiter;
    QStringList options;
    QString reason;
};

// The message names the cell by its row and column. Line breaks come from no reader any more, so
// those cells are handed to the writer itself; the others come in from a workbook.
TEST(CliConversion, OutputsThatCannotHoldACellAreRefused)
{
    // The start of every expected message; %1 is the cell text, in which each line break is shown
    // as one space.
    const QString place =
        QStringLiteral("Το κελί στη γραμμή 1 («%1») και στη στήλη των ονομάτων των γραμμών "
                       "περιέχει ");
    const QString vtlLineBreak =
        QStringLiteral("αλλαγή γραμμής, που δεν γράφεται σε αρχείο Vistrel.");
    // A cell holding the output's own delimiter, a tab, or a line break cannot be written; the
    // native file refuses line breaks with its own ending.
    const Unwritable cases[] = {
        {"a;b", "out.txt", u';', {"--out-delimiter", ";"}, place.arg("a;b") + "τον οριοθέτη «;»"},
        {"a b", "out.csv", u' ', {"--out-delimiter", "space"}, place.arg("a b") + "διάστημα"},
        {"a\tb", "out.txt", u'\t', {}, place.arg("a\tb") + "τον χαρακτήρα Tab"},
        {"two\nlines", "out.txt", u'\t', {}, place.arg("two lines") + "αλλαγή γραμμής"},
        {"two\rlines", "out.csv", u',', {}, place.arg("two lines") + "αλλαγή γραμμής"},
        {"two\r\nlines", "out.vtl", u'\t', {}, place.arg("two lines") + vtlLineBreak},
    };
    for (const Unwritable &unwritable : cases) {
        SCOPED_TRACE(unwritable.cell.toStdString());
        const Scratch scratch;
        Sheet sheet = blanklessSheet();
        // The bad text goes into the object name of row 1, the place the message names.
        sheet.setCell(0, 1, unwritable.cell);
        const QString output = scratch.path(unwritable.output);
        // The output exists before each attempt, so a refusal can be shown to leave it byte for
        // byte.
        writeBytes(output, Earlier);
        try {
            // writeSheet is called directly because no reader yields line breaks; the kind comes
            // from the output's extension.
            writeSheet(output, *sheetFileKindFor(output), sheet, u'.', unwritable.delimiter);
            ADD_FAILURE() << "written";
        } catch (const CommandFailure &failure) {
            EXPECT_EQ(failure.code(), ExitCode::FileFailed);
            EXPECT_TRUE(failure.message().contains(unwritable.reason))
                << failure.message().toStdString();
        }
        EXPECT_EQ(readBytes(output), Earlier);

        // Line-break cases stop here: from a workbook they arrive as spaces, as the next test
        // shows, so the command would succeed.
        if (unwritable.cell.contains(u'\n') || unwritable.cell.contains(u'\r'))
            continue;
        // A workbook holds the cell, so it brings it in.
        workbookfiles::exportWorkbook(scratch.path("in.xlsx"), sheet, u'.');
        const CommandResult result =
            call(QStringList{"--convert", scratch.path("in.xlsx"), output} + unwritable.options);
        EXPECT_EQ(result.code, ExitCode::FileFailed);
        EXPECT_TRUE(result.error.contains(unwritable.reason)) << result.error.toStdString();
        EXPECT_EQ(readBytes(output), Earlier);
        // Only the workbook and the untouched output remain, so the failed write left no temporary
        // file.
        EXPECT_EQ(scratch.files(), QStringList({"in.xlsx", unwritable.output}));
    }
}

// A line break inside a workbook cell arrives as a space, so every output can hold the cell.
TEST(CliConversion, LineBreaksInWorkbookCellsArriveAsSpaces)
{
    // Each form of line break goes to a different writer: tab-delimited text, comma-delimited text
    // and the native file.
    const std::pair<QString, QString> cases[] = {
        {"two\nlines", "out.txt"}, {"two\rlines", "out.csv"}, {"two\r\nlines", "out.vtl"}};
    for (const auto &[cell, output] : cases) {
        SCOPED_TRACE(cell.toStdString());
        const Scratch scratch;
        Sheet sheet = mixedSheet();
        sheet.setCell(0, 1, cell);
        workbookfiles::exportWorkbook(scratch.path("in.xlsx"), sheet, u'.');
        const CommandResult result =
            call({"--convert", scratch.path("in.xlsx"), scratch.path(output)});
        ASSERT_EQ(result.code, ExitCode::Success) << result.error.toStdString();
        // The output is read back into back.vtl with default options.
        ASSERT_EQ(call({"--convert", scratch.path(output), scratch.path("back.vtl")}).code,
                  ExitCode::Success);
        // The expected object name is the break replaced by one space; the other cells compare as
        // numbers because they passed through a workbook.
        sheet.setCell(0, 1, QStringLiteral("two lines"));
        expectSameCells(sheet, sheetfiles::openNativeSheet(scratch.path("back.vtl")), true);
    }
}

TEST(CliConversion, FilesThatCannotBeReadOrWritten)
{
    const Scratch scratch;
    sheetfiles::saveNativeSheet(scratch.path("in.vtl"), mixedSheet());
    // A one-line native file that opening refuses, a workbook holding plain text, and a folder
    // named folder.txt standing where an output goes.
    writeBytes(scratch.path("broken.vtl"), "many\r\n");
    writeBytes(scratch.path("broken.xlsx"), "not a workbook");
    ASSERT_TRUE(QDir(scratch.path(".")).mkdir("folder.txt"));
    // The messages come from shared constants for opening and importing, or name the bad path;
    // missing.csv fails on the import path because .csv is read as delimited text.
    const std::pair<QStringList, QString> cases[] = {
        {{scratch.path("missing.vtl"), scratch.path("out.txt")}, SheetFileCommands::OpenFailed},
        {{scratch.path("broken.vtl"), scratch.path("out.txt")}, SheetFileCommands::OpenFailed},
        {{scratch.path("missing.csv"), scratch.path("out.vtl")}, InterchangeCommands::ImportFailed},
        {{scratch.path("broken.xlsx"), scratch.path("out.vtl")}, "not an Excel workbook"},
        {{scratch.path("in.vtl"), scratch.path("no folder/out.txt")}, "no folder/out.txt"},
        {{scratch.path("in.vtl"), scratch.path("folder.txt")}, "it is a folder"},
    };
    for (const auto &[files, reason] : cases) {
        const CommandResult result = call(QStringList{"--convert"} + files);
        EXPECT_EQ(result.code, ExitCode::FileFailed);
        EXPECT_TRUE(result.error.contains(reason)) << result.error.toStdString();
    }
    // No failing case created an output or left a temporary file; only the three prepared files
    // remain.
    EXPECT_EQ(scratch.files(), QStringList({"broken.vtl", "broken.xlsx", "in.vtl"}));
}

TEST(CliConversion, ReplacesTheOutputKeepingItsPermissions)
{
    const Scratch scratch;
    sheetfiles::saveNativeSheet(scratch.path("in.vtl"), mixedSheet());
    writeBytes(scratch.path("out.txt"), Earlier);
    // Owner read and write plus group read; the check below compares only the bits kept by its
    // mask.
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QFile::setPermissions(scratch.path("out.txt"), permissions);
    ASSERT_EQ(call({"--convert", scratch.path("in.vtl"), scratch.path("out.txt")}).code,
              ExitCode::Success);
    // The earlier content was replaced by the sheet, whose tab-delimited header starts with the
    // corner label.
    EXPECT_TRUE(readBytes(scratch.path("out.txt"))
                    .startsWith("\xEF\xBB\xBF" + QStringLiteral("Γ / Σ\t").toUtf8()));
    const QFile::Permissions ownerGroupOther(QFlag(0x7077));
    EXPECT_EQ(QFile::permissions(scratch.path("out.txt")) & ownerGroupOther, permissions);

    // A sheet converted onto itself is read whole before it is replaced.
    ASSERT_EQ(call({"--convert", scratch.path("out.txt"), scratch.path("out.txt"),
                    "--out-delimiter", ";"})
                  .code,
              ExitCode::Success);
    // Converting out.txt onto itself with ; gives back the same cells only if the input was read
    // whole before the output was replaced.
    expectSameCells(mixedSheet(), sheetfiles::importDelimitedText(scratch.path("out.txt"), u';'));
}

} // namespace
} // namespace cli::testing
