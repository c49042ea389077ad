// A save killed at any moment leaves the complete old file or the complete new one, never a
// part of either.
#include "FileBytes.h"
#include "KilledSaveSheet.h"
#include "SheetGrid.h"
#include "files/SheetFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <random>

namespace
{

// Starts the child saving onto `target`; returns once it is about to save.
void startSaving(QProcess &child, const QString &target)
{
    child.start(QStringLiteral(SAVE_CHILD), {target});
    ASSERT_TRUE(child.waitForStarted());
    while (!child.canReadLine())
        ASSERT_TRUE(child.waitForReadyRead(60000)) << "the child never began to save";
    ASSERT_EQ(child.readLine(), "saving\n");
}

TEST(KilledSave, LeavesTheCompleteOldFileOrTheCompleteNewOne)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("sheet.vtl");
    sheetfiles::saveNativeSheet(target, sheetOf(awkwardGrid()));
    const QByteArray oldBytes = readBytes(target);
    sheetfiles::saveNativeSheet(folder.filePath("expected"), killedSaveSheet());
    const QByteArray newBytes = readBytes(folder.filePath("expected"));
    QFile::remove(folder.filePath("expected"));

    // How long one save takes, so that the kills fall across all of it.
    QProcess child;
    QElapsedTimer clock;
    startSaving(child, target);
    clock.start();
    ASSERT_TRUE(child.waitForFinished(120000));
    const qint64 saveMilliseconds = std::max<qint64>(1, clock.elapsed());
    ASSERT_EQ(child.exitCode(), 0);
    ASSERT_EQ(readBytes(target), newBytes);

    std::mt19937 random(9);
    std::uniform_int_distribution<qint64> moment(0, saveMilliseconds * 6 / 5);
    int keptOld = 0;
    for (int kill = 0; kill < 30; ++kill) {
        writeBytes(target, oldBytes);
        QProcess killed;
        startSaving(killed, target);
        QThread::msleep(static_cast<unsigned long>(moment(random)));
        const qint64 pid = killed.processId();
        ASSERT_GT(pid, 0);
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        ASSERT_TRUE(killed.waitForFinished(60000));

        const QByteArray found = readBytes(target);
        EXPECT_TRUE(found == oldBytes || found == newBytes)
            << "kill " << kill << " left " << found.size() << " bytes";
        keptOld += found == oldBytes;
        // A temporary file the killed save left behind is never the sheet; clear it away.
        for (const QString &left : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            if (left != "sheet.vtl")
                QFile::remove(folder.filePath(left));
    }
    std::cout << "a save of " << saveMilliseconds << " ms killed 30 times: " << keptOld
              << " left the old file, " << 30 - keptOld << " the new one\n";
}

} // namespace
