/*
 * Tests the distance and configuration plot windows, TOutputFrm and TOutPutFrm2, as built: their
 * layout, resizing, toolbar actions, OK button and placement, and the ChartEditDialog opened on a
 * filled chart. Steps that must happen while a modal call waits are queued beforehand with
 * QTimer::singleShot, so they run inside its event loop.
 */
#include "ChartCommander.h"
#include "ChartEditDialog.h"
#include "PlotChart.h"
#include "PlotFilling.h"
#include "PlotTestState.h"
#include "PointSeries.h"
#include "TOutPutFrm2.h"
#include "TOutputFrm.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace
{

using plots::ChartCommander;
using Button = ChartCommander::Button;

// Takes the window type as a template parameter so both window classes go through the same checks,
// using only accessors both provide: the designed 578 × 543 size, resizing both smaller and
// larger, and chart and toolbar on the single page.
template <typename Window> void expectWindowLayout(Window &window, const char *name)
{
    EXPECT_EQ(window.objectName(), QString::fromLatin1(name));
    EXPECT_EQ(window.size(), QSize(578, 543));
    EXPECT_TRUE(window.isSizeGripEnabled());
    EXPECT_LT(window.minimumWidth(), 578);
    EXPECT_GT(window.maximumWidth(), 578);
    EXPECT_TRUE(window.windowTitle().isEmpty());
    ASSERT_EQ(window.pages()->count(), 1);
    EXPECT_EQ(window.pages()->tabText(0), QStringLiteral("Γραφικά"));
    EXPECT_TRUE(window.pages()->widget(0)->isAncestorOf(window.chart()));
    EXPECT_TRUE(window.pages()->widget(0)->isAncestorOf(window.commander()));
    EXPECT_EQ(window.chart()->objectName(), QStringLiteral("Chart1"));
    EXPECT_EQ(window.commander()->objectName(), QStringLiteral("ChartCommander1"));
    EXPECT_EQ(window.okButton()->objectName(), QStringLiteral("OkBtn"));
    EXPECT_EQ(window.okButton()->text(), QString(QChar(0x039F)) + QChar(0x039A)); // Greek ΟΚ
}

TEST(PlotWindowTest, BothWindowsHaveTheDesignedLayout)
{
    TOutputFrm distance;
    TOutPutFrm2 configuration;
    expectWindowLayout(distance, "OutputFrm");
    expectWindowLayout(configuration, "OutPutFrm2");
}

TEST(PlotWindowTest, TheChartFillsAResizedWindow)
{
    TOutPutFrm2 window;
    window.show();
    const QSize before = window.chart()->size();
    window.resize(900, 700);
    // Lets the layout apply the new size before measuring; the chart must grow by exactly what the
    // window grew.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.chart()->width() - before.width(), 900 - 578);
    EXPECT_EQ(window.chart()->height() - before.height(), 700 - 543);
    // QWidget::resize keeps to the minimum size at once, so asking for 100 × 100 leaves the window
    // at the smallest size allowed.
    window.resize(100, 100);
    EXPECT_EQ(window.size(),
              QSize(plots::PlotWindow::kSmallestWidth, plots::PlotWindow::kSmallestHeight));
}

TEST(PlotWindowTest, DistanceWindowHasNoPrintButton)
{
    TOutputFrm distance;
    TOutPutFrm2 configuration;
    // Print is hidden in the distance window and shown in the configuration window.
    EXPECT_FALSE(distance.commander()->action(Button::Print)->isVisible());
    EXPECT_TRUE(configuration.commander()->action(Button::Print)->isVisible());
}

TEST(PlotWindowTest, ToolbarButtonsHaveGreekToolTipsAndIcons)
{
    TOutPutFrm2 window;
    for (Button button :
         {Button::Normal, Button::Move, Button::Zoom, Button::ResetView, Button::SquareLine,
          Button::RoundLine, Button::Edit, Button::Print, Button::Copy, Button::Save}) {
        const QAction *action = window.commander()->action(button);
        EXPECT_FALSE(action->icon().isNull());
        const QString tip = action->toolTip();
        // Each tip must hold at least one character of the Greek and Coptic block, 0x0370 to
        // 0x03FF.
        EXPECT_TRUE(std::any_of(tip.begin(), tip.end(), [](QChar c) {
            return c.unicode() >= 0x0370 && c.unicode() <= 0x03FF;
        })) << tip.toStdString();
    }
    // Normal is the mode checked when a window opens.
    EXPECT_TRUE(window.commander()->action(Button::Normal)->isChecked());
}

TEST(PlotWindowTest, OkClosesTheWindowWithTheOkResult)
{
    TOutputFrm window;
    // The click is queued to run once exec's event loop starts; clicked before exec, it would come
    // too early and exec would keep waiting.
    QTimer::singleShot(0, window.okButton(), &QPushButton::click);
    EXPECT_EQ(window.exec(), QDialog::Accepted);
}

TEST(PlotWindowTest, DistanceWindowOpensCentred)
{
    TOutputFrm window;
    window.show();
    // Centred to within a pixel on the screen's available area, frame included.
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_NEAR(window.frameGeometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(window.frameGeometry().center().y(), screen.center().y(), 1);
}

TEST(ChartEditDialogTest, ShowsAndReturnsTheChartSettings)
{
    TOutPutFrm2 window;
    plots::PlotChart &chart = *window.chart();
    // Two objects and two tables valued t + i give three series, Xt, X1 and X2.
    plots::fillConfigurationPlot(chart, plots::testing::configurationState(
                                            2, 2, 2, [](int t, int i, int) { return t + i; }));
    plots::ChartEditDialog dialog(chart.settings());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Επεξεργασία γραφήματος"));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("seriesList"));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Xt"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("X2"));
    // Until edited, the dialog returns exactly the settings it was given.
    EXPECT_EQ(dialog.settings(), chart.settings());

    dialog.findChild<QLineEdit *>(QStringLiteral("titleEdit"))->setText(QStringLiteral("Τίτλος"));
    dialog.findChild<QLineEdit *>(QStringLiteral("horizontalTitleEdit"))
        ->setText(QStringLiteral("x"));
    dialog.findChild<QLineEdit *>(QStringLiteral("verticalTitleEdit"))
        ->setText(QStringLiteral("y"));
    dialog.findChild<QDoubleSpinBox *>(QStringLiteral("pointSizeEdit"))->setValue(12);
    // Series 2 gets dark cyan, a colour the choice list has no name for.
    dialog.setSeriesColour(2, Qt::darkCyan);
    dialog.setSeriesColour(7, Qt::darkCyan); // no such series: ignored

    auto *colour = dialog.findChild<QComboBox *>(QStringLiteral("colourChoice"));
    EXPECT_EQ(colour->currentText(), QStringLiteral("Κόκκινο")); // the target's
    // The colour choice follows the selected series: the target, then table 1, then table 2 with
    // its unnamed colour.
    list->setCurrentRow(1);
    EXPECT_EQ(colour->currentText(), QStringLiteral("Μπλε"));
    list->setCurrentRow(2);
    EXPECT_EQ(colour->currentText(), QStringLiteral("Τρέχον")); // a colour of no name
    list->setCurrentRow(1);
    const int green = colour->findText(QStringLiteral("Πράσινο"));
    ASSERT_GE(green, 0);
    // Emitting activated stands for the user's choice, which setCurrentIndex would not emit; the
    // colour goes to the selected series 1.
    emit colour->activated(green);
    // Every edit reaches the chart through this one call, and the checks below read them back.
    chart.applySettings(dialog.settings());

    EXPECT_EQ(chart.subFooterText(), QStringLiteral("Τίτλος"));
    EXPECT_EQ(chart.xAxis->label(), QStringLiteral("x"));
    EXPECT_EQ(chart.yAxis->label(), QStringLiteral("y"));
    EXPECT_EQ(chart.series(1)->pointSize(), 12);
    EXPECT_EQ(chart.series(1)->colour(), QColor(0, 128, 0));
    EXPECT_EQ(chart.series(2)->colour(), QColor(Qt::darkCyan));
    // The target keeps its red, untouched by edits to other series.
    EXPECT_EQ(chart.series(0)->colour(), QColor(255, 0, 0));
}

// Axis titles typed in the chart editor name the variables of one run; the next run starts
// without them, as from the reset. Lines the user drew stay.
TEST(ChartEditDialogTest, AxisTitlesFromTheEditorDoNotOutliveTheirRun)
{
    TOutPutFrm2 window;
    plots::PlotChart &chart = *window.chart();
    const auto value = [](int t, int i, int j) { return t + i - 0.5 * j; };
    plots::fillConfigurationPlot(chart, plots::testing::configurationState(3, 2, 3, value, 1, 2));
    // One square-ended line drawn by the user, which must survive the next fill.
    chart.userLines().begin({40, 40}, plots::LineEnds::Square);
    chart.userLines().extend({120, 90});
    chart.userLines().finish();

    // The Edit action opens the editor modally, so typing and accepting are queued to run inside
    // its event loop; a missing editor is reported and the callback returns.
    QTimer::singleShot(0, &window, [&window] {
        auto *editor = window.findChild<plots::ChartEditDialog *>();
        if (!editor) {
            ADD_FAILURE() << "no chart editor";
            return;
        }
        editor->findChild<QLineEdit *>(QStringLiteral("horizontalTitleEdit"))
            ->setText(QStringLiteral("ύψος"));
        editor->findChild<QLineEdit *>(QStringLiteral("verticalTitleEdit"))
            ->setText(QStringLiteral("βάρος"));
        editor->accept();
    });
    window.commander()->action(Button::Edit)->trigger();
    // The later checks mean nothing unless the editor's titles reached the chart, so a failure
    // here stops the test.
    ASSERT_EQ(chart.xAxis->label(), QStringLiteral("ύψος"));
    ASSERT_EQ(chart.yAxis->label(), QStringLiteral("βάρος"));

    // A new run with variables 3 and 1 must drop the typed titles, name V3 in the title and keep
    // the one user line.
    plots::fillConfigurationPlot(chart, plots::testing::configurationState(3, 2, 3, value, 3, 1));
    const plots::ChartSettings settings = chart.settings();
    EXPECT_TRUE(settings.horizontalTitle.isEmpty());
    EXPECT_TRUE(settings.verticalTitle.isEmpty());
    EXPECT_TRUE(chart.subFooterText().contains(QStringLiteral("άξονας x:V3")))
        << chart.subFooterText().toStdString();
    EXPECT_EQ(chart.userLines().count(), 1);
}

} // namespace
