/*
 * Tests the configuration plot's display options and the editor that sets them.
 * ConfigurationOptions is written as four flags in this order: residual arrows, object-name
 * labels, placed labels and legend, matching the braced values and the editor's ticked boxes. The
 * fixture fixes the viewport to kChartSize, sets the options before filling, then replots, so
 * label rectangles and pixel positions match a picture drawn at that size. Helpers count
 * overlapping labels and labels over tick labels, and read pixels from a drawn image. The last
 * tests answer the chart editor through a queued callback, check that the choices are kept for
 * later runs, and check that the distance plot's editor offers only the PNG scale.
 */
#include "ChartCommander.h"
#include "ChartEditDialog.h"
#include "PlotChart.h"
#include "PlotFilling.h"
#include "PlotTestState.h"
#include "PointSeries.h"
#include "ResidualArrows.h"
#include "SeriesMarks.h"
#include "SeriesPalette.h"
#include "TOutPutFrm2.h"
#include "TOutputFrm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

namespace plots
{
namespace
{

using testing::configurationState;

// Shared by the viewport and the pixmap, so pixel positions taken from a series match pixels in
// the drawn image.
constexpr QSize kChartSize(560, 440);

// Two objects; table 1 holds them 0.6 to the right of the target's, so each residual is a
// horizontal arrow.
double shifted(int table, int object, int variable)
{
    // The target's objects sit at (-0.8, 0.8) and (0.8, -0.8). Table 1 moves only the first
    // variable, giving x values of -0.2 and 0.2, so each residual runs along x alone.
    const double target = (object == 0 ? -0.8 : 0.8) * (variable == 0 ? 1 : -1);
    return target + (table == 1 && variable == 0 ? (object == 0 ? 0.6 : -0.6) : 0);
}

// Every table the same as the target: each object's points coincide.
double coinciding(int, int object, int variable)
{
    // The value does not depend on the table, so object 0 is at (0.3, -0.3) and object 1 at (0.6,
    // -0.6) in every table.
    return 0.3 * (object + 1) * (variable == 0 ? 1 : -1);
}

AnalysisState withObjectNames(AnalysisState state)
{
    // Makes one name per row across the target and every other table. With 2 rows and 2 other
    // tables that is 6 names, numbered from 1.
    for (int row = 0; row < state.RowsPerTable * (state.OtherTableCount + 1); ++row)
        state.ObjectNames << QStringLiteral("Αντικείμενο %1").arg(row + 1);
    return state;
}

QImage drawn(PlotChart &chart)
{
    // Draws offscreen at the fixed size, so no shown window is needed.
    return chart.toPixmap(kChartSize.width(), kChartSize.height()).toImage();
}

QPoint pixelOf(const PointSeries &series, int index)
{
    return series.pixelPosition(index).toPoint();
}

// Whether anything but the white background is drawn within a pixel of `pixel`, up or down.
bool drawnNear(const QImage &image, QPoint pixel)
{
    // Checking the rows above and below allows a horizontal arrow to land one pixel off after
    // rounding.
    for (int dy = -1; dy <= 1; ++dy)
        if (image.pixelColor(pixel + QPoint(0, dy)) != QColor(Qt::white))
            return true;
    return false;
}

class ConfigurationOptionsTest : public ::testing::Test
{
  protected:
    void fill(const AnalysisState &state, const ConfigurationOptions &options)
    {
        chart.setViewport(QRect(QPoint(0, 0), kChartSize));
        chart.setConfigurationOptions(options);
        fillConfigurationPlot(chart, state);
        chart.replot();
    }

    std::vector<QRectF> labelRects()
    {
        std::vector<QRectF> rects;
        for (int s = 0; s < chart.seriesCount(); ++s)
            for (int i = 0; i < chart.series(s)->count(); ++i)
                rects.push_back(chart.marks()->labelRect({chart.series(s), i}));
        return rects;
    }

    int overlappingLabelPairs()
    {
        const std::vector<QRectF> rects = labelRects();
        int pairs = 0;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                pairs += rects[i].intersects(rects[j]) ? 1 : 0;
        return pairs;
    }

    int labelsOverTickLabels()
    {
        int covering = 0;
        for (const QRectF &label : labelRects())
            for (const QRectF &tick : chart.tickLabelRects())
                covering += label.intersects(tick) ? 1 : 0;
        return covering;
    }

