/*
 * Builds the plot window's chart on QCustomPlot, with fixed margins, extra layers for marks,
 * residual arrows and the target series, and one first series that is made with the chart and is
 * never removed. The custom axes keep a range and a position in percent. resetView and showView
 * set the ranges with showingView_ raised, so only range changes from elsewhere switch
 * followsOrigin_ on, after which placeAxes positions each axis from the other axis's range. Every
 * layout pass sets tick counts, lets QCustomPlot lay out, then moves the axes inward. In Move and
 * Zoom mode the mouse goes to QCustomPlot; in the other modes it drags mark labels or the
 * annotation box, selects user lines or draws them.
 */
#include "PlotChart.h"

#include "AnnotationBox.h"
#include "DecimalAxisTicker.h"
#include "PointSeries.h"
#include "ResidualArrows.h"
#include "SeriesMarks.h"

#include <algorithm>

namespace plots
{

namespace
{

const QString kMarksLayer = QStringLiteral("marks");
const QString kResidualsLayer = QStringLiteral("residuals");
const QString kTargetLayer = QStringLiteral("target");
// Room around the plot area for the tick labels of an axis that runs along an edge.
const QMargins kPlotMargins(48, 12, 16, 24);
// A layout asks for one tick per this many pixels of plot area, and never fewer than two.
constexpr int kPixelsPerTick = 80;

QFont subFooterFont()
{
    QFont font(QStringLiteral("Verdana"), 9, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// AxisRange and QCPRange map onto each other through their lower and upper bounds only.
QCPRange toQcp(const AxisRange &range)
{
    return {range.lower, range.upper};
}
AxisRange fromQcp(const QCPRange &range)
{
    return {range.lower, range.upper};
}

} // namespace

PlotChart::PlotChart(QWidget *parent) : QCustomPlot(parent), userLines_(this, kMarksLayer)
{
    setObjectName(QStringLiteral("Chart1"));
    setFocusPolicy(Qt::ClickFocus);
    setNoAntialiasingOnDrag(true);
    setBackground(Qt::white);
    axisRect()->setBackground(Qt::white);
    // With fixed margins the plot area does not change size with its tick labels, and
    // updateTickCounts can subtract the same margins from the viewport before the layout has run.
    axisRect()->setAutoMargins(QCP::msNone);
    axisRect()->setMargins(kPlotMargins);
    // Residual arrows are drawn under the series, the target series over them so that it covers
    // coinciding table points, and marks, the annotation and user lines over the axes.
    addLayer(kMarksLayer, layer(QStringLiteral("axes")), QCustomPlot::limAbove);
    addLayer(kResidualsLayer, layer(QStringLiteral("main")), QCustomPlot::limBelow);
    addLayer(kTargetLayer, layer(QStringLiteral("main")), QCustomPlot::limAbove);
    setupAxis(xAxis);
    setupAxis(yAxis);
    // Both ranges report to userChangedView, which ignores the changes made inside showView.
    connect(xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this,
            &PlotChart::userChangedView);
    connect(yAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this,
            &PlotChart::userChangedView);

    subFooter_ = new QCPTextElement(this, QString(), subFooterFont());
    subFooter_->setTextColor(Qt::black);
    // Row 1 of the layout puts the title line under the axis rect, which sits in row 0.
    plotLayout()->addElement(1, 0, subFooter_);

    // firstSeries() reads this series back as plottable 0, so it has to be made before any other
    // series, and removeAddedSeries keeps it.
    auto *first = new PointSeries(xAxis, yAxis);
    first->setName(QStringLiteral("RowSeries"));
    first->setShape(PointShape::Triangle);
    first->setPointSize(pointSize_);
    first->setLayer(kTargetLayer);
    marks_ = new SeriesMarks(this, kMarksLayer);
    // The lambda is called when marks are placed, so labels avoid the tick labels as they were
    // last drawn.
    marks_->setKeepClear([this] { return tickLabelRects(); });
    residuals_ = new ResidualArrows(this, kResidualsLayer);
    annotation_ = new AnnotationBox(this, kMarksLayer);
    annotation_->setMinimumSize({171, 15});
    // Leaves both axes hidden, their titles empty, and both ranges at emptyAxisRange with
    // followsOrigin_ off.
    removeCustomAxes();
}

void PlotChart::setupAxis(QCPAxis *axis)
{
    // Every axis gets its own ticker, so its tick labels use the program's number text; the axis
    // stays hidden until a custom axis is added.
    axis->setTicker(QSharedPointer<QCPAxisTicker>(new DecimalAxisTicker));
    axis->grid()->setVisible(false);
    axis->setTickLength(4, 4);
    axis->setSubTickLength(2, 2);
    axis->setVisible(false);
}

// qobject_cast gives null for a plottable that is not a PointSeries.
PointSeries *PlotChart::series(int index) const
{
    // QCustomPlot's accessor is not const, though it changes nothing.
    return qobject_cast<PointSeries *>(const_cast<PlotChart *>(this)->plottable(index));
}

PointSeries *PlotChart::addSeries()
{
    // The new series takes the chart's current point size and clipping, so later setters and
    // earlier ones agree.
    auto *series = new PointSeries(xAxis, yAxis);
    series->setShape(PointShape::Square);
    series->setPointSize(pointSize_);
    series->setClipsToPlotArea(clipPoints_);
    return series;
}

void PlotChart::removeAddedSeries()
{
    // Cleared first because dragSeries_ may point at a series removed below, and dragTo would use
    // it on the next move.
    dragging_ = Dragging::Nothing;
    // Removes from the end until only the first series remains.
    while (seriesCount() > 1)
        removePlottable(seriesCount() - 1);
}

void PlotChart::setPointSize(double size)
{
    pointSize_ = size;
    for (int i = 0; i < seriesCount(); ++i)
        series(i)->setPointSize(size);
}

void PlotChart::addHorizontalAxis(const AxisRange &range, double positionPercent)
{
    // Replaces any earlier horizontal axis; resetView then also reapplies the vertical range, or
    // emptyAxisRange when there is no vertical axis.
    horizontal_ = CustomAxis{range, positionPercent};
    xAxis->setVisible(true);
    resetView();
}

void PlotChart::addVerticalAxis(const AxisRange &range, double positionPercent)
{
    vertical_ = CustomAxis{range, positionPercent};
    yAxis->setVisible(true);
    resetView();
}

// The axis titles set in the chart editor go with the axes: they name the variables of the run
// that drew them.
void PlotChart::removeCustomAxes()
{
    horizontal_.reset();
    vertical_.reset();
    xAxis->setVisible(false);
    yAxis->setVisible(false);
    xAxis->setLabel(QString());
    yAxis->setLabel(QString());
    resetView();
}

void PlotChart::resetView()
{
    // followsOrigin_ is cleared after the ranges are set, so the axes go back to their given
    // positions.
    showView(horizontal_ ? horizontal_->range : emptyAxisRange(),
             vertical_ ? vertical_->range : emptyAxisRange());
    followsOrigin_ = false;
}

void PlotChart::showView(const AxisRange &horizontal, const AxisRange &vertical)
{
    // setRange emits rangeChanged while it runs, so this flag tells userChangedView that the
    // change is the chart's own.
    showingView_ = true;
    xAxis->setRange(toQcp(horizontal));
    yAxis->setRange(toQcp(vertical));
    showingView_ = false;
}

void PlotChart::userChangedView()
{
    // Any other range change, a drag, a zoom or a setRange from outside, makes the axes follow the
    // origin until resetView.
    if (!showingView_)
        followsOrigin_ = true;
}

AxisRange PlotChart::horizontalRange() const
{
    return fromQcp(xAxis->range());
}
AxisRange PlotChart::verticalRange() const
{
    return fromQcp(yAxis->range());
}

double PlotChart::horizontalAxisPercent() const
{
    // The horizontal axis follows where the origin falls in the vertical range, so the vertical
    // range decides its height; without a custom axis it stays in the middle.
    if (followsOrigin_)
        return originPositionPercent(verticalRange());
    return horizontal_ ? horizontal_->positionPercent : 50;
}

double PlotChart::verticalAxisPercent() const
{
    if (followsOrigin_)
        return originPositionPercent(horizontalRange());
    return vertical_ ? vertical_->positionPercent : 50;
}

int PlotChart::horizontalAxisPixel() const
{
    // The offset is negative for an axis inside the area: a bottom at row 300 and an offset of
    // -150 put the line at row 150.
    return axisRect()->rect().bottom() + xAxis->offset();
}
int PlotChart::verticalAxisPixel() const
{
    // Subtracting the negative offset moves right: a left edge of 48 and an offset of -200 give
    // column 248.
    return axisRect()->rect().left() - yAxis->offset();
}

void PlotChart::updateLayout()
{
    // Tick counts are set before the layout that uses them, and axes are placed after it because
    // placeAxes needs the new axis rect size.
    updateTickCounts();
    QCustomPlot::updateLayout();
    placeAxes();
}

void PlotChart::updateTickCounts()
{
    // With margins 48, 12, 16 and 24, a 500 by 300 viewport gives 436 by 264 pixels, so 5
    // horizontal ticks and 3 vertical ones.
    const QRect area = viewport().marginsRemoved(kPlotMargins);
    xAxis->ticker()->setTickCount(std::max(2, area.width() / kPixelsPerTick));
    yAxis->ticker()->setTickCount(std::max(2, area.height() / kPixelsPerTick));
}

// The axes sit inside the plot area, so they are moved in from its edges by a negative offset,
// recomputed whenever the area changes size.
void PlotChart::placeAxes()
{
    const QRect area = axisRect()->rect();
    // A horizontal axis at 25 percent of a 264 pixel high area gets offset -66, which lifts it 66
    // pixels above the bottom.
    xAxis->setOffset(-qRound(horizontalAxisPercent() / 100 * area.height()));
    yAxis->setOffset(-qRound(verticalAxisPercent() / 100 * area.width()));
}

QString PlotChart::subFooterText() const
{
    return subFooter_->text();
}

void PlotChart::setSubFooterText(const QString &text)
{
    subFooter_->setText(text);
    // Font and colour are set again on every call, and the line is shown even when it was hidden.
    subFooter_->setFont(subFooterFont());
    subFooter_->setTextColor(Qt::black);
    subFooter_->setVisible(true);
}

void PlotChart::setClipPoints(bool clip)
{
    // Stored so that series added later by addSeries clip the same way; the marks and residual
    // arrows follow too.
    clipPoints_ = clip;
    for (int i = 0; i < seriesCount(); ++i)
        series(i)->setClipsToPlotArea(clip);
    marks_->setClipsToPlotArea(clip);
    residuals_->setClipsToPlotArea(clip);
}

std::vector<QRectF> PlotChart::tickLabelRects() const
{
    std::vector<QRectF> rects;
    // Calls `place` with each tick label's size and its tick's pixel for the label's top left.
    const auto addLabels = [&rects](const QCPAxis &axis, const auto &place) {
        // A hidden axis draws no tick labels, so it adds no rectangles.
        if (!axis.visible())
            return;
        const QFontMetricsF metrics(axis.tickLabelFont());
        const QVector<QString> labels = axis.tickVectorLabels();
        const QVector<double> ticks = axis.tickVector();
        // Stops at the shorter of the two vectors, so a label without a tick, or a tick without a
        // label, is skipped.
        for (qsizetype i = 0; i < std::min(labels.size(), ticks.size()); ++i) {
            // The size is measured with the axis's tick label font, so each rectangle is an
            // estimate of the drawn label.
            const QSizeF size(metrics.horizontalAdvance(labels[i]), metrics.height());
            rects.emplace_back(place(size, axis.coordToPixel(ticks[i])), size);
        }
    };
    // Below the horizontal axis line, left of the vertical one, past the ticks.
    const double top = horizontalAxisPixel() + xAxis->tickLengthOut() + xAxis->tickLabelPadding();
    // Each label hangs below the horizontal axis line, past its outer tick and padding, and is
    // centred on its tick.
    addLabels(*xAxis, [top](QSizeF size, double x) { return QPointF(x - size.width() / 2, top); });
    const double right = verticalAxisPixel() - yAxis->tickLengthOut() - yAxis->tickLabelPadding();
    // Each label ends left of the vertical axis line, past its outer tick and padding, and is
    // centred on its tick's row.
    addLabels(*yAxis, [right](QSizeF size, double y) {
        return QPointF(right - size.width(), y - size.height() / 2);
    });
    return rects;
}

void PlotChart::setMode(Mode mode)
{
    mode_ = mode;
    // Move lets QCustomPlot drag the range and Zoom lets it zoom with the wheel and with a
    // selection rectangle; Normal and both draw modes turn its interactions off.
    setInteractions(mode == Mode::Move   ? QCP::Interactions(QCP::iRangeDrag)
                    : mode == Mode::Zoom ? QCP::Interactions(QCP::iRangeZoom)
                                         : QCP::Interactions());
    setSelectionRectMode(mode == Mode::Zoom ? QCP::srmZoom : QCP::srmNone);
    setCursor(mode == Mode::Move     ? Qt::OpenHandCursor
              : mode == Mode::Normal ? Qt::ArrowCursor
                                     : Qt::CrossCursor);
}

ChartSettings PlotChart::settings() const
{
    // The empty braces are seriesColours, filled below with each series's name and colour in
    // series order.
    ChartSettings settings{subFooterText(), xAxis->label(), yAxis->label(), pointSize_, {},
                           pngScale_,       configuration_};
    for (int i = 0; i < seriesCount(); ++i)
        settings.seriesColours.push_back({series(i)->name(), series(i)->colour()});
    return settings;
}

void PlotChart::applySettings(const ChartSettings &settings)
{
    setSubFooterText(settings.title);
    xAxis->setLabel(settings.horizontalTitle);
    yAxis->setLabel(settings.verticalTitle);
    setPointSize(settings.pointSize);
    // Colours go by position, not by name: a series without an entry keeps its colour, and surplus
    // entries are ignored.
    const int colours = std::min(seriesCount(), static_cast<int>(settings.seriesColours.size()));
    for (int i = 0; i < colours; ++i)
        series(i)->setColour(settings.seriesColours[static_cast<std::size_t>(i)].colour);
    setPngScale(settings.pngScale);
    // Saved options apply only to a chart that already offers them, so settings never make a chart
    // start offering options.
    if (configuration_ && settings.configuration)
        setConfigurationOptions(*settings.configuration);
}

void PlotChart::setConfigurationOptions(const ConfigurationOptions &options)
{
    configuration_ = options;
    residuals_->setVisible(options.residualArrows);
    marks_->setObjectNameLabels(options.objectNameLabels);
    marks_->setLabelPlacement(options.labelPlacement);
    legend->setVisible(options.legend);
}

void PlotChart::showChosenLegend()
{
    // Nothing happens without options or when they leave the legend off; otherwise the chart
    // replots at once.
    if (configuration_ && configuration_->legend) {
        legend->setVisible(true);
        replot();
    }
}

void PlotChart::setPngScale(int scale)
{
    // A scale of 0 becomes 1, and one above kLargestPngScale becomes kLargestPngScale.
    pngScale_ = std::clamp(scale, 1, kLargestPngScale);
}

void PlotChart::mousePressEvent(QMouseEvent *event)
{
    // In Move and Zoom QCustomPlot handles every button; the chart's own modes react only to the
    // left button.
    if (mode_ == Mode::Move || mode_ == Mode::Zoom) {
        QCustomPlot::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (mode_ == Mode::Normal) {
        pressInNormalMode(event->position());
        return;
    }
    // Any other mode is a draw mode; only DrawSquareLine gives square line ends.
    userLines_.begin(event->position(),
                     mode_ == Mode::DrawSquareLine ? LineEnds::Square : LineEnds::Round);
    replot(rpQueuedReplot);
}

void PlotChart::pressInNormalMode(QPointF pixel)
{
    // The press point is kept for every press, since a drag measures its first step from it.
    dragFrom_ = pixel;
    // A mark under the mouse comes before the annotation box, and both come before selecting a
    // user line.
    if (const std::optional<MarkRef> mark = marks_->markAt(pixel)) {
        dragging_ = Dragging::Mark;
        dragSeries_ = mark->series;
        dragIndex_ = mark->index;
        return;
    }
    if (annotation_->shown() && annotation_->rect().contains(pixel)) {
        dragging_ = Dragging::Annotation;
        return;
    }
    userLines_.selectAt(pixel);
    replot(rpQueuedReplot);
}

void PlotChart::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF pixel = event->position();
    // The data position is emitted in every mode, before the event is dispatched.
    emit mousePositionChanged({xAxis->pixelToCoord(pixel.x()), yAxis->pixelToCoord(pixel.y())});
    if (mode_ == Mode::Move || mode_ == Mode::Zoom) {
        QCustomPlot::mouseMoveEvent(event);
        return;
    }
    // A line being drawn takes the move before any drag.
    if (userLines_.drawing()) {
        userLines_.extend(pixel);
        replot(rpQueuedReplot);
        return;
    }
    if (dragging_ != Dragging::Nothing) {
        dragTo(pixel);
        return;
    }
    // Only Normal mode changes the cursor on hover, so the draw modes keep the cross set in
    // setMode.
    if (mode_ == Mode::Normal)
        updateCursor(pixel);
}

void PlotChart::dragTo(QPointF pixel)
{
    // Each move shifts by the step since the last one: from (10, 10) to (13, 8) is a shift of (3,
    // -2).
    const QPointF delta = pixel - dragFrom_;
    dragFrom_ = pixel;
    // The index is checked against the series's current count, so a mark whose series has shrunk
    // is not shifted.
    if (dragging_ == Dragging::Mark && dragIndex_ < dragSeries_->count())
        dragSeries_->shiftLabel(dragIndex_, delta);
    else if (dragging_ == Dragging::Annotation)
        annotation_->setTopLeft(annotation_->topLeft() + delta);
    replot(rpQueuedReplot);
}

void PlotChart::updateCursor(QPointF pixel)
{
    const bool overAnnotation = annotation_->shown() && annotation_->rect().contains(pixel);
    setCursor(overAnnotation ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PlotChart::mouseReleaseEvent(QMouseEvent *event)
{
    if (mode_ == Mode::Move || mode_ == Mode::Zoom) {
        QCustomPlot::mouseReleaseEvent(event);
        return;
    }
    if (userLines_.drawing()) {
        userLines_.finish();
        replot(rpQueuedReplot);
    }
    // Every release outside Move and Zoom ends any drag, whether or not one was in progress.
    dragging_ = Dragging::Nothing;
}

void PlotChart::keyPressEvent(QKeyEvent *event)
{
    // Only Delete is handled here; it removes the selected user lines.
    if (event->key() != Qt::Key_Delete) {
        QCustomPlot::keyPressEvent(event);
        return;
    }
    userLines_.removeSelected();
    replot(rpQueuedReplot);
}

void PlotChart::leaveEvent(QEvent *event)
{
    // The signal goes out before QCustomPlot handles the leave.
    emit mouseLeftChart();
    QCustomPlot::leaveEvent(event);
}

} // namespace plots
