/*
 * Checks how fillDistancePlot and fillConfigurationPlot turn a finished analysis state, made up by
 * the PlotTestState helpers, into the points, labels, colours, box text, axis ranges and axis
 * positions of a PlotChart. Each test fills a fresh chart and compares series point by point
 * through expectPoints. State values show up a thousand times larger as coordinates, so 0.25
 * becomes 250. Some tests fill one chart twice to show that a fill replaces what the earlier run
 * left, and the pixel checks first lay the chart out with layOut so axis pixels exist.
 */
#include "PlotFilling.h"
#include "AnnotationBox.h"
#include "PlotChart.h"
#include "PlotTestState.h"
#include "PointSeries.h"
#include "SeriesPalette.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

#include <cmath>
#include <limits>

namespace plots
{
namespace
{

using testing::configurationState;
using testing::distanceState;

// One expected point; the label is compared as UTF-8 text and is also printed with any coordinate
// that fails, to tell the points apart.
struct Expected {
    double x;
    double y;
    const char *label;
};

void expectPoints(const PointSeries &series, std::initializer_list<Expected> expected)
{
    // A count mismatch ends the helper here, so the loop never reads past the series' last point;
    // the calling test still goes on.
    ASSERT_EQ(series.count(), static_cast<int>(expected.size()));
    int i = 0;
    for (const Expected &e : expected) {
        EXPECT_DOUBLE_EQ(series.point(i).x, e.x) << e.label;
        EXPECT_DOUBLE_EQ(series.point(i).y, e.y) << e.label;
        EXPECT_EQ(series.point(i).label, QString::fromUtf8(e.label));
        ++i;
    }
}

// Lays the chart out at a known size, as it is on screen.
void layOut(PlotChart &chart)
{
    // Replot after setting the viewport, so the axis rectangle and the axis pixel positions read
    // afterwards belong to this size.
    chart.setViewport(QRect(0, 0, 560, 440));
    chart.replot();
}

TEST(DistancePlotTest, ThreeTablesGiveFourPointsOnOneLineAndAThreeLineBox)
{
    PlotChart chart;
    fillDistancePlot(chart, distanceState({0.25, 0.5, 1.125}));

    ASSERT_EQ(chart.seriesCount(), 1);
    const PointSeries &series = *chart.firstSeries();
    // The target sits at x = 1 and each further table at its distance times 1000 on the line y =
    // 0: 0.25 gives 250, 1.125 gives 1125.
    expectPoints(series, {{1, 0, "Xt"}, {250, 0, "X1"}, {500, 0, "X2"}, {1125, 0, "X3"}});
    EXPECT_TRUE(series.marksVisible());
    // The target's mark is blue, every table's mark red.
    EXPECT_EQ(series.pointColour(0), QColor(0, 0, 255));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(series.pointColour(i), QColor(255, 0, 0));

    const AnnotationBox &box = *chart.annotation();
    EXPECT_TRUE(box.shown());
    // Each distance is written with three decimals, one line per table in table order.
    EXPECT_EQ(box.text(), QStringLiteral("X1-Xt = 0.250\nX2-Xt = 0.500\nX3-Xt = 1.125"));
    EXPECT_EQ(box.topLeft(), QPointF(19, 22));
    EXPECT_EQ(box.minimumSize(), QSizeF(85, 45));
    EXPECT_GE(box.rect().width(), 85);
    EXPECT_GE(box.rect().height(), 45);
    EXPECT_EQ(box.fillColour().alpha(), 64); // 75 % transparent

    EXPECT_TRUE(chart.hasHorizontalAxis());
    EXPECT_FALSE(chart.hasVerticalAxis());
    // The range pads the points by a tenth of the largest value: 1125 / 10 = 112.5 on each side,
    // so it runs from -111.5 to 1237.5.
    EXPECT_EQ(chart.horizontalRange(), (AxisRange{1 - 112.5, 1125 + 112.5}));
    // Only the horizontal axis is drawn, half way up the plot area.
    EXPECT_DOUBLE_EQ(chart.horizontalAxisPercent(), 50);
    EXPECT_TRUE(chart.xAxis->visible());
    EXPECT_FALSE(chart.yAxis->visible());
    EXPECT_FALSE(chart.xAxis->grid()->visible());
}

TEST(DistancePlotTest, ResetGivesTheTitleLineWhiteBackgroundNoClippingAndNoLegend)
{
    PlotChart chart;
    // Clipping and legend are switched on before the fill, so the checks below show that filling
    // turns them off again.
    chart.setClipPoints(true);
    chart.legend->setVisible(true);
    fillDistancePlot(chart, distanceState({0.25}));

    EXPECT_EQ(chart.subFooterText(),
              QStringLiteral("Άξονας αποστάσεων ") + QChar(0x03A7) + QStringLiteral("t-Xw"));
    EXPECT_TRUE(chart.subFooter()->visible());
    EXPECT_TRUE(chart.subFooter()->font().bold());
    EXPECT_EQ(chart.subFooter()->font().pointSize(), 9);
    EXPECT_EQ(chart.subFooter()->textColor(), QColor(Qt::black));
    EXPECT_FALSE(chart.clipPoints());
    EXPECT_FALSE(chart.firstSeries()->clipsToPlotArea());
    EXPECT_FALSE(chart.legend->visible());
    // Rendering the chart shows a white background both outside and inside the plot area.
    const QImage picture = chart.toPixmap(200, 150).toImage();
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(170, 20), QColor(Qt::white)); // inside the plot area
}

TEST(DistancePlotTest, BoxGrowsToFitItsText)
{
    PlotChart chart;
    // A distance this large makes the text wider than the 85-wide minimum, so the box must widen
    // beyond it.
    fillDistancePlot(chart, distanceState({123456.789}));
    const AnnotationBox &box = *chart.annotation();
    const QSizeF text = QFontMetricsF(box.font()).size(0, box.text());
    EXPECT_GT(box.rect().width(), text.width());
    EXPECT_GT(box.rect().width(), 85);
    EXPECT_GT(box.rect().height(), text.height());
}

TEST(DistancePlotTest, NoFurtherTableDrawsOnlyTheTargetAndNoBox)
{
    PlotChart chart;
    fillDistancePlot(chart, distanceState({0.25, 0.5}));
    // Refilling the same chart with no tables must drop the earlier table points and hide the box;
    // with only the target left, the range falls back to -1000..1000.
    fillDistancePlot(chart, distanceState({}));
    expectPoints(*chart.firstSeries(), {{1, 0, "Xt"}});
    EXPECT_FALSE(chart.annotation()->shown());
    EXPECT_EQ(chart.horizontalRange(), (AxisRange{-1000, 1000}));
    EXPECT_DOUBLE_EQ(chart.horizontalAxisPercent(), 50);
}

TEST(DistancePlotTest, NonFiniteDistanceIsLeftOutButListed)
{
    PlotChart chart;
    // The NaN of table 2 gets no point, but the box still lists it, so box lines keep matching
    // table numbers.
    fillDistancePlot(chart, distanceState({0.5, std::numeric_limits<double>::quiet_NaN()}));
    expectPoints(*chart.firstSeries(), {{1, 0, "Xt"}, {500, 0, "X1"}});
    EXPECT_EQ(chart.annotation()->text(), QStringLiteral("X1-Xt = 0.500\nX2-Xt = NaN"));
}

TEST(DistancePlotTest, TextsAreReadWithTheRunsDecimalSeparator)
{
    PlotChart chart;
    // With a comma as the run's decimal separator, the box shows 0,250 while the point still lands
    // at 250.
    const AnalysisState state = distanceState({0.25}, u',');
    fillDistancePlot(chart, state);
    expectPoints(*chart.firstSeries(), {{1, 0, "Xt"}, {250, 0, "X1"}});
    EXPECT_EQ(chart.annotation()->text(), QStringLiteral("X1-Xt = 0,250"));
}

TEST(DistancePlotTest, DistancesInARowAreReadAsWell)
{
    AnalysisState state = distanceState({});
    // Here Kd holds the distances in one row of two columns rather than one column per table, and
    // they are read in column order.
    state.OtherTableCount = 2;
    state.Kd = NumberTable(1, 2);
    state.Kd.set(0, 0, 0.1);
    state.Kd.set(0, 1, 0.2);
    PlotChart chart;
    fillDistancePlot(chart, state);
    expectPoints(*chart.firstSeries(), {{1, 0, "Xt"}, {100, 0, "X1"}, {200, 0, "X2"}});
}

// 0.1 · (t + 1) · (i + 1) · (j + 1), its sign alternating between neighbouring cells.
double sample(int table, int object, int variable)
{
    // For example sample(0, 0, 0) = 0.1 and sample(0, 0, 1) = -0.2, which give the target's first
    // point (100, -200).
    const double sign = (object + variable) % 2 == 0 ? 1 : -1;
    return sign * 0.1 * (table + 1) * (object + 1) * (variable + 1);
}

TEST(ConfigurationPlotTest, FourObjectsAndTwoTablesGiveThreeLabelledSeries)
{
    PlotChart chart;
    // Four objects, two further tables and two variables, with variable 1 across and variable 2 up
    // by default.
    fillConfigurationPlot(chart, configurationState(4, 2, 2, sample));

    ASSERT_EQ(chart.seriesCount(), 3);
    const PointSeries &target = *chart.firstSeries();
    EXPECT_EQ(target.name(), QStringLiteral("Xt"));
    EXPECT_EQ(target.colour(), QColor(255, 0, 0));
    // Labels read X, the object number from 1, a dash, then t for the target or the table number.
    expectPoints(
        target,
        {{100, -200, "X1-t"}, {-200, 400, "X2-t"}, {300, -600, "X3-t"}, {-400, 800, "X4-t"}});
    expectPoints(
        *chart.series(1),
        {{200, -400, "X1-1"}, {-400, 800, "X2-1"}, {600, -1200, "X3-1"}, {-800, 1600, "X4-1"}});
    expectPoints(
        *chart.series(2),
        {{300, -600, "X1-2"}, {-600, 1200, "X2-2"}, {900, -1800, "X3-2"}, {-1200, 2400, "X4-2"}});
    for (int s = 0; s < 3; ++s)
        EXPECT_TRUE(chart.series(s)->marksVisible());
    EXPECT_EQ(chart.series(1)->colour(), tableColour(1));
    EXPECT_EQ(chart.series(2)->colour(), tableColour(2));
    EXPECT_NE(chart.series(1)->colour(), chart.series(2)->colour());

    // The ranges pad by a tenth of the largest absolute value: x runs from -1200 to 900, pad 120,
    // giving -1320..1020; y runs from -1800 to 2400, pad 240, giving -2040..2640.
    EXPECT_EQ(chart.horizontalRange(), (AxisRange{-1320, 1020}));
    EXPECT_EQ(chart.verticalRange(), (AxisRange{-2040, 2640}));
    // The vertical axis stands where x = 0 falls, 1320 of the 2340 width from the left; the
    // horizontal axis sits 2040 of the 4680 height from the bottom.
    EXPECT_DOUBLE_EQ(chart.verticalAxisPercent(), 100 * 1320.0 / 2340);
    EXPECT_DOUBLE_EQ(chart.horizontalAxisPercent(), 100 * 2040.0 / 4680);
    EXPECT_EQ(chart.subFooterText(),
              QStringLiteral("Διάγραμμα Xt ~ XwR (άξονας x:V1, άξονας y:V2)"));
}

TEST(ConfigurationPlotTest, AxesCrossAtTheOriginOnScreenAndAfterResizing)
{
    PlotChart chart;
    fillConfigurationPlot(chart, configurationState(4, 2, 2, sample));
    // The wide, low second size checks that the axis positions follow the percentages again after
    // a resize, not only at the first layout.
    for (const QSize size : {QSize(560, 440), QSize(900, 300)}) {
        chart.setViewport(QRect(QPoint(0, 0), size));
        chart.replot();
        const QRect area = chart.axisRect()->rect();
        // The 1.5 pixels allow for rounding between the chart's axis pixel and where the other
        // axis maps 0.
        EXPECT_NEAR(chart.horizontalAxisPixel(), chart.yAxis->coordToPixel(0), 1.5);
        EXPECT_NEAR(chart.verticalAxisPixel(), chart.xAxis->coordToPixel(0), 1.5);
        EXPECT_NEAR(area.bottom() - chart.horizontalAxisPixel(),
                    chart.horizontalAxisPercent() / 100 * area.height(), 1);
        EXPECT_NEAR(chart.verticalAxisPixel() - area.left(),
                    chart.verticalAxisPercent() / 100 * area.width(), 1);
    }
}

TEST(ConfigurationPlotTest, AllPositiveValuesPlaceTheVerticalAxisByTheRangesEnds)
{
    PlotChart chart;
    fillConfigurationPlot(chart, configurationState(3, 1, 2, [](int t, int i, int j) {
                              return 0.1 * (t + 1) + 0.2 * i + 0.05 * j;
                          }));
    // Every x lies between 100 and 600, padded by 60 to 40..660, so 0 is outside the range and the
    // percent checked is 100 · 40 / 700.
    const AxisRange x = chart.horizontalRange();
    ASSERT_GT(x.lower, 0);
    EXPECT_DOUBLE_EQ(chart.verticalAxisPercent(), 100 * x.lower / (x.upper + x.lower));
    layOut(chart);
    const QRect area = chart.axisRect()->rect();
    EXPECT_NEAR(chart.verticalAxisPixel() - area.left(),
                x.lower / (x.upper + x.lower) * area.width(), 1);
}

TEST(ConfigurationPlotTest, VariablesThreeAndOnePutVariableThreeAcross)
{
    // Variable 3 across and variable 1 up: the target's first point is 1000 times (sample(0,0,2),
    // sample(0,0,0)) = (300, 100), and the given axis names replace V3 and V1 in the title.
    AnalysisState state = configurationState(2, 1, 3, sample, 3, 1);
    state.HorizontalAxisName = QStringLiteral("Ύψος");
    state.VerticalAxisName = QStringLiteral("Βάρος");
    PlotChart chart;
    fillConfigurationPlot(chart, state);
    expectPoints(*chart.firstSeries(), {{300, 100, "X1-t"}, {-600, -200, "X2-t"}});
    expectPoints(*chart.series(1), {{600, 200, "X1-1"}, {-1200, -400, "X2-1"}});
    EXPECT_EQ(chart.subFooterText(),
              QStringLiteral("Διάγραμμα Xt ~ XwR (άξονας x:Ύψος, άξονας y:Βάρος)"));
}

TEST(ConfigurationPlotTest, TheRotatedTableCountsInTheRanges)
{
    PlotChart chart;
    // Only the rotated table is negative and large, -2000 and -4000, so the range -4400..600 (pad
    // 400) shows its points count alongside the target's 100 and 200.
    fillConfigurationPlot(chart, configurationState(2, 1, 2, [](int t, int i, int) {
                              return t == 0 ? 0.1 * (i + 1) : -2.0 * (i + 1);
                          }));
    EXPECT_EQ(chart.horizontalRange(), (AxisRange{-4400, 600}));
}

TEST(ConfigurationPlotTest, EqualValuesOfAVariableUseTheFallbackRangeAndTheMiddle)
{
    PlotChart chart;
    fillConfigurationPlot(chart, configurationState(3, 1, 2, [](int, int i, int j) {
                              // Every y is 0.7, so the vertical range has no span and falls back
                              // to -1000..1000 with the horizontal axis in the middle, while x
                              // still gets 100..300 padded by 30.
                              return j == 1 ? 0.7 : 0.1 * (i + 1);
                          }));
    EXPECT_EQ(chart.verticalRange(), (AxisRange{-1000, 1000}));
    EXPECT_DOUBLE_EQ(chart.horizontalAxisPercent(), 50);
    EXPECT_EQ(chart.horizontalRange(), (AxisRange{70, 330}));
}

TEST(ConfigurationPlotTest, NoFinitePointLeavesEveryPointOutAndCentresBothAxes)
{
    PlotChart chart;
    // With every value NaN, no series keeps a point, both ranges use the fallback and both axes
    // are centred.
    fillConfigurationPlot(chart, configurationState(3, 2, 2, [](int, int, int) {
                              return std::numeric_limits<double>::quiet_NaN();
                          }));
    for (int s = 0; s < chart.seriesCount(); ++s)
        EXPECT_EQ(chart.series(s)->count(), 0);
    EXPECT_EQ(chart.horizontalRange(), (AxisRange{-1000, 1000}));
    EXPECT_EQ(chart.verticalRange(), (AxisRange{-1000, 1000}));
    EXPECT_DOUBLE_EQ(chart.horizontalAxisPercent(), 50);
    EXPECT_DOUBLE_EQ(chart.verticalAxisPercent(), 50);
}

TEST(ConfigurationPlotTest, PointWithOneNonFiniteCoordinateIsLeftOut)
{
    PlotChart chart;
    // Only the target's second object gets an infinite y; that point is dropped and the rest keep
    // their own object numbers, so X3-t is not renumbered.
    fillConfigurationPlot(chart, configurationState(3, 1, 2, [](int t, int i, int j) {
                              return t == 0 && i == 1 && j == 1
                                         ? std::numeric_limits<double>::infinity()
                                         : 0.1 * (i + 1);
                          }));
    expectPoints(*chart.firstSeries(), {{100, 100, "X1-t"}, {300, 300, "X3-t"}});
}

TEST(ConfigurationPlotTest, SeriesOfEarlierRunsAreRemoved)
{
    PlotChart chart;
    // The first run makes four series, the target and three tables; the second, with one table,
    // must leave only two, the second named X1.
    fillConfigurationPlot(chart, configurationState(2, 3, 2, sample));
    ASSERT_EQ(chart.seriesCount(), 4);
    fillConfigurationPlot(chart, configurationState(2, 1, 2, sample));
    EXPECT_EQ(chart.seriesCount(), 2);
    EXPECT_EQ(chart.series(1)->name(), QStringLiteral("X1"));
}

TEST(ConfigurationPlotTest, AnyNumberOfTablesWithColoursTakenInTurnAndNeverRed)
{
    // 120 tables exceed the palette, so table colours repeat with period tableColourCount: series
    // k shares the colour of series (k - 1) % colours + 1, and none takes the target's red.
    const int K = 120;
    PlotChart chart;
    fillConfigurationPlot(chart, configurationState(2, K, 2, sample));
    ASSERT_EQ(chart.seriesCount(), K + 1);
    const int colours = tableColourCount();
    for (int k = 1; k <= K; ++k) {
        EXPECT_NE(chart.series(k)->colour(), QColor(255, 0, 0)) << k;
        EXPECT_EQ(chart.series(k)->colour(), chart.series((k - 1) % colours + 1)->colour()) << k;
    }
    for (int a = 1; a <= colours; ++a)
        for (int b = a + 1; b <= colours; ++b)
            EXPECT_NE(tableColour(a), tableColour(b));
    // Labels carry the full table number even past the palette: object 2 of table 120 is X2-120.
    EXPECT_EQ(chart.series(K)->point(1).label, QStringLiteral("X2-120"));
}

TEST(ConfigurationPlotTest, MissingCellsOfAShortStateAreLeftOutWithoutHarm)
{
    AnalysisState state = configurationState(3, 2, 2, sample);
    // KwR gets 4 rows where 3 objects times 2 tables need 6, and the horizontal axis names a fifth
    // variable of two; the fill must read no missing cell and draw no point.
    state.KwR = NumberTable(4, 2); // one table's rows missing
    for (int r = 0; r < 4; ++r)
        for (int j = 0; j < 2; ++j)
            state.KwR.set(r, j, 0.1);
    state.HorizontalAxis = 5; // beyond the columns
    PlotChart chart;
    fillConfigurationPlot(chart, state);
    for (int s = 0; s < chart.seriesCount(); ++s)
        EXPECT_EQ(chart.series(s)->count(), 0);
}

} // namespace
} // namespace plots
