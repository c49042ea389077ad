/*
 * Exercises sheetfiles' four calls directly: save and open of native sheet files, and export and
 * import of delimited text. Each test works in its own temporary folder. Round trips are compared
 * as whole grids through gridOf, and byte checks pin down the encodings written. Failure tests
 * check that an ExplainedError or SheetFileError is thrown, that the earlier file keeps its bytes,
 * and that no extra file is left in the folder.
 */
#include "SheetFiles.h"
#include "FailingDisks.h"
#include "FileBytes.h"
#include "GeneratedTexts.h"
#include "NativeSheetFormat.h"
#include "SheetFileError.h"
#include "SheetGrid.h"
#include "common/ExplainedError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace
{

class SheetFilesTest : public ::testing::Test
{
  protected:
    // Every name resolves inside the temporary folder, so tests never touch files outside it.
    QString path(const QString &name) const { return folder.filePath(name); }

    QByteArray bytesOf(const QString &name) const { return readBytes(path(name)); }

    void writeBytes(const QString &name, const QByteArray &bytes) const
    {
        ::writeBytes(path(name), bytes);
    }

    // Made fresh for each test and deleted with its contents when the fixture goes.
    QTemporaryDir folder;
};

TEST_F(SheetFilesTest, SavesAndOpensEverySheetUnchanged)
{
    // awkwardGrid holds characters outside the Greek code page, so the file starts with the UTF-8
    // byte order mark. Its 4 rows and 5 columns, less the header row and name column, give the
    // counts 3 and 4.
    const Sheet sheet = sheetOf(awkwardGrid());
    sheetfiles::saveNativeSheet(path("a.vtl"), sheet);
    EXPECT_TRUE(bytesOf("a.vtl").startsWith("\xEF\xBB\xBF"
                                            "3\r\n4\r\n"));
    EXPECT_EQ(gridOf(sheetfiles::openNativeSheet(path("a.vtl"))), awkwardGrid());

    sheetfiles::exportDelimitedText(path("a.txt"), sheet, u';');
    EXPECT_EQ(gridOf(sheetfiles::importDelimitedText(path("a.txt"), u';')), awkwardGrid());
    // Only the two targets exist afterwards, so no temporary file from either write was left
    // behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"a.txt", "a.vtl"}));
}

// The sheet file keeps the Greek code page where it reads back the same; exported text is UTF-8
// with a byte order mark, which spreadsheet programs everywhere read as such.
TEST_F(SheetFilesTest, WritesSheetFilesInTheGreekCodePageAndTextInUtf8)
{
    sheetfiles::saveNativeSheet(path("g.vtl"), Sheet());
    // Even an empty default sheet writes its counts, names and empty cells, with no byte order
    // mark in front.
    EXPECT_EQ(bytesOf("g.vtl"), QByteArray("1\r\n2\r\n1\r\nC\r\n1\r\n\r\n\r\n"));
    Sheet greek;
    greek.setCell(1, 1, QStringLiteral("ύψος"));
    sheetfiles::saveNativeSheet(path("g.vtl"), greek);
    EXPECT_EQ(bytesOf("g.vtl"), QByteArray("1\r\n2\r\n1\r\nC\r\n1\r\n\xFD\xF8\xEF\xF2\r\n\r\n"));
    sheetfiles::exportDelimitedText(path("g.txt"), greek, u'\t');
    EXPECT_EQ(bytesOf("g.txt"),
              "\xEF\xBB\xBF" + QStringLiteral("Γ / Σ\t1\tC\r\n1\tύψος\t\r\n").toUtf8());
    // Text made on Windows still reads.
    writeBytes("w.txt", "\xC3 / \xD3\t1\tC\r\n1\t\xFD\xF8\xEF\xF2\t\r\n");
    EXPECT_EQ(gridOf(sheetfiles::importDelimitedText(path("w.txt"), u'\t')), gridOf(greek));
}

// Sheets of generated names and cells keep every character: saved and opened again as a sheet
// file or as text, and a sheet file made on Windows opened, saved and opened again.
TEST_F(SheetFilesTest, GeneratedSheetsReadBackAsSaved)
{
    // The fixed seed makes all 120 rounds build the same sheets on every run. Even rounds use
    // Greek-only texts.
    std::mt19937 random(30);
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        const bool greekOnly = round % 2 == 0;
        Sheet sheet(1 + random() % 4, 1 + random() % 4);
        // The bounds include row 0 and column 0, so names are generated as well as cells.
        for (int row = 0; row <= sheet.objectCount(); ++row)
            for (int column = 0; column <= sheet.columnCount(); ++column)
                sheet.setCell(column, row,
                              generatedText(random, greekOnly, QStringLiteral("aZ09 ,.\t\"/-")));
        sheetfiles::exportDelimitedText(path("g.txt"), sheet, u';');
        ASSERT_EQ(gridOf(sheetfiles::importDelimitedText(path("g.txt"), u';')), gridOf(sheet));

        // The sheet file leaves the corner label out.
        sheet.setCell(0, 0, Sheet::CornerLabel);
        sheetfiles::saveNativeSheet(path("g.vtl"), sheet);
        ASSERT_EQ(gridOf(sheetfiles::openNativeSheet(path("g.vtl"))), gridOf(sheet));
        if (greekOnly) {
            // Encoding the native text in windows-1253 stands in for a file made there. Its first
            // reading must then survive a save and a reopen.
            writeBytes("w.vtl", QStringEncoder("windows-1253")(nativesheet::text(sheet)));
            const Sheet read = sheetfiles::openNativeSheet(path("w.vtl"));
            sheetfiles::saveNativeSheet(path("w.vtl"), read);
            ASSERT_EQ(gridOf(sheetfiles::openNativeSheet(path("w.vtl"))), gridOf(read));
        }
    }
}