    PlotChart chart;
};

TEST_F(ConfigurationOptionsTest, ArrowsRunFromEachTargetPointToTheSameObjectInEveryTable)
{
    for (bool arrows : {false, true}) {
        SCOPED_TRACE(arrows ? "arrows" : "no arrows");
        // Two objects and one other table, with only the arrows flag changing between runs.
        fill(configurationState(2, 1, 2, shifted), {arrows, false, false, false});
        EXPECT_EQ(chart.residualArrows()->visible(), arrows);
        const QImage image = drawn(chart);
        for (int i = 0; i < 2; ++i) {
            const QPoint middle =
                (pixelOf(*chart.firstSeries(), i) + pixelOf(*chart.series(1), i)) / 2;
            EXPECT_EQ(drawnNear(image, middle), arrows) << "object " << i;
        }
        // Nothing joins the two objects.
        const QPoint across =
            (pixelOf(*chart.firstSeries(), 0) * 3 + pixelOf(*chart.series(1), 1)) / 4;
        EXPECT_FALSE(drawnNear(image, across));
    }
}

TEST_F(ConfigurationOptionsTest, CoincidingPointsShowTheTargetOnTop)
{
    fill(configurationState(2, 2, 2, coinciding), {});
    const QImage image = drawn(chart);
    for (int i = 0; i < 2; ++i) {
        // coinciding puts an object's points on one pixel in every table, so only one series can
        // be seen there.
        ASSERT_EQ(pixelOf(*chart.firstSeries(), i), pixelOf(*chart.series(2), i));
        // Beside the label's line, which starts at the centre.
        const QPoint inside = pixelOf(*chart.firstSeries(), i) + QPoint(0, 2);
        // The target's colour must show there, so the target is drawn on top.
        EXPECT_EQ(image.pixelColor(inside).rgb(), targetColour().rgb());
    }
}

TEST_F(ConfigurationOptionsTest, LabelsNameTheObjectsWhenChosen)
{
    const AnalysisState state = withObjectNames(configurationState(2, 2, 2, shifted));
    fill(state, {});
    // Without names, a label joins X, the object number, and t for the target or the table number.
    EXPECT_EQ(chart.marks()->labelText({chart.firstSeries(), 1}), QStringLiteral("X2-t"));
    EXPECT_EQ(chart.marks()->labelText({chart.series(2), 0}), QStringLiteral("X1-2"));

    fill(state, {false, true, false, false});
    EXPECT_EQ(chart.marks()->labelText({chart.firstSeries(), 1}), QStringLiteral("Αντικείμενο 2"));
    // With names on, rows count across tables. Series 1, object 0 is row 2 + 0 + 1 = 3, and series
    // 2, object 1 is row 4 + 1 + 1 = 6.
    EXPECT_EQ(chart.marks()->labelText({chart.series(1), 0}), QStringLiteral("Αντικείμενο 3"));
    EXPECT_EQ(chart.marks()->labelText({chart.series(2), 1}), QStringLiteral("Αντικείμενο 6"));
}

TEST_F(ConfigurationOptionsTest, PlacedLabelsCoverNoOtherLabelPointOrAxisLabel)
{
    const AnalysisState state = configurationState(2, 2, 2, coinciding);
    fill(state, {});
    // All of an object's labels sit over one point, so the usual placement must overlap.
    EXPECT_GT(overlappingLabelPairs(), 0); // every label of an object in one place

    fill(state, {false, false, true, false});
    EXPECT_EQ(overlappingLabelPairs(), 0);
    EXPECT_EQ(labelsOverTickLabels(), 0);
    // Placed labels must also cover no point's centre.
    for (const QRectF &label : labelRects())
        for (int s = 0; s < chart.seriesCount(); ++s)
            for (int i = 0; i < chart.series(s)->count(); ++i)
                EXPECT_FALSE(label.contains(chart.series(s)->pixelPosition(i)));
}

// The target's object 1 about 30 pixels below the horizontal axis, under the tick at 500: its
// usual label covers the tick's.
double underATick(int table, int object, int variable)
{
    // The target's object 1 sits at (0.5, -0.075). Every other point has y equal to 0.8 and x
    // equal to -0.8 or -0.3.
    if (object == 0 || table == 1)
        return variable == 0 ? -0.8 + 0.5 * object : 0.8;
    return variable == 0 ? 0.5 : -0.075;
}

TEST_F(ConfigurationOptionsTest, APlacedLabelMovesOffTheAxisLabels)
{
    fill(configurationState(2, 1, 2, underATick), {});
    // Confirms that a tick at 500 exists, so the usual label covers its tick label and the placed
    // label has something to avoid.
    ASSERT_TRUE(chart.xAxis->tickVector().contains(500));
    ASSERT_GT(labelsOverTickLabels(), 0);
    fill(configurationState(2, 1, 2, underATick), {false, false, true, false});
    EXPECT_EQ(labelsOverTickLabels(), 0);
}

TEST_F(ConfigurationOptionsTest, ADraggedPlacedLabelFollowsTheMouse)
{
    fill(configurationState(2, 2, 2, coinciding), {false, false, true, false});
    const MarkRef mark{chart.series(1), 0};
    const QRectF placed = chart.marks()->labelRect(mark);
    // shiftLabel moves the placed rectangle by the offset.
    chart.series(1)->shiftLabel(0, {15, 25});
    EXPECT_EQ(chart.marks()->labelRect(mark), placed.translated(15, 25));
}

TEST_F(ConfigurationOptionsTest, TheLegendNamesTheTargetAndEveryTable)
{
    fill(configurationState(2, 2, 2, shifted), {});
    // The legend is off by default.
    EXPECT_FALSE(chart.legend->visible());
    fill(configurationState(2, 2, 2, shifted), {false, false, false, true});
    ASSERT_TRUE(chart.legend->visible());
    ASSERT_EQ(chart.legend->itemCount(), 3);
    // The order is the target first, then each table in turn.
    const QStringList names = {QStringLiteral("Xt"), QStringLiteral("X1"), QStringLiteral("X2")};
    for (int i = 0; i < 3; ++i) {
        auto *item = qobject_cast<QCPPlottableLegendItem *>(chart.legend->item(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->plottable()->name(), names[i]);
    }
}

// Answers the chart editor once it is open: ticks the configuration choices asked for, sets the
// PNG scale and presses OK.
void answerChartEditor(const QStringList &ticks, int pngScale)
{
    // The Edit trigger does not return while the editor is open, so the answer is queued
    // beforehand and runs inside the dialog's event loop. An ASSERT failure there leaves only the
    // callback.
    QTimer::singleShot(0, [ticks, pngScale] {
        auto *dialog = qobject_cast<ChartEditDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (const QString &name : ticks)
            dialog->findChild<QCheckBox *>(name)->setChecked(true);
        dialog->findChild<QSpinBox *>(QStringLiteral("pngScaleEdit"))->setValue(pngScale);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
}

TEST(ChartEditorChoicesTest, ChosenInTheEditorAndKeptForEveryLaterRun)
{
    TOutPutFrm2 window;
    PlotChart &chart = *window.chart();
    const AnalysisState state = withObjectNames(configurationState(2, 1, 2, shifted));
    fillConfigurationPlot(chart, state);
    EXPECT_EQ(chart.configurationOptions(), ConfigurationOptions{});

    answerChartEditor({QStringLiteral("residualArrowsCheck"),
                       QStringLiteral("objectNameLabelsCheck"), QStringLiteral("legendCheck")},
                      3);
    window.commander()->action(ChartCommander::Button::Edit)->trigger();
    // Arrows, names and legend are ticked, and placed labels are left off.
    const ConfigurationOptions chosen{true, true, false, true};
    EXPECT_EQ(chart.configurationOptions(), chosen);

    // A new fill with different data keeps the editor's choices. With 2 rows per table, series 2,
    // object 0 is row 5.
    fillConfigurationPlot(chart, withObjectNames(configurationState(2, 2, 2, coinciding)));
    EXPECT_EQ(chart.configurationOptions(), chosen);
    EXPECT_TRUE(chart.residualArrows()->visible());
    EXPECT_TRUE(chart.legend->visible());
    EXPECT_EQ(chart.marks()->labelText({chart.series(2), 0}), QStringLiteral("Αντικείμενο 5"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plot.png"));
    ASSERT_TRUE(window.commander()->saveTo(path));
    // The editor's scale of 3 carries through to saveTo, giving three times the chart's size in
    // pixels.
    EXPECT_EQ(QImage(path).size(), chart.size() * 3);
}

TEST(ChartEditorChoicesTest, TheDistancePlotOffersOnlyThePngScale)
{
    TOutputFrm window;
    ChartEditDialog dialog(window.chart()->settings());
    // The dialog has no checkbox at all, since the distance plot has no configuration options.
    EXPECT_EQ(dialog.findChild<QCheckBox *>(), nullptr);
    dialog.findChild<QSpinBox *>(QStringLiteral("pngScaleEdit"))->setValue(2);
    // The settings carry no configuration part, so applying them takes the scale and leaves the
    // chart's options empty.
    EXPECT_EQ(dialog.settings().configuration, std::nullopt);
    window.chart()->applySettings(dialog.settings());
    EXPECT_EQ(window.chart()->pngScale(), 2);
    EXPECT_EQ(window.chart()->configurationOptions(), std::nullopt);
}

} // namespace
} // namespace plots
