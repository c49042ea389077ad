// The program itself started from a shell with no display at all: it selects the offscreen
// platform on its own, prints nothing on success, and its messages and exit codes on failure.
#include "CliTestFiles.h"
#include "FailingDisks.h"

#include "analysis/AnalysisMessages.h"
#include "files/SheetFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace cli::testing
{
namespace
{

struct Finished {
    int exitCode = -1;
    QByteArray output;
    QByteArray error;
};

// No display of any kind, and a platform asked for that would need one. `childSetup` runs in the
// child before the program starts.
Finished vistrel(const QStringList &arguments, const std::function<void()> &childSetup = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(variable);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    QProcess process;
    process.setProcessEnvironment(environment);
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.start(VISTREL_EXECUTABLE, arguments);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(CliProcess, BatchRunWithoutAnyDisplay)
{
    const Scratch scratch;
    sheetfiles::saveNativeSheet(scratch.path("tables.vtl"), threeTables());
    const Finished run =
        vistrel({"--batch", scratch.path("tables.vtl"), "--decimal", ".", "--report",
                 scratch.path("report.csv"), "--distance-plot", scratch.path("d.pdf"),
                 "--configuration-plot", scratch.path("c.png")});
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    EXPECT_EQ(run.output, QByteArray());
    EXPECT_EQ(run.error, QByteArray());
    EXPECT_EQ(readBytes(scratch.path("report.csv")), readBytes(fixture("tables-report.csv")));
    EXPECT_EQ(scratch.files(), QStringList({"c.png", "d.pdf", "report.csv", "tables.vtl"}));
}

TEST(CliProcess, ExitCodesWithTheirMessagesInUtf8)
{
    const Scratch scratch;
    Sheet unequal = threeTables();
    unequal.setCell(4, 12, "4");
    sheetfiles::saveNativeSheet(scratch.path("unequal.vtl"), unequal);
    sheetfiles::saveNativeSheet(scratch.path("tables.vtl"), threeTables());
    const QString report = scratch.path("r.pdf");

    const Finished refused = vistrel({"--batch", scratch.path("unequal.vtl"), "--report", report});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(refused.error),
              QString(analysis::messages::UnequalTables).replace("\r\n", "\n") + u'\n');

    const Finished usage = vistrel({"--batch", scratch.path("tables.vtl"), "--report", "r.docx"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_TRUE(usage.error.startsWith("vistrel: --report writes")) << usage.error.toStdString();

    const Finished outOfRange =
        vistrel({"--batch", scratch.path("tables.vtl"), "--x", "7", "--report", report});
    EXPECT_EQ(outOfRange.exitCode, 2);
    EXPECT_EQ(QString::fromUtf8(outOfRange.error),
              analysis::messages::AxisOutOfRange.arg(3) + u'\n');

    const Finished unreadable = vistrel({"--convert", scratch.path("none.xls"), "out.vtl"});
    EXPECT_EQ(unreadable.exitCode, 3);
    EXPECT_FALSE(unreadable.error.isEmpty());
    EXPECT_EQ(scratch.files(), QStringList({"tables.vtl", "unequal.vtl"}));
}

// A full disk, as a file-size limit and as a small filesystem that fills up: the conversion
// fails with the reason and exit code 3, and the file already at the output stays whole.
TEST(CliProcess, AFullDiskFailsAndKeepsTheFileThatWasThere)
{
    const Scratch scratch;
    // Digits that do not compress, so that a workbook too is larger than the room.
    std::mt19937 random(64);
    Sheet large(3000, 8);
    for (int row = 1; row <= large.objectCount(); ++row)
        for (int column = 1; column <= large.columnCount(); ++column)
            large.setCell(column, row, QString::number(random() % 100000000 / 1000.0, 'f', 3));
    sheetfiles::saveNativeSheet(scratch.path("in.vtl"), large);
    // Under a size limit the workbook library's own temporary files would be cut short too,
    // which it does not notice; the small disk leaves them alone.
    forEachFailingDisk(64 * 1024, [&](const FailingDisk &disk) {
        const std::pair<QString, QString> outputs[] = {
            {"out.vtl", "δεν γράφτηκε"},
            {"out.txt", "δεν γράφτηκε"},
            {"out.xlsx", "Σφάλμα κατά την εξαγωγή δεδομένων σε αρχείο Excel."},
        };
        for (const auto &[name, reason] : outputs) {
            if (name.endsWith(".xlsx") && disk.way() == FailingDisk::Way::FileSizeLimit)
                continue;
            const QString output = disk.path(name);
            SCOPED_TRACE(output.toStdString());
            writeBytes(output, "earlier\r\n");
            const Finished run =
                vistrel({"--convert", scratch.path("in.vtl"), output}, disk.refuseWritesInChild());
            EXPECT_EQ(run.exitCode, 3);
            EXPECT_TRUE(QString::fromUtf8(run.error).contains(reason)) << run.error.toStdString();
            EXPECT_EQ(readBytes(output), "earlier\r\n");
            EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden), QStringList(name));
            QFile::remove(output);
        }
    });
}

// A plot image onto a full disk: exit code 3 with the reason, the earlier image whole.
TEST(CliProcess, APlotOntoAFullDiskFailsAndKeepsTheEarlierImage)
{
    const Scratch scratch;
    sheetfiles::saveNativeSheet(scratch.path("tables.vtl"), threeTables());
    for (const QString name : {"c.png", "c.pdf", "c.svg"}) {
        SCOPED_TRACE(name.toStdString());
        const QString output = scratch.path(name);
        writeBytes(output, "earlier");
        const Finished run =
            vistrel({"--batch", scratch.path("tables.vtl"), "--decimal", ".",
                     "--configuration-plot", output, "--png-scale", "4", "--arrows"},
                    [] { FileSizeLimit::applyInChild(4096); });
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_TRUE(QString::fromUtf8(run.error).contains("δεν γράφτηκε"))
            << run.error.toStdString();
        EXPECT_EQ(readBytes(output), "earlier");
    }
}

// A report of every format onto a disk that refuses it (a file-size limit in the program): the
// batch fails with the export's message and exit code 3, and the report already there stays.
TEST(CliProcess, AReportOnAFullDiskFailsAndKeepsTheReportThatWasThere)
{
    const Scratch scratch;
    sheetfiles::saveNativeSheet(scratch.path("tables.vtl"), threeTables());
    const QString folder = scratch.path("limited");
    QDir().mkpath(folder);
    for (const QString suffix : {"pdf", "rtf", "odt", "ods", "xlsx", "html", "csv", "txt"}) {
        const QString report = QDir(folder).filePath("report." + suffix);
        SCOPED_TRACE(report.toStdString());
        writeBytes(report, "earlier\r\n");
        const Finished run =
            vistrel({"--batch", scratch.path("tables.vtl"), "--decimal", ".", "--report", report},
                    [] { FileSizeLimit::applyInChild(2048); });
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_TRUE(QString::fromUtf8(run.error).contains(
            "Σφάλμα κατά την εξαγωγή της αναφοράς στο αρχείο " + report))
            << run.error.toStdString();
        EXPECT_EQ(readBytes(report), "earlier\r\n");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList("report." + suffix));
        QFile::remove(report);
    }
}

TEST(CliProcess, HelpListsEveryOptionAndVersionNamesTheProgram)
{
    const Finished help = vistrel({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.error.isEmpty());
    const QString text = QString::fromUtf8(help.output);
    for (const QString option :
         {"--batch", "--convert", "--version", "--report OUT", "--distance-plot OUT",
          "--configuration-plot OUT", "--x N, --y N", "--decimal", "--delimiter", "--out-delimiter",
          "--sheet-index N", "--sheet-name NAME", "--text-frames", "--plot-size WxH",
          "--permutations N", "--seed S"})
        EXPECT_TRUE(text.contains(option)) << option.toStdString();
    EXPECT_TRUE(text.contains("system locale unless --decimal is given"));

    const Finished version = vistrel({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "Vistrel v1.0\n");
}

} // namespace
} // namespace cli::testing
