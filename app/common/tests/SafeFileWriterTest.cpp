/*
 * Tests that SafeFileWriter and writeFileSafely put new bytes in place only once all of them are
 * written. A finished write leaves just the target files in the folder. A write on a disk that
 * refuses writes throws an ExplainedError that names the path, and leaves the old bytes and no
 * extra file. A path in a missing folder, or one naming a folder, throws and creates nothing.
 */
#include "common/SafeFileWriter.h"
#include "FailingDisks.h"
#include "FileBytes.h"
#include "common/ExplainedError.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

const QByteArray OldBytes(10000, 'o');
// The new content is twenty times the size of the old, so a partly written or truncated file
// matches neither.
const QByteArray NewBytes(200000, 'n');

// The new bytes in pieces of `piece`, as the writers of large files hand them over.
void writeInPieces(const QString &path, qsizetype piece)
{
    SafeFileWriter writer(path);
    // The last piece is cut short: with pieces of 3000, the 200000 bytes give 66 full pieces and
    // one of 2000.
    for (qsizetype at = 0; at < NewBytes.size(); at += piece)
        writer.write(QByteArrayView(NewBytes).sliced(at, std::min(piece, NewBytes.size() - at)));
    writer.commit();
}

TEST(SafeFileWriter, ReplacesTheFileOnceEverythingIsWritten)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("data.vtl");
    writeBytes(path, OldBytes);
    writeInPieces(path, 3000);
    EXPECT_EQ(readBytes(path), NewBytes);
    writeFileSafely(folder.filePath("new.txt"), "one");
    EXPECT_EQ(readBytes(folder.filePath("new.txt")), "one");
    // Hidden is included so that a temporary file left beside the target would show up and fail
    // the comparison.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"data.vtl", "new.txt"}));
}

// A disk that takes the old file but not the new one.
TEST(SafeFileWriter, AFailedWriteLeavesTheOldFileAndSaysWhy)
{
    const std::pair<const char *, std::function<void(const QString &)>> writes[] = {
        {"at once", [](const QString &path) { writeFileSafely(path, NewBytes); }},
        {"in small pieces", [](const QString &path) { writeInPieces(path, 1000); }},
    };
    forEachFailingDisk(64 * 1024, [&](const FailingDisk &disk) {
        for (const auto &[how, write] : writes) {
            SCOPED_TRACE(std::string(disk.name()) + ", " + how);
            const QString path = disk.path("data.vtl");
            writeBytes(path, OldBytes);
            // The handle lives until the end of each pass, so writes stay refused through the
            // checks below.
            const std::shared_ptr<void> failing = disk.refuseWrites();
            try {
                write(path);
                // Reaching this line means the write returned normally although the disk refused
                // it.
                ADD_FAILURE() << "the write was reported as done";
            } catch (const ExplainedError &error) {
                EXPECT_TRUE(error.explanation().startsWith("Το αρχείο " + path + " δεν γράφτηκε"))
                    << error.what();
            }
            EXPECT_EQ(readBytes(path), OldBytes);
            EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden),
                      QStringList({"data.vtl"}));
        }
    });
}

TEST(SafeFileWriter, RefusesPlacesWhereNoFileCanBeMade)
{
    QTemporaryDir folder;
    // The first path lies in a folder that does not exist. The second names the temporary folder
    // itself.
    for (const QString &path : {folder.filePath("missing/data.vtl"), folder.path()}) {
        EXPECT_THROW(writeFileSafely(path, "x"), ExplainedError) << path.toStdString();
    }
    // Neither refused attempt may leave a temporary file behind.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
