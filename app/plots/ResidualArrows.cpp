/*
 * Draws, beneath the points, an arrow from each object's place in the plot's first series to its
 * place in each later series, matching points by object index. Points with no object, and objects
 * missing from the first series, get no arrow. Each arrow is shortened by half of its series'
 * point size, so the head ends at the marker's edge.
 */
#include "ResidualArrows.h"

#include "PointSeries.h"

#include <unordered_map>

namespace plots
{

namespace
{

constexpr double kArrowHeadWidth = 6;
constexpr double kArrowHeadLength = 8;

// Where each object of the series is drawn, by the object's index.
std::unordered_map<int, QPointF> objectPixels(const PointSeries &series)
{
    // If the first series holds several points of one object, emplace keeps the first.
    std::unordered_map<int, QPointF> pixels;
    for (int i = 0; i < series.count(); ++i)
        if (series.point(i).object.index >= 0)
            pixels.emplace(series.point(i).object.index, series.pixelPosition(i));
    return pixels;
}

} // namespace

ResidualArrows::ResidualArrows(QCustomPlot *plot, const QString &layer) : QCPLayerable(plot, layer)
{
    setVisible(false);
}

QRect ResidualArrows::clipRect() const
{
    if (clipsToPlotArea_)
        return mParentPlot->axisRect()->rect();
    return mParentPlot->viewport();
}

void ResidualArrows::applyDefaultAntialiasingHint(QCPPainter *painter) const
{
    applyAntialiasingHint(painter, mAntialiased, QCP::aeOther);
}

void ResidualArrows::draw(QCPPainter *painter)
{
    auto *target = qobject_cast<PointSeries *>(mParentPlot->plottable(0));
    if (!target)
        return;
    const std::unordered_map<int, QPointF> from = objectPixels(*target);
    const QCPLineEnding head(QCPLineEnding::esSpikeArrow, kArrowHeadWidth, kArrowHeadLength);
    // Starts at 1 because series 0 is the target the arrows start from.
    for (int s = 1; s < mParentPlot->plottableCount(); ++s) {
        auto *table = qobject_cast<PointSeries *>(mParentPlot->plottable(s));
        if (!table)
            continue;
        painter->setPen(QPen(table->colour(), 1));
        painter->setBrush(table->colour());
        for (int i = 0; i < table->count(); ++i) {
            const auto start = from.find(table->point(i).object.index);
            if (start == from.end())
                continue;
            // The head stops at the edge of the point's marker, which is drawn over the arrow.
            QLineF arrow(start->second, table->pixelPosition(i));
            const double length = arrow.length() - table->pointSize() / 2;
            // A point closer to its target point than half its marker size gets no arrow; with
            // size 8, a 3-pixel residual is skipped.
            if (length <= 0)
                continue;
            arrow.setLength(length);
            painter->drawLine(arrow);
            head.draw(painter, QCPVector2D(arrow.p2()), QCPVector2D(arrow.p2() - arrow.p1()));
        }
    }
}

} // namespace plots
