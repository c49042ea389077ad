// The program's result windows filled from a real run and shown in their order.
#include "ReportAndPlotWindows.h"
#include "QtPrinters.h"
#include "analysis/AnalysisLibraries.h"
#include "analysis/AnalysisRun.h"
#include "analysis/AnalysisState.h"
#include "analysis/tests/SheetFixtures.h"
#include "plots/PlotChart.h"
#include "plots/PlotWindow.h"
#include "plots/PointSeries.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace analysis
{
namespace
{

// A parentless plot window under a given object name, which the order test reads back from the
// active modal widget.
class PlotWindowForTest : public plots::PlotWindow
{
  public:
    explicit PlotWindowForTest(const QString &name) : PlotWindow(name, nullptr) {}
};

class ReportAndPlotWindowsTest : public ::testing::Test
{
  protected:
    ReportAndPlotWindowsTest()
    {
        // Members are built in declaration order, so the libraries exist before this body runs a
        // real analysis into `state`.
        RunAnalysis(testing::stackedTables(3, 4, 3), {3, 1, u'.'}, state);
    }

    AnalysisLibraries libraries;
    AnalysisState state;
    PlotWindowForTest distance{QStringLiteral("OutputFrm")};
    PlotWindowForTest configuration{QStringLiteral("OutPutFrm2")};
    ReportAndPlotWindows windows{distance, configuration};
};

TEST_F(ReportAndPlotWindowsTest, TheRunFillsBothPlots)
{
    windows.fill(state);
    EXPECT_EQ(distance.chart()->firstSeries()->count(), 3); // the target and two tables
    EXPECT_EQ(configuration.chart()->seriesCount(), 3);
    EXPECT_EQ(configuration.chart()->firstSeries()->count(), 4);
    EXPECT_EQ(configuration.chart()->series(1)->count(), 4);
}

TEST_F(ReportAndPlotWindowsTest, TheReportThenTheDistancePlotThenTheConfigurationPlot)
{
    windows.fill(state);
    QStringList shown;
    // Each window runs its own modal loop inside `show`, so a timer polls every 50 ms. It closes
    // only the three expected windows and records them in the order they appear.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Falls back to the class name when a window has no object name.
        const QString name = modal->objectName().isEmpty()
                                 ? QString::fromLatin1(modal->metaObject()->className())
                                 : modal->objectName();
        if (!QStringList({"ReportPreview", "OutputFrm", "OutPutFrm2"}).contains(name))
            return;
        shown << name;
        modal->close();
    });
    closer.start(50);
    // Returns only after all three windows have been closed by the timer.
    windows.show(state, nullptr);
    EXPECT_EQ(shown, QStringList({"ReportPreview", "OutputFrm", "OutPutFrm2"}));
}

} // namespace
} // namespace analysis
