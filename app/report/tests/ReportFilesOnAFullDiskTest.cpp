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

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

const QByteArray EarlierBytes = "earlier";
// Room for the earlier file, which takes the small disk's one page, but not for the new one.
constexpr qint64 Room = 2048;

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

    PreparedReport report_;
};

} // namespace

TEST_F(ReportFilesOnAFullDisk, EveryWriterFailsAndKeepsTheEarlierFile)
{
    forEachFailingDisk(Room, [&](const FailingDisk &disk) {
        for (const ReportWriter &writer : reportWriters()) {
            SCOPED_TRACE(std::string(disk.name()) + ", " + writer.name.toStdString());
            const QString target = disk.path(writer.name);
            writeBytes(target, EarlierBytes);
            const std::shared_ptr<void> failing = disk.refuseWrites();
            try {
                writer.write(report_, target);
                ADD_FAILURE() << "the file was reported as written";
            } catch (const std::runtime_error &error) {
                EXPECT_EQ(QString::fromUtf8(error.what()), writer.sentence + target + u'.');
            }
            EXPECT_EQ(readBytes(target), EarlierBytes);
            EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden),
                      QStringList(writer.name));
            QFile::remove(target);
        }
    });
}
