/*
 * Builds a chart of the requested size without a window and fills it for the chosen plot kind. It
 * then hands the chart to saveChart and returns that call's result and error message.
 */
#include "PlotRendering.h"

#include "PlotChart.h"
#include "PlotFilling.h"

namespace plots
{

bool renderPlot(const AnalysisState &state, PlotKind kind, const QString &path,
                ChartFileFormat format, QSize size, QString &error, const RenderOptions &options)
{
    PlotChart chart;
    chart.resize(size);
    if (kind == PlotKind::Distance) {
        fillDistancePlot(chart, state);
    } else {
        // Set before the fill; only the configuration plot gets these options.
        chart.setConfigurationOptions(options.configuration);
        fillConfigurationPlot(chart, state);
    }
    return saveChart(chart, path, format, size, error, options.pngScale);
}

} // namespace plots
