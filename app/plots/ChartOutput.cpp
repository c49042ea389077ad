/*
 * Draws a chart into PNG, PDF or SVG bytes in memory and writes them with writeFileSafely; it also
 * prints on a QPrinter and copies a pixmap to the clipboard. Every file goes saveChart →
 * chartBytes → one format builder, and an empty byte array means the drawing failed. Drawing at
 * another size lays the chart out again, so saveChart and printChart replot it afterwards for the
 * screen.
 */
#include "ChartOutput.h"

#include "PlotChart.h"
#include "common/ExplainedError.h"
#include "common/SafeFileWriter.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>

namespace plots
{

namespace
{

constexpr int kDotsPerInch = 96;
constexpr double kPointsPerInch = 72;
constexpr double kMetersPerInch = 0.0254;
// Print margins in percent of the page: left, top, right, bottom.
constexpr double kPrintMargins[4] = {15, 11, 15, 11};

QString drawFailedMessage(const QString &path)
{
    return QStringLiteral("Το γράφημα δεν αποθηκεύτηκε στο αρχείο:\n%1").arg(path);
}

QByteArray pngBytes(PlotChart &chart, QSize size, int scale)
{
    QImage image = chart.toPixmap(size.width(), size.height(), scale).toImage();
    // Sets the density to 96·scale dots per inch, expressed in dots per metre, so the image prints
    // at the same size whatever the scale. Scale 1 gives 3779.5, rounded to 3780; scale 2 gives
    // 7559.
    const int dotsPerMeter = qRound(kDotsPerInch * scale / kMetersPerInch);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

// One page the size of the chart, drawn as vectors.
QByteArray pdfBytes(PlotChart &chart, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Vistrel"));
        writer.setTitle(chart.subFooterText());
        writer.setResolution(kDotsPerInch);
        // Pixels become points at 72/96, so a chart of 800×600 pixels gets a page of 600×450
        // points, with no margins.
        writer.setPageSize(QPageSize(QSizeF(size) * kPointsPerInch / kDotsPerInch, QPageSize::Point,
                                     QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF());
        QCPPainter painter;
        if (!painter.begin(&writer))
            return {};
        // Each setMode call turns on one flag, so vector drawing and no caching both apply.
        painter.setMode(QCPPainter::pmVectorized);
        painter.setMode(QCPPainter::pmNoCaching);
        chart.toPainter(&painter, size.width(), size.height());
        if (!painter.end())
            return {};
    }
    return bytes;
}

QByteArray svgBytes(PlotChart &chart, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // A view box equal to the size makes one SVG unit one chart pixel.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kDotsPerInch);
    generator.setTitle(chart.subFooterText());
    QCPPainter painter;
    if (!painter.begin(&generator))
        return {};
    chart.toPainter(&painter, size.width(), size.height());
    return painter.end() ? bytes : QByteArray();
}

// The whole file in memory, so that it can be written safely; empty when it could not be drawn.
QByteArray chartBytes(PlotChart &chart, ChartFileFormat format, QSize size, int pngScale)
{
    switch (format) {
    case ChartFileFormat::Png:
        return pngBytes(chart, size, pngScale);
    case ChartFileFormat::Pdf:
        return pdfBytes(chart, size);
    case ChartFileFormat::Svg:
        return svgBytes(chart, size);
    }
    // Reached only for a value outside the three formats.
    return {};
}

} // namespace

std::optional<ChartFileFormat> chartFileFormatFor(const QString &path)
{
    // suffix() is the text after the last dot: "a.PNG" gives Png, "b.tar.svg" gives Svg, and a
    // name with no dot gives no format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png")
        return ChartFileFormat::Png;
    if (suffix == u"pdf")
        return ChartFileFormat::Pdf;
    if (suffix == u"svg")
        return ChartFileFormat::Svg;
    return std::nullopt;
}

bool saveChart(PlotChart &chart, const QString &path, ChartFileFormat format, QSize size,
               QString &error, int pngScale)
{
    // An invalid or empty size, or a scale outside 1..kLargestPngScale, draws nothing and ends in
    // the general failure message.
    const bool drawable =
        size.isValid() && !size.isEmpty() && pngScale >= 1 && pngScale <= kLargestPngScale;
    const QByteArray bytes = drawable ? chartBytes(chart, format, size, pngScale) : QByteArray();
    // Drawing for the file lays the chart out at the file's size; lay it out for the screen again.
    chart.replot();
    if (bytes.isEmpty()) {
        error = drawFailedMessage(path);
        return false;
    }
    try {
        writeFileSafely(path, bytes);
    } catch (const ExplainedError &failure) {
        error = failure.explanation();
        return false;
    }
    return true;
}

bool printChart(PlotChart &chart, QPrinter &printer)
{
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // With margins of 15% at the sides and 11% at top and bottom, a page of 1000×1400 pixels
    // leaves an area at (150, 154) that is 700×1092.
    const QRectF area(page.width() * kPrintMargins[0] / 100, page.height() * kPrintMargins[1] / 100,
                      page.width() * (1 - (kPrintMargins[0] + kPrintMargins[2]) / 100),
                      page.height() * (1 - (kPrintMargins[1] + kPrintMargins[3]) / 100));
    // A chart with no size yet is drawn at 578×440. In the area above, scale = min(700/578,
    // 1092/440) ≈ 1.21, so the chart prints at about 700×533, centred by the translation.
    const QSize size = chart.size().isEmpty() ? QSize(578, 440) : chart.size();
    const double scale = std::min(area.width() / size.width(), area.height() / size.height());
    const QSizeF printed = QSizeF(size) * scale;
    QCPPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.translate(area.center() - QPointF(printed.width() / 2, printed.height() / 2));
    painter.scale(scale, scale);
    chart.toPainter(&painter, size.width(), size.height());
    const bool done = painter.end();
    chart.replot();
    return done;
}

void copyChartToClipboard(PlotChart &chart)
{
    QGuiApplication::clipboard()->setImage(chart.toPixmap().toImage());
}

} // namespace plots
