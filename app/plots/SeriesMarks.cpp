/*
 * Lays out and draws the labels of every series whose marks are visible, recomputing the whole
 * layout on each draw and on each query about a label. How many points there are, and how many are
 * in view, decide which labels are shown. Each label either sits straight above its point or is
 * placed by placeLabels away from markers and the caller's keep-clear rectangles. The user's drag
 * offset is added after that, so a dragged label keeps its offset from wherever the layout puts
 * it.
 */
#include "SeriesMarks.h"

#include "LabelPlacement.h"
#include "PointSeries.h"

#include <algorithm>

namespace plots
{

namespace
{

// The label sits this far from its point, with the line between them.
constexpr double kLineLength = 10;
// Space between the label text and its rectangle on each side, in pixels.
constexpr double kTextPadding = 1;

std::vector<PointSeries *> seriesWithMarks(QCustomPlot *plot)
{
    std::vector<PointSeries *> result;
    for (int i = 0; i < plot->plottableCount(); ++i) {
        auto *series = qobject_cast<PointSeries *>(plot->plottable(i));
        if (series && series->marksVisible())
            result.push_back(series);
    }
    return result;
}

// The point of the rectangle nearest to the pixel: where the line from a point meets its label.
QPointF nearestPointOf(const QRectF &rect, QPointF pixel)
{
    return {std::clamp(pixel.x(), rect.left(), rect.right()),
            std::clamp(pixel.y(), rect.top(), rect.bottom())};
}

} // namespace

SeriesMarks::SeriesMarks(QCustomPlot *plot, const QString &layer)
    : QCPLayerable(plot, layer), font_(plot->font())
{
    font_.setPointSize(8);
}

SeriesMarks::LabelScope SeriesMarks::labelScope() const
{
    const std::vector<PointSeries *> series = seriesWithMarks(mParentPlot);
    int total = 0;
    for (const PointSeries *s : series)
        total += s->count();
    // With 4000 points in all, every label is shown; with 8000 points and 1500 in view, those 1500
    // are shown; with 2000 or more in view, none are shown.
    if (total <= kEveryLabelLimit)
        return LabelScope::All;
    int inView = 0;
    for (const PointSeries *s : series)
        for (int i = 0; i < s->count() && inView < kLabelsInViewLimit; ++i)
            inView += s->inView(i) ? 1 : 0;
    return inView < kLabelsInViewLimit ? LabelScope::InView : LabelScope::None;
}

void SeriesMarks::forEachShownLabel(const std::function<bool(const MarkRef &)> &visit) const
{
    const LabelScope scope = labelScope();
    if (scope == LabelScope::None)
        return;
    for (PointSeries *series : seriesWithMarks(mParentPlot))
        for (int i = 0; i < series->count(); ++i)
            if ((scope == LabelScope::All || series->inView(i)) && !visit({series, i}))
                return;
}

bool SeriesMarks::labelShown(const MarkRef &mark) const
{
    bool shown = false;
    // Stops at the first match; shown stays false if the mark is never visited.
    forEachShownLabel([&](const MarkRef &candidate) {
        shown = candidate.series == mark.series && candidate.index == mark.index;
        return !shown;
    });
    return shown;
}

QString SeriesMarks::labelText(const MarkRef &mark) const
{
    const PlotPoint &point = mark.series->point(mark.index);
    return objectNameLabels_ && !point.object.name.isEmpty() ? point.object.name : point.label;
}

std::vector<QRectF> SeriesMarks::pointsAndKeepClear() const
{
    std::vector<QRectF> obstacles = keepClear_ ? keepClear_() : std::vector<QRectF>();
    // Points out of sight cannot be covered; a zoomed-in view may leave most of them out.
    const QRectF area = clipRect();
    for (PointSeries *series : seriesWithMarks(mParentPlot)) {
        const double size = series->pointSize();
        for (int i = 0; i < series->count(); ++i) {
            const QRectF marker(series->pixelPosition(i) - QPointF(size / 2, size / 2),
                                QSizeF(size, size));
            if (area.intersects(marker))
                obstacles.push_back(marker);
        }
    }
    return obstacles;
}

std::vector<SeriesMarks::ShownLabel> SeriesMarks::layOut(const QFontMetricsF &metrics) const
{
    std::vector<MarkRef> marks;
    forEachShownLabel([&](const MarkRef &mark) {
        marks.push_back(mark);
        return true;
    });
    std::vector<LabelToPlace> labels;
    labels.reserve(marks.size());
    for (const MarkRef &mark : marks) {
        // Labels are one line: measuring the advance is much cheaper than laying the text out.
        const QSizeF text(metrics.horizontalAdvance(labelText(mark)) + 2 * kTextPadding,
                          metrics.height() + 2 * kTextPadding);
        labels.push_back({mark.series->pixelPosition(mark.index), text});
    }
    std::vector<QRectF> rects;
    // Placement runs only when it is enabled and for at most kPlacedLabelLimit labels; otherwise
    // each label goes straight above its point.
    if (labelPlacement_ && static_cast<int>(labels.size()) <= kPlacedLabelLimit) {
        rects = placeLabels(labels, pointsAndKeepClear(), kLineLength);
    } else {
        rects.reserve(labels.size());
        for (const LabelToPlace &label : labels)
            rects.push_back(labelAbove(label, kLineLength));
    }
    std::vector<ShownLabel> shown;
    shown.reserve(marks.size());
    // rects is indexed like marks; the drag offset is applied last, so it moves the label from its
    // laid-out place.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const QPointF shift = marks[i].series->point(marks[i].index).labelShift;
        shown.push_back({marks[i], rects[i].translated(shift)});
    }
    return shown;
}

