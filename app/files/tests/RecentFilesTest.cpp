// Αρχείο → Πρόσφατα αρχεία and the folder every file dialog opens in, through the real window
// and its file commands; both are kept in the test run's own configuration folder.
#include "files/RecentFiles.h"
#include "CommandWindow.h"
#include "common/LastFolder.h"
#include "common/ProgramSettings.h"
#include "files/RecentFilesMenu.h"

#include <QAction>
#include <QMenu>

namespace
{

using Kind = ScriptedPrompter::Kind;

const QByteArray OneObject = "1\r\n2\r\nx\r\nC\r\na\r\n1,5\r\n1\r\n";

class RecentFilesTest : public CommandWindow
{
  protected:
    RecentFilesTest() { ProgramSettings().clear(); }

    QStringList menuItems() const
    {
        QStringList texts;
        for (const QAction *item : window.menuHooks().recentFiles->actions())
            texts << item->text();
        return texts;
    }
    void choose(int index) { window.menuHooks().recentFiles->actions().at(index)->trigger(); }
};

TEST_F(RecentFilesTest, SettingsStayInTheTestRunsOwnFolder)
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(configHome.isEmpty());
    EXPECT_TRUE(ProgramSettings().fileName().startsWith(configHome));
}

TEST_F(RecentFilesTest, TheLastEightFilesOpenedOrSavedComeFirstAndOpenWhenChosen)
{
    RecentFilesMenu recent(window, files);
    EXPECT_FALSE(window.menuHooks().recentFiles->isEnabled());

    for (int n = 1; n <= 9; ++n) {
        const QString name = QStringLiteral("s%1.vtl").arg(n);
        writeFile(name, OneObject);
        ASSERT_TRUE(files.openFile(path(name)));
    }
    window.sheetModel().paste(1, 1, "7");
    chooser.answer({chosen(path("saved.vtl"))});
    ASSERT_TRUE(files.FileSaveAsExecute());
    ASSERT_TRUE(files.openFile(path("s5.vtl")));

    QStringList expected;
    for (const char *name : {"s5", "saved", "s9", "s8", "s7", "s6", "s4", "s3"})
        expected << path(QString::fromLatin1(name) + ".vtl");
    EXPECT_EQ(recentfiles::paths(), expected);
    ASSERT_EQ(menuItems().size(), recentfiles::Capacity);
    EXPECT_EQ(menuItems()[1], "&2 " + path("saved.vtl"));
    EXPECT_TRUE(window.menuHooks().recentFiles->isEnabled());

    // Another run of the program finds the same list.
    TMainForm nextRun{prompter};
    SheetFileCommands nextFiles{nextRun, chooser};
    RecentFilesMenu nextRecent(nextRun, nextFiles);
    EXPECT_EQ(nextRun.menuHooks().recentFiles->actions().size(), recentfiles::Capacity);

    choose(1);
    EXPECT_EQ(window.currentFileName(), path("saved.vtl"));
    EXPECT_EQ(sheet().cell(1, 1), "7");
    EXPECT_EQ(recentfiles::paths().front(), path("saved.vtl"));
}

TEST_F(RecentFilesTest, AFileThatIsGoneLeavesTheListWithAMessageAndNothingElseChanges)
{
    RecentFilesMenu recent(window, files);
    writeFile("gone.vtl", OneObject);
    ASSERT_TRUE(files.openFile(path("gone.vtl")));
    openModifiedSheet();
    ASSERT_TRUE(QFile::remove(path("gone.vtl")));
    const State before = state();

    choose(1);
    EXPECT_EQ(prompter.texts(Kind::Error),
              QStringList({RecentFilesMenu::missingMessage(path("gone.vtl"))}));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(recentfiles::paths(), QStringList({path("a.vtl")}));
    EXPECT_EQ(menuItems(), QStringList({"&1 " + path("a.vtl")}));

    // A file still there is opened only once the modified sheet may be dropped.
    prompter.answerQuestions({Prompter::Answer::Cancel});
    choose(0);
    EXPECT_EQ(state(), before);
}

TEST_F(RecentFilesTest, EveryFileDialogOpensInTheFolderLastUsed)
{
    QDir(folder.path()).mkdir("in");
    QDir(folder.path()).mkdir("out");
    writeFile("in/a.vtl", OneObject);
    chooser.answer({chosen(path("in/a.vtl")), chosen(path("out/data.txt"), 2)});
    window.actions().FileOpen->trigger();
    window.actions().ExportXLSData->trigger();
    window.actions().ImportXLSData->trigger();
    window.actions().FileSaveAs->trigger();

    QStringList folders;
    for (const FileChooser::Request &request : chooser.requests())
        folders << request.folder;
    EXPECT_EQ(folders, QStringList({QString(), path("in"), path("out"), path("out")}));
    EXPECT_EQ(lastfolder::folder(), path("out"));
    // Of a folder removed since, the nearest one above it is offered.
    ASSERT_TRUE(QDir(path("out")).removeRecursively());
    EXPECT_EQ(lastfolder::folder(), folder.path());
}

} // namespace
