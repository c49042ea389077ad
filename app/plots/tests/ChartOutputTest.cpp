/*
 * Checks how a filled chart is written out. renderPlot draws a distance or configuration plot from
 * an AnalysisState straight to a PNG, PDF or SVG file without showing a window, and
 * chartFileFormatFor picks the format from a file name. Most tests check the bytes on disk through
 * expectFileOfFormat, which knows each format's start and end markers. Failure cases cover bad
 * paths, bad sizes and scales, and a size limit during the write; in that case the earlier file
 * must stay whole and the message must name the path. The last tests drive printing, the clipboard
 * and ChartCommander's Save action, whose chooser and error reporter are replaced so that no
 * dialog opens.
 */
#include "ChartOutput.h"
#include "ChartCommander.h"
#include "FailingDisks.h"
#include "FileBytes.h"
#include "PlotChart.h"
#include "PlotFilling.h"
#include "PlotRendering.h"
#include "PlotTestState.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

namespace plots
{
namespace
{

using testing::configurationState;
using testing::distanceState;

// Gives points that differ by table and object and change sign with the variable's parity. For
// example, table 1, object 0, variable 1 gives 0.1 * 2 * 1 * -1 = -0.2.
double sample(int table, int object, int variable)
{
    return 0.1 * (table + 1) * (object + 1) * (variable % 2 == 0 ? 1 : -1);
}

// The size is checked only against PNG pixels and the SVG viewBox. PDF callers pass an empty size
// because it is not used.
void expectFileOfFormat(const QString &path, ChartFileFormat format, QSize size)
{
    const QByteArray content = readBytes(path);
    ASSERT_FALSE(content.isEmpty()) << path.toStdString();
    switch (format) {
    case ChartFileFormat::Png: {
        EXPECT_TRUE(content.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage image = QImage::fromData(content, "PNG");
        EXPECT_EQ(image.size(), size);
        EXPECT_NEAR(image.dotsPerMeterX(), 96 / 0.0254, 1); // 96 dpi
        return;
    }
    case ChartFileFormat::Pdf:
        EXPECT_TRUE(content.startsWith("%PDF-"));
        EXPECT_TRUE(content.trimmed().endsWith("%%EOF"));
        return;
    case ChartFileFormat::Svg:
        EXPECT_TRUE(content.contains("<svg"));
        // The viewBox must match the requested size in units, for example 0 0 800 600 for the 800
        // by 600 render.
        EXPECT_TRUE(content.contains(
            QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(size.width()).arg(size.height()).toUtf8()));
        EXPECT_TRUE(content.trimmed().endsWith("</svg>"));
        return;
    }
}

TEST(ChartFileFormatTest, ExtensionNamesTheFormatInAnyLetterCase)
{
    EXPECT_EQ(chartFileFormatFor(QStringLiteral("a.png")), ChartFileFormat::Png);
    EXPECT_EQ(chartFileFormatFor(QStringLiteral("dir.x/A.PNG")), ChartFileFormat::Png);
    EXPECT_EQ(chartFileFormatFor(QStringLiteral("a.Pdf")), ChartFileFormat::Pdf);
    EXPECT_EQ(chartFileFormatFor(QStringLiteral("a.svg")), ChartFileFormat::Svg);
    EXPECT_EQ(chartFileFormatFor(QStringLiteral("a.jpg")), std::nullopt);
    // A bare name with no dot has no extension and therefore no format.
    EXPECT_EQ(chartFileFormatFor(QStringLiteral("png")), std::nullopt);
}

TEST(ChartOutputTest, BothPlotsRenderWithoutAWindowToEveryFormat)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const AnalysisState distances = distanceState({0.25, 0.5});
    const AnalysisState configuration = configurationState(4, 2, 2, sample);
    // Holds references to the two states above, which outlive both loops.
    const struct {
        PlotKind kind;
        const AnalysisState &state;
        const char *name;
    } plotsToRender[] = {{PlotKind::Distance, distances, "distance"},
                         {PlotKind::Configuration, configuration, "configuration"}};
    const struct {
        ChartFileFormat format;
        const char *extension;
    } formats[] = {{ChartFileFormat::Png, "png"},
                   {ChartFileFormat::Pdf, "pdf"},
                   {ChartFileFormat::Svg, "svg"}};
    const QSize size(800, 600);
    for (const auto &plot : plotsToRender) {
        for (const auto &format : formats) {
            // Each plot and format pair gets its own file name, so no render overwrites an earlier
            // one.
            const QString path = dir.filePath(QStringLiteral("%1.%2").arg(
                QString::fromLatin1(plot.name), QString::fromLatin1(format.extension)));
            QString error;
            EXPECT_TRUE(renderPlot(plot.state, plot.kind, path, format.format, size, error))
                << error.toStdString();
            expectFileOfFormat(path, format.format, size);
        }
    }
}

TEST(ChartOutputTest, FormatIsTheOneAskedForWhateverTheFileIsCalled)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.tmp"));
    QString error;
    // The .tmp name shows that the format argument, not the extension, decides what renderPlot
    // writes.
    ASSERT_TRUE(renderPlot(distanceState({0.5}), PlotKind::Distance, path, ChartFileFormat::Svg,
                           QSize(300, 200), error));
    expectFileOfFormat(path, ChartFileFormat::Svg, QSize(300, 200));
}

TEST(ChartOutputTest, UnwritableFileFailsWithAMessageNamingIt)
{
    QTemporaryDir dir;
    // The missing folder is never created, so every format's attempt to open the file fails.
    const QString path = dir.filePath(QStringLiteral("missing/plot"));
    for (ChartFileFormat format :
         {ChartFileFormat::Png, ChartFileFormat::Pdf, ChartFileFormat::Svg}) {
        QString error;
        EXPECT_FALSE(renderPlot(distanceState({0.5}), PlotKind::Distance, path, format,
                                QSize(300, 200), error));
        EXPECT_TRUE(error.contains(path));
        // A failed render must not leave a partial file at the path.
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST(ChartOutputTest, APngAtAScaleHasMorePixelsAndPrintsAtTheSameSize)
{
    QTemporaryDir dir;
    const QSize size(300, 200);
    for (int scale = 1; scale <= 4; ++scale) {
        SCOPED_TRACE(scale);
        const QString path = dir.filePath(QStringLiteral("plot%1.png").arg(scale));
        QString error;
        ASSERT_TRUE(renderPlot(configurationState(4, 2, 2, sample), PlotKind::Configuration, path,
                               ChartFileFormat::Png, size, error, {{}, scale}))
            << error.toStdString();
        const QImage image(path);
        // At scale 3, a 300 by 200 request gives 900 by 600 pixels. The dots per metre rise by the
        // same factor, so the printed size stays 300 by 200 at 96 dpi.
        EXPECT_EQ(image.size(), size * scale);
        EXPECT_NEAR(image.dotsPerMeterX(), 96 * scale / 0.0254, 1);
        EXPECT_NEAR(image.dotsPerMeterY(), 96 * scale / 0.0254, 1);
    }
    // Scales 0 and 5 lie outside the accepted range of 1 to 4, so each must fail with a message.
    for (int scale : {0, 5}) {
        QString error;
        EXPECT_FALSE(renderPlot(distanceState({0.5}), PlotKind::Distance, dir.filePath("bad.png"),
                                ChartFileFormat::Png, size, error, {{}, scale}));
        EXPECT_FALSE(error.isEmpty());
    }
}

// A disk that fills up midway: the file there before stays whole, and the message says so.
TEST(ChartOutputTest, AFailedWriteKeepsThePreviousFile)
{
    QTemporaryDir dir;
    // The previous content is 1000 bytes, which is under the 2000 limit, so writing it succeeds
    // before the limited render.
    const QByteArray previous(1000, 'p');
    for (ChartFileFormat format :
         {ChartFileFormat::Png, ChartFileFormat::Pdf, ChartFileFormat::Svg}) {
        const QString path = dir.filePath(QStringLiteral("plot"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(previous), previous.size());
        file.close();
        QString error;
        {
            // The simulated full disk lasts only for the render in the braces, so the comparisons
            // below read the file without any limit.
            const FileSizeLimit fullDisk(2000);
            EXPECT_FALSE(renderPlot(configurationState(4, 2, 2, sample), PlotKind::Configuration,
                                    path, format, QSize(800, 600), error));
        }
        EXPECT_EQ(readBytes(path), previous);
        // The message must begin with the fixed Greek phrase that names the path.
        EXPECT_TRUE(error.startsWith(QStringLiteral("Το αρχείο ") + path + " δεν γράφτηκε"))
            << error.toStdString();
        // Only plot may remain, hidden entries included, so any temporary file made during the
        // write must be gone.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plot"});
    }
}

TEST(ChartOutputTest, EmptySizeFails)
{
    QTemporaryDir dir;
    QString error;
    // A zero width must fail with a message.
    EXPECT_FALSE(renderPlot(distanceState({0.5}), PlotKind::Distance, dir.filePath("a.png"),
                            ChartFileFormat::Png, QSize(0, 10), error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ChartOutputTest, SavedPictureShowsThePoints)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.png"));
    QString error;
    ASSERT_TRUE(renderPlot(distanceState({0.5}), PlotKind::Distance, path, ChartFileFormat::Png,
                           QSize(400, 300), error));
    const QImage image(path);
    // Scans every pixel for pure red and pure blue, which the distance plot's points must produce.
    bool red = false;
    bool blue = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red = red || c == QColor(255, 0, 0);
            blue = blue || c == QColor(0, 0, 255);
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
}

TEST(ChartOutputTest, PrintingFillsOnePageOfAPdf)
{
    QTemporaryDir dir;
    PlotChart chart;
    // The chart is never shown, so resize gives it an area to lay out and print.
    chart.resize(560, 440);
    fillDistancePlot(chart, distanceState({0.5}));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    ASSERT_TRUE(printChart(chart, printer));
    expectFileOfFormat(printer.outputFileName(), ChartFileFormat::Pdf, {});
}

TEST(ChartOutputTest, CopyPutsThePictureOnTheClipboard)
{
    PlotChart chart;
    // The chart is never shown, so the viewport gives it an area to draw into before the copy.
    chart.setViewport(QRect(0, 0, 300, 200));
    fillDistancePlot(chart, distanceState({0.5}));
    // Clearing the clipboard first stops an image left by an earlier run from passing the check.
    QGuiApplication::clipboard()->clear();
    copyChartToClipboard(chart);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_FALSE(copied.isNull());
}

TEST(ChartCommanderSaveTest, SavesByExtensionAndReportsFailures)
{
    QTemporaryDir dir;
    PlotChart chart;
    ChartCommander commander(&chart);
    QStringList errors;
    // Both hooks collect into locals instead of opening dialogs, so the Save path runs unattended.
    commander.setErrorReporter([&](QWidget *, const QString &message) { errors << message; });
    // The upper-case .PDF shows that the Save action matches extensions in any letter case.
    commander.setFileNameChooser([&](QWidget *) { return dir.filePath(QStringLiteral("c.PDF")); });
    fillDistancePlot(chart, distanceState({0.5}));

    commander.action(ChartCommander::Button::Save)->trigger();
    expectFileOfFormat(dir.filePath(QStringLiteral("c.PDF")), ChartFileFormat::Pdf, {});
    EXPECT_TRUE(errors.isEmpty());

    // saveTo returns false and also reports each failure through the reporter: one for the unknown
    // .bmp extension and one for the missing folders.
    EXPECT_FALSE(commander.saveTo(dir.filePath(QStringLiteral("c.bmp"))));
    EXPECT_FALSE(commander.saveTo(dir.filePath(QStringLiteral("no/such/c.png"))));
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("c.bmp")));
    EXPECT_TRUE(errors[1].contains(QStringLiteral("no/such/c.png")));

    // An empty name from the chooser counts as cancelled, so nothing is saved, no error is
    // reported and the count stays 2.
    commander.setFileNameChooser([](QWidget *) { return QString(); }); // cancelled
    commander.action(ChartCommander::Button::Save)->trigger();
    EXPECT_EQ(errors.size(), 2);

    const QByteArray saved = readBytes(dir.filePath(QStringLiteral("c.PDF")));
    {
        // The rewrite of the existing file fails under the limit. The third error must say the
        // file was left as it was, and its bytes must match those read before.
        const FileSizeLimit fullDisk(100);
        EXPECT_FALSE(commander.saveTo(dir.filePath(QStringLiteral("c.PDF"))));
    }
    ASSERT_EQ(errors.size(), 3);
    EXPECT_TRUE(errors[2].contains(QStringLiteral("έμεινε όπως ήταν")));
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("c.PDF"))), saved);
}

} // namespace
} // namespace plots
