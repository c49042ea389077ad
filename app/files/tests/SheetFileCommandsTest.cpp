/*
 * Drives the sheet file commands (open, save, save as, new and import) through the window's own
 * actions. Each test queues the prompter's answers and the file chooser's picks before it triggers
 * an action. It then compares the window state, the bytes on disk, the dialogs requested and the
 * messages shown. Several tests capture state() first and check that a refused or failed step
 * leaves it exactly as it was.
 */
#include "CommandWindow.h"
#include "FailingDisks.h"
#include "FileBytes.h"
#include "files/SheetFiles.h"
#include "sheet/SheetCommands.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace
{

using Kind = ScriptedPrompter::Kind;
using Answer = Prompter::Answer;

const QByteArray TwoObjects = "2\r\n2\r\nx\r\nC\r\na\r\nb\r\n1,5\r\n1\r\n2,5\r\n1\r\n";
const QString Question = QStringLiteral("Το αρχείο %1 έχει τροποποιηθεί.\n\rΑποθήκευση αλλαγών;");

using SheetFileCommandsTest = CommandWindow;

// After the open, chooser.requests() stays at one through the save. Save writes back to the
// current file without a dialog and changes only the pasted cell, "1,5" becoming "7".
TEST_F(SheetFileCommandsTest, OpensThroughTheDialogAndSavesBackWithoutOne)
{
    writeFile("a.vtl", TwoObjects);
    chooser.answer({chosen(path("a.vtl"))});
    window.actions().FileOpen->trigger();
    EXPECT_EQ(grid(), Grid({{"Γ / Σ", "x", "C"}, {"a", "1,5", "1"}, {"b", "2,5", "1"}}));
    EXPECT_EQ(window.currentFileName(), path("a.vtl"));
    EXPECT_EQ(window.windowTitle(), path("a.vtl") + " - Vistrel v1.0");
    EXPECT_FALSE(sheet().isModified());
    ASSERT_EQ(chooser.requests().size(), 1);
    EXPECT_EQ(chooser.requests()[0].filter.text(), "Aρχείο Vistrel (*.vtl)|*.vtl");
    EXPECT_EQ(chooser.requests()[0].filter.entries()[0].suffix, "vtl");

    window.sheetModel().paste(1, 1, "7");
    window.actions().FileSave1->trigger();
    EXPECT_EQ(chooser.requests().size(), 1);
    EXPECT_EQ(readFile("a.vtl"), "2\r\n2\r\nx\r\nC\r\na\r\nb\r\n7\r\n1\r\n2,5\r\n1\r\n");
    EXPECT_FALSE(sheet().isModified());
    EXPECT_EQ(prompter.texts(Kind::Information),
              QStringList({"Το αρχείο " + path("a.vtl") + " αποθηκεύτηκε με επιτυχία."}));
}

// Save on an unmodified sheet asks for no file name and shows no message, not even the success
// note.
TEST_F(SheetFileCommandsTest, SaveDoesNothingForAnUnmodifiedSheet)
{
    window.actions().FileSave1->trigger();
    EXPECT_TRUE(chooser.requests().isEmpty());
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(window.actions().FileSave1->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
}

// The first save as points into a folder that does not exist. It must fail without renaming the
// window or clearing the modified flag.
TEST_F(SheetFileCommandsTest, SaveAsNamesTheSheetOnlyWhenTheFileWasWritten)
{
    openModifiedSheet();
    const State before = state();
    chooser.answer({chosen(path("missing/b.vtl"))});
    EXPECT_FALSE(files.FileSaveAsExecute());
    EXPECT_EQ(state(), before);
    ASSERT_EQ(prompter.texts(Kind::Error).size(), 1);
    EXPECT_TRUE(prompter.texts(Kind::Error)[0].startsWith(
        "Σφάλμα κατά την αποθήκευση του αρχείου.\nΤο αρχείο " + path("missing/b.vtl") +
        " δεν γράφτηκε"));

    chooser.answer({chosen(path("b.vtl"))});
    EXPECT_TRUE(files.FileSaveAsExecute());
    EXPECT_EQ(window.currentFileName(), path("b.vtl"));
    EXPECT_EQ(window.windowTitle(), path("b.vtl") + " - Vistrel v1.0");
    EXPECT_FALSE(sheet().isModified());
    // The modified sheet from openModifiedSheet still holds the TwoObjects cells, so the saved
    // bytes match that file byte for byte.
    EXPECT_EQ(readFile("b.vtl"), TwoObjects);
    // The dialog opens where it last saved, or the nearest folder there that still exists.
    EXPECT_EQ(chooser.requests().back().folder, folder.path());
}

// Saving onto a full disk says why and keeps both the file and the changes.
TEST_F(SheetFileCommandsTest, AFullDiskKeepsTheFileAndTheChanges)
{
    // Runs once per disk that forEachFailingDisk yields. The 5000-row sheet is far larger than the
    // small file saved first.
    forEachFailingDisk(64 * 1024, [&](const FailingDisk &disk) {
        const QString file = disk.path("a.vtl");
        SCOPED_TRACE(file.toStdString());
        sheetfiles::saveNativeSheet(file, sheetOf({{"Γ / Σ", "x", "C"}, {"a", "1,5", "1"}}));
        const QByteArray before = readBytes(file);
        ASSERT_TRUE(files.openFile(file));
        Sheet large(5000, 8);
        for (int row = 1; row <= large.objectCount(); ++row)
            large.setCell(1, row, QStringLiteral("%1,125").arg(row));
        window.commands().replaceSheet(large);
        window.sheetModel().setModified(true);
        // Drops the messages from the earlier open, so only what the failed save shows is counted
        // below.
        prompter.forget();
        const State changed = state();

        // The handle is held through the save and the checks that follow.
        const std::shared_ptr<void> failingWhileItLives = disk.refuseWrites();
        window.actions().FileSave1->trigger();
        EXPECT_EQ(state(), changed);
        // The file still has the bytes of the small sheet, not a partial write of the large one.
        EXPECT_EQ(readBytes(file), before);
        ASSERT_EQ(prompter.texts(Kind::Error).size(), 1);
        EXPECT_TRUE(prompter.texts(Kind::Error)[0].startsWith(
            "Σφάλμα κατά την αποθήκευση του αρχείου.\nΤο αρχείο " + file + " δεν γράφτηκε ("))
            << prompter.texts(Kind::Error)[0].toStdString();
        EXPECT_TRUE(prompter.texts(Kind::Information).isEmpty());
    });
}

// A line break in a cell cannot go into a sheet file: the message says which cell.
TEST_F(SheetFileCommandsTest, ACellTheFileCannotHoldIsNamedAndTheFileKept)
{
    // Row 2, column 1 is named in the message by object "b" and column "x", the names the opened
    // sheet gives them.
    openModifiedSheet();
    const QByteArray before = readFile("a.vtl");
    Sheet broken = sheet();
    broken.setCell(1, 2, QStringLiteral("two\nlines"));
    window.commands().replaceSheet(broken);
    const State changed = state();
    window.actions().FileSave1->trigger();
    EXPECT_EQ(state(), changed);
    EXPECT_EQ(readFile("a.vtl"), before);
    EXPECT_EQ(prompter.texts(Kind::Error),
              QStringList({"Σφάλμα κατά την αποθήκευση του αρχείου.\nΤο κελί στη γραμμή 2 («b») "
                           "και στη στήλη 1 («x») περιέχει αλλαγή γραμμής, που δεν γράφεται σε "
                           "αρχείο Vistrel."}));
}

// The three files fail in different ways: a count that is not a number, an object count over the
// limit, and a file that does not exist. Answering No lets each open go on past the question to
// the read. The modified sheet must then survive the failed read.
TEST_F(SheetFileCommandsTest, AFailedOpenLeavesEverythingAsItWas)
{
    openModifiedSheet();
    const State before = state();
    writeFile("bad.vtl", "x\r\n2\r\n");
    writeFile("huge.vtl", "500001\r\n1\r\n");
    for (const char *name : {"bad.vtl", "huge.vtl", "none.vtl"}) {
        prompter.answerQuestions({Answer::No});
        chooser.answer({chosen(path(name))});
        window.actions().FileOpen->trigger();
        EXPECT_EQ(state(), before) << name;
    }
    // A sheet too large for the program says which limit it passes.
    const QString failed = "Σφάλμα κατά το άνοιγμα του αρχείου.";
    // Only the over-limit file adds a reason, so the first and third messages are the bare
    // heading.
    EXPECT_EQ(prompter.texts(Kind::Error),
              QStringList({failed,
                           failed + "\n\nΤο φύλλο δεδομένων δεν μπορεί να έχει περισσότερες από "
                                    "500000 γραμμές.",
                           failed}));
}

// Cancel stops each of the three actions before any file dialog opens, so no chooser request is
// recorded.
TEST_F(SheetFileCommandsTest, CancelInTheQuestionLeavesEverythingAsItWas)
{
    openModifiedSheet();
    const State before = state();
    for (QAction *action :
         {window.actions().FileOpen, window.actions().FileNew, window.actions().ImportXLSData}) {
        prompter.answerQuestions({Answer::Cancel});
        action->trigger();
        EXPECT_EQ(state(), before);
    }
    EXPECT_TRUE(chooser.requests().isEmpty());
    EXPECT_EQ(prompter.texts(Kind::Question), QStringList(3, Question.arg(path("a.vtl"))));
}

TEST_F(SheetFileCommandsTest, YesSavesBeforeGoingOnAndAFailedSaveStops)
{
    openModifiedSheet();
    // The pasted 9 is the mark that the Yes answer saved a.vtl before c.vtl was opened.
    window.sheetModel().paste(1, 1, "9");
    writeFile("c.vtl", "1\r\n1\r\nv\r\no\r\n3\r\n");
    prompter.answerQuestions({Answer::Yes});
    chooser.answer({chosen(path("c.vtl"))});
    window.actions().FileOpen->trigger();
    EXPECT_TRUE(readFile("a.vtl").contains("\r\n9\r\n"));
    EXPECT_EQ(window.currentFileName(), path("c.vtl"));

    // An untitled sheet asks for a name; cancelling that stops the open.
    window.setCurrentFileName(QString());
    window.sheetModel().setModified(true);
    const State before = state();
    prompter.answerQuestions({Answer::Yes});
    chooser.answer({std::nullopt});
    window.actions().FileOpen->trigger();
    EXPECT_EQ(state(), before);
    // Two requests in all: the c.vtl open earlier, and the name dialog here whose cancel ended the
    // open before its own dialog was shown.
    EXPECT_EQ(chooser.requests().size(), 2);
}

TEST_F(SheetFileCommandsTest, NewMakesAnUntitledSheetAndKeepsAnUnansweredChange)
{
    openModifiedSheet();
    prompter.answerQuestions({Answer::No});
    // The new-sheet dialog blocks inside trigger(). The zero-delay timer clicks OK once the
    // dialog's event loop runs, and it is tied to the dialog object.
    QTimer::singleShot(0, &newSheetDialog, [this] { newSheetDialog.okButton()->click(); });
    window.actions().FileNew->trigger();
    EXPECT_EQ(grid(), gridOf(Sheet()));
    EXPECT_EQ(window.currentFileName(), QString());
    EXPECT_EQ(window.windowTitle(), "Δίχως Όνομα - Vistrel v1.0");
    // A 1 x 1 sheet does not clear the flag: the next exit still asks.
    EXPECT_TRUE(sheet().isModified());
}

TEST_F(SheetFileCommandsTest, CancellingTheNewSheetDialogKeepsTheSheetAndItsFile)
{
    openModifiedSheet();
    const State before = state();
    prompter.answerQuestions({Answer::No});
    QTimer::singleShot(0, &newSheetDialog,
                       [this] { QTest::keyClick(newSheetDialog.rowBox(), Qt::Key_Escape); });
    window.actions().FileNew->trigger();
    EXPECT_EQ(state(), before);
}

} // namespace