QRectF SeriesMarks::labelRect(const MarkRef &mark) const
{
    // Lays out every label to find one, so each call costs a full layout.
    for (const ShownLabel &label : layOut(QFontMetricsF(font_)))
        if (label.mark.series == mark.series && label.mark.index == mark.index)
            return label.rect;
    return {};
}

std::optional<MarkRef> SeriesMarks::markAt(QPointF pixel) const
{
    std::optional<MarkRef> topmost;
    for (const ShownLabel &label : layOut(QFontMetricsF(font_)))
        if (label.rect.contains(pixel))
            topmost = label.mark;
    return topmost;
}

QRect SeriesMarks::clipRect() const
{
    if (clipsToPlotArea_)
        return mParentPlot->axisRect()->rect();
    return mParentPlot->viewport();
}

void SeriesMarks::applyDefaultAntialiasingHint(QCPPainter *painter) const
{
    applyAntialiasingHint(painter, mAntialiased, QCP::aeOther);
}

void SeriesMarks::draw(QCPPainter *painter)
{
    painter->setFont(font_);
    // Uses metrics for the painter's device so text sizes match the output; queries use the font's
    // default metrics instead.
    const QFontMetricsF metrics(font_, painter->device());
    const QRectF area = clipRect();
    painter->setPen(QPen(Qt::black, 1));
    for (const ShownLabel &label : layOut(metrics)) {
        const QPointF anchor = label.mark.series->pixelPosition(label.mark.index);
        // A label is skipped only when neither it nor its anchor pixel touches the clip area.
        if (!area.intersects(label.rect.united(QRectF(anchor, QSizeF(1, 1)))))
            continue;
        // No line is drawn when the point lies inside its own label.
        if (!label.rect.contains(anchor))
            painter->drawLine(QLineF(anchor, nearestPointOf(label.rect, anchor)));
        // drawText takes a baseline, so the ascent is added below the padding.
        painter->drawText(label.rect.topLeft() +
                              QPointF(kTextPadding, kTextPadding + metrics.ascent()),
                          labelText(label.mark));
    }
}

} // namespace plots
