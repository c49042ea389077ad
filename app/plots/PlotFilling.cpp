/*
 * Fills the distance plot and the configuration plot of a chart from a run's AnalysisState. Values
 * are read from NumberTables with bounds checks, rounded to three decimals as the report shows
 * them and scaled by a thousand; a missing or non-finite coordinate leaves its point out. Each
 * fill function first resets the chart, then adds points to the first series, plus one series per
 * further table in the configuration plot, and sets the axes from the extremes of all points
 * added, then replots. The distance plot also lists the distances in the annotation box.
 */
#include "PlotFilling.h"

#include "AnnotationBox.h"
#include "PlotChart.h"
#include "PointSeries.h"
#include "SeriesPalette.h"
#include "common/NumberText.h"

#include <cmath>
#include <optional>

namespace plots
{

namespace
{

// The plots count in thousandths of the computed values.
constexpr double kPlotScale = 1000;
// The annotation box gets at least this width and one line height per table, so 4 tables ask for
// 60 pixels.
constexpr double kAnnotationMinimumWidth = 85;
constexpr double kAnnotationLineHeight = 15;

std::optional<double> valueAt(const NumberTable &table, int row, int column)
{
    // Any index outside the table gives no value, so the caller leaves the point out rather than
    // read past the table.
    if (row < 0 || row >= table.rows() || column < 0 || column >= table.columns())
        return std::nullopt;
    return table.at(row, column);
}

// Element i of a table that holds one value per table, in a row or in a column.
std::optional<double> vectorValue(const NumberTable &table, int index)
{
    // A one-row table is read along its row and any other along its first column: element 2 is (0,
    // 2) in a 1 by 3 table and (2, 0) in a 3 by 1 table.
    return table.rows() == 1 ? valueAt(table, 0, index) : valueAt(table, index, 0);
}

// A plotted coordinate: the result as the report shows it, in three decimals, and scaled. Values
// that are not finite give none, and their points are left out.
std::optional<double> coordinate(std::optional<double> value)
{
    if (!value)
        return std::nullopt;
    // A value rounded to 0.123 plots at 123; the check after scaling also catches infinities and
    // NaN.
    const double scaled = numbertext::roundedFixed3(*value) * kPlotScale;
    if (!std::isfinite(scaled))
        return std::nullopt;
    return scaled;
}

void addPointFromRow(PointSeries &series, const NumberTable &table, int row,
                     const AnalysisState &state, const QString &label, const PointObject &object)
{
    // The state numbers its axes from 1, so axis 1 reads column 0.
    const std::optional<double> x = coordinate(valueAt(table, row, state.HorizontalAxis - 1));
    const std::optional<double> y = coordinate(valueAt(table, row, state.VerticalAxis - 1));
    if (x && y)
        series.addPoint(*x, *y, label, QColor(), object);
}

void showMarks(PointSeries &series, const QString &name, const QColor &colour)
{
    // Clearing first means a series reused by a later run keeps none of its earlier points.
    series.clear();
    series.setName(name);
    series.setColour(colour);
    series.setMarksVisible(true);
}

// Object i (from 0) of the table that starts at the sheet's object row `firstRow`.
PointObject objectOf(const AnalysisState &state, int firstRow, int i)
{
    // QStringList::value gives an empty name for a row past the end of ObjectNames.
    return {i, state.ObjectNames.value(firstRow + i)};
}

QString distanceLine(const AnalysisState &state, int k)
{
    // Table k's distance is element k - 1 of Kd; without it the line ends with no value.
    const std::optional<double> d = vectorValue(state.Kd, k - 1);
    return QStringLiteral("X%1-Xt = %2")
        .arg(k)
        .arg(d ? numbertext::formatFixed3(*d, state.Decimal) : QString());
}

} // namespace

QString distancePlotTitle()
{
    return QStringLiteral("Άξονας αποστάσεων Χt-Xw");
}

QString configurationPlotTitle(const AnalysisState &state)
{
    return QStringLiteral("Διάγραμμα Xt ~ XwR (άξονας x:") + state.HorizontalAxisName +
           QStringLiteral(", άξονας y:") + state.VerticalAxisName + QStringLiteral(")");
}

void resetChart(PlotChart &chart, const QString &title)
{
    chart.firstSeries()->clear();
    chart.removeAddedSeries();
    chart.removeCustomAxes();
    chart.setBackground(Qt::white);
    chart.axisRect()->setBackground(Qt::white);
    chart.setClipPoints(false);
    chart.legend->setVisible(false);
    chart.setSubFooterText(title);
}

void AddPointSeriesX(PlotChart &chart, const AnalysisState &state)
{
    PointSeries &series = *chart.firstSeries();
    showMarks(series, QStringLiteral("Αποστάσεις"), targetColour());
    // Xt is placed at x 1 without scaling, and every point of this plot lies at y 0.
    series.addPoint(1, 0, QStringLiteral("Xt"), distanceTargetColour());
    const int K = state.OtherTableCount;
    QStringList distances;
    for (int k = 1; k <= K; ++k) {
        // A table whose distance is missing or not finite gets no point but still gets its line in
        // the box.
        if (const std::optional<double> x = coordinate(vectorValue(state.Kd, k - 1)))
            series.addPoint(*x, 0, QStringLiteral("X%1").arg(k));
        distances.append(distanceLine(state, k));
    }
    AnnotationBox &box = *chart.annotation();
    box.setText(distances.join(u'\n'));
    box.setMinimumSize({kAnnotationMinimumWidth, kAnnotationLineHeight * K});
    // The horizontal axis covers the points' x extremes and sits at half the plot area's height.
    chart.addHorizontalAxis(axisRangeFor(series.xExtremes()), 50);
    chart.replot();
}

void AddPointSeriesXY(PlotChart &chart, const AnalysisState &state)
{
    // KwR holds m rows per table: with m = 3, table 2 reads rows 3 to 5. Its object names start at
    // object row k · m, here 6, since the target's objects take rows 0 to m - 1.
    const int m = state.RowsPerTable;
    Extremes xs;
    Extremes ys;
    for (int k = 1; k <= state.OtherTableCount; ++k) {
        PointSeries &table = *chart.addSeries();
        showMarks(table, QStringLiteral("X%1").arg(k), tableColour(k));
        for (int i = 1; i <= m; ++i)
            addPointFromRow(table, state.KwR, (k - 1) * m + i - 1, state,
                            QStringLiteral("X%1-%2").arg(i).arg(k), objectOf(state, k * m, i - 1));
        xs.include(table.xExtremes());
        ys.include(table.yExtremes());
    }
    // The target is filled after the tables, and its extremes join theirs so that both axes cover
    // every point.
    PointSeries &target = *chart.firstSeries();
    showMarks(target, QStringLiteral("Xt"), targetColour());
    for (int i = 1; i <= m; ++i)
        addPointFromRow(target, state.Xtz, i - 1, state, QStringLiteral("X%1-t").arg(i),
                        objectOf(state, 0, i - 1));
    xs.include(target.xExtremes());
    ys.include(target.yExtremes());

    const AxisRange vertical = axisRangeFor(ys);
    const AxisRange horizontal = axisRangeFor(xs);
    // Each axis's position comes from the other axis's range, since a horizontal axis sits at a
    // height in the vertical range and a vertical one at a place in the horizontal range.
    chart.addVerticalAxis(vertical, axisPositionPercent(horizontal));
    chart.addHorizontalAxis(horizontal, axisPositionPercent(vertical));
    // The legend stays hidden here; fillConfigurationPlot shows it afterwards only when the
    // options ask for it.
    chart.legend->setVisible(false);
    chart.replot();
}

void fillDistancePlot(PlotChart &chart, const AnalysisState &state)
{
    resetChart(chart, distancePlotTitle());
    AddPointSeriesX(chart, state);
}

void fillConfigurationPlot(PlotChart &chart, const AnalysisState &state)
{
    resetChart(chart, configurationPlotTitle(state));
    AddPointSeriesXY(chart, state);
    // Called after filling because resetChart has just hidden the legend.
    chart.showChosenLegend();
}

} // namespace plots
