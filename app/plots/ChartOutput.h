// Writing a chart to an image or document file, printing it and copying it as a picture.
#pragma once

#include <QSize>
#include <QString>

#include <optional>

class QPrinter;

namespace plots
{

class PlotChart;

enum class ChartFileFormat { Png, Pdf, Svg };

// The format named by the file's extension (.png, .pdf, .svg in any letter case), if any.
std::optional<ChartFileFormat> chartFileFormatFor(const QString &path);

// Writes the chart, drawn at the given size in pixels, to the file. A PNG has `pngScale` (1 to
// 4) pixels for each of the chart's, at 96 dpi times the scale, so it prints at the same size.
// Needs no display. The file is replaced only once all of it has been written: on failure the
// previous file stays as it was, and the function returns false with a message in error.
bool saveChart(PlotChart &chart, const QString &path, ChartFileFormat format, QSize size,
               QString &error, int pngScale = 1);

// Prints the chart on one page, scaled to fit inside the page's print margins with its
// proportions kept. False when the printer could not be used.
bool printChart(PlotChart &chart, QPrinter &printer);

// The chart as a picture on the clipboard.
void copyChartToClipboard(PlotChart &chart);

} // namespace plots
