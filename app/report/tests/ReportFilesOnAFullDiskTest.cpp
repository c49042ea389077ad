// Every file the report engine writes - each export format and the prepared report - on a disk
// that refuses the writes: the writer fails with its message, the file that was at the path
// stays whole, and nothing else is left beside it.
#include "FailingDisks.h"
#include "FileBytes.h"
#include "ReportContentBuilder.h"
#include "ReportFixtures.h"
#include "report/engine/PreparedReport.h"
#include "report/engine/ReportExport.h"
#include "report/engine/ReportFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <vector>

namespace
{

const QByteArray EarlierBytes = "earlier";
constexpr qint64 Room = 64 * 1024;
constexpr qint64 Page = 4096;

struct ReportWriter {
    QString name; // of the file written
    std::function<void(const PreparedReport &, const QString &path)> write;
    QString sentence; // the message, before the path
};

std::vector<ReportWriter> reportWriters()
{
    std::vector<ReportWriter> writers;
    for (const ExportFormatInfo &info : exportFormats())
        writers.push_back(
            {info.name + u'.' + info.suffix,
             [format = info.format](const PreparedReport &report, const QString &path) {
                 exportReport(report, format, path);
             },
             QStringLiteral("Σφάλμα κατά την εξαγωγή της αναφοράς στο αρχείο ")});
    writers.push_back({QStringLiteral("report.vrp"), reportfile::save,
                       QStringLiteral("Σφάλμα κατά την αποθήκευση της αναφοράς στο αρχείο ")});
    return writers;
}

// A disk with room for the earlier file but not for the new one: the folder to write in,
// and whatever keeps it failing while it lives. An empty folder where it cannot be had here.
struct FailingDisk {
    QString folder;
    QStringList files; // besides the one written
    std::shared_ptr<void> failing;
};

// Fills the small disk but for a page, which the earlier file takes: no new file finds room.
FailingDisk nearlyFullDisk()
{
    auto disk = std::make_shared<SmallDisk>(Room);
    if (!disk->mounted())
        return {};
    QFile filler(disk->path("filler"));
    if (!filler.open(QIODevice::WriteOnly) ||
        filler.write(QByteArray(Room - Page, 'f')) != Room - Page)
        return {};
    return {disk->folder(), {"filler"}, disk};
}

class ReportFilesOnAFullDisk : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        reporttest::ensureApplication();
        // A few kilobytes, which wait in the file's buffer until the commit: a write failing
        // there went unnoticed, and the file was cut short.
        report_ = PreparedReport(
            buildReportContent(reporttest::makeState(3, 2, 2, {"A", "B", "C"})), PageSetup{});
    }

    QTemporaryDir scratch_;
    PreparedReport report_;
};

} // namespace

TEST_F(ReportFilesOnAFullDisk, EveryWriterFailsAndKeepsTheEarlierFile)
{
    const std::pair<const char *, std::function<FailingDisk()>> disks[] = {
        {"files limited in size",
         [&] {
             return FailingDisk{scratch_.path(), {}, std::make_shared<FileSizeLimit>(2048)};
         }},
        {"a small disk that fills up", nearlyFullDisk},
    };
    for (const auto &[diskName, prepare] : disks) {
        for (const ReportWriter &writer : reportWriters()) {
            SCOPED_TRACE(std::string(diskName) + ", " + writer.name.toStdString());
            const FailingDisk disk = prepare();
            if (disk.folder.isEmpty()) {
                std::cout << "no small disk can be mounted here; only the size limit is tried\n";
                break;
            }
            const QString target = QDir(disk.folder).filePath(writer.name);
            writeBytes(target, EarlierBytes);
            try {
                writer.write(report_, target);
                ADD_FAILURE() << "the file was reported as written";
            } catch (const std::runtime_error &error) {
                EXPECT_EQ(QString::fromUtf8(error.what()), writer.sentence + target + u'.');
            }
            EXPECT_EQ(readBytes(target), EarlierBytes);
            EXPECT_EQ(QDir(disk.folder).entryList(QDir::Files | QDir::Hidden),
                      QStringList(disk.files) << writer.name);
            QFile::remove(target);
        }
    }
}