TEST_F(SheetFilesTest, OpensFilesMadeOnWindows)
{
    writeBytes("w.vtl", "1\r\n1\r\n\xD5\xF8\xEF\xF2\r\n\xC1\r\n1,5\r\n");
    EXPECT_EQ(gridOf(sheetfiles::openNativeSheet(path("w.vtl"))),
              Grid({{"Γ / Σ", "Υψος"}, {"Α", "1,5"}}));
}

// Covers three failures: a cell the format cannot hold, a folder that does not exist, and a target
// that is itself a folder. All three throw, and only keep.vtl remains afterwards.
TEST_F(SheetFilesTest, AFailedSaveLeavesThePreviousFile)
{
    sheetfiles::saveNativeSheet(path("keep.vtl"), Sheet());
    const QByteArray before = bytesOf("keep.vtl");
    Sheet broken;
    broken.setCell(1, 1, QStringLiteral("two\nlines"));
    EXPECT_THROW(sheetfiles::saveNativeSheet(path("keep.vtl"), broken), ExplainedError);
    EXPECT_EQ(bytesOf("keep.vtl"), before);
    EXPECT_THROW(sheetfiles::saveNativeSheet(path("missing/x.vtl"), Sheet()), ExplainedError);
    EXPECT_THROW(sheetfiles::exportDelimitedText(folder.path(), Sheet(), u'\t'), ExplainedError);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"keep.vtl"}));
}

// A sheet larger than the room left: the disk fills up while it is written.
Sheet largeSheet()
{
    // For example, row 1, column 1 holds "1.125" (1 × 0.125 + 1), and every cell has three
    // decimals.
    Sheet sheet(3000, 8);
    for (int row = 1; row <= sheet.objectCount(); ++row)
        for (int column = 1; column <= sheet.columnCount(); ++column)
            sheet.setCell(column, row, QString::number(row * 0.125 + column, 'f', 3));
    return sheet;
}

TEST_F(SheetFilesTest, AFullDiskLeavesThePreviousFileAndSaysWhy)
{
    // The same full-disk checks run for native saving and for semicolon-separated text export.
    const std::pair<const char *, std::function<void(const QString &, const Sheet &)>> writers[] = {
        {"sheet file", &sheetfiles::saveNativeSheet},
        {"text", [](const QString &path, const Sheet &sheet) {
             sheetfiles::exportDelimitedText(path, sheet, u';');
         }}};
    const Sheet large = largeSheet();
    for (const auto &[what, write] : writers) {
        SCOPED_TRACE(what);
        forEachFailingDisk(64 * 1024, [&](const FailingDisk &disk) {
            const QString target = disk.path("data");
            // An empty sheet is written first so there is an earlier file whose bytes the failed
            // write must keep.
            write(target, Sheet());
            const QByteArray before = readBytes(target);
            const std::shared_ptr<void> failingWhileItLives = disk.refuseWrites();
            EXPECT_THROW(write(target, large), ExplainedError) << target.toStdString();
            EXPECT_EQ(readBytes(target), before);
            // Hidden files are listed too, so a leftover temporary file whose name starts with a
            // dot would still fail the check.
            EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                      QStringList(QFileInfo(target).fileName()))
                << "a temporary file was left";
            QFile::remove(target);
        });
    }
}

// A missing file, and a folder passed where a file is expected, throw the narrower SheetFileError.
TEST_F(SheetFilesTest, RefusesFilesThatCannotBeRead)
{
    EXPECT_THROW(sheetfiles::openNativeSheet(path("none.vtl")), SheetFileError);
    EXPECT_THROW(sheetfiles::importDelimitedText(path("none.txt"), u'\t'), SheetFileError);
    EXPECT_THROW(sheetfiles::openNativeSheet(folder.path()), SheetFileError);
}

} // namespace
