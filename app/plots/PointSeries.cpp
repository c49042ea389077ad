/*
 * Holds points with their own labels, colours and objects, reports their extent to QCustomPlot for
 * rescaling, and draws each point as a triangle or a square marker. Points with a non-finite
 * coordinate are turned away on entry, so range and pixel maths only see finite values. Above a
 * point-count limit, drawing keeps a grid of 2-pixel cells and skips any marker whose centre falls
 * in a cell already used. selectTest always reports a miss.
 */
#include "PointSeries.h"

#include <cmath>

namespace plots
{

namespace
{

// Up to this many points every marker is drawn; beyond it, markers that would fall on a place
// already drawn are skipped, which keeps large series quick to draw without changing the picture.
constexpr std::size_t kEveryMarkerLimit = 20000;
// Side of one thinning cell in pixels: at most one marker centre is drawn per 2×2 block.
constexpr int kCellPixels = 2;

class OccupiedCells
{
  public:
    // One cell per kCellPixels block, plus one more row and column for the partial block at the
    // right and bottom edges; a 101-pixel-wide area gives 101/2+1 = 51 columns.
    explicit OccupiedCells(const QRect &area)
        : area_(area), columns_(area.width() / kCellPixels + 1),
          cells_(static_cast<std::size_t>(columns_) *
                     static_cast<std::size_t>(area.height() / kCellPixels + 1),
                 false)
    {
    }

    // Marks the cell of the pixel as drawn; false when it already was.
    bool claim(QPointF pixel)
    {
        // draw() claims only pixels inside the area, so row and column stay in range; a pixel 5
        // right of the left edge falls in column 5/2 = 2.
        const int column = static_cast<int>(pixel.x() - area_.left()) / kCellPixels;
        const int row = static_cast<int>(pixel.y() - area_.top()) / kCellPixels;
        const std::size_t cell =
            static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
            static_cast<std::size_t>(column);
        if (cells_[cell])
            return false;
        cells_[cell] = true;
        return true;
    }

  private:
    QRect area_;
    int columns_;
    std::vector<bool> cells_;
};

// True when the value lies in the sign domain QCustomPlot asks about; zero is in neither the
// positive nor the negative domain.
bool hasSign(double value, QCP::SignDomain domain)
{
    switch (domain) {
    case QCP::sdNegative:
        return value < 0;
    case QCP::sdPositive:
        return value > 0;
    case QCP::sdBoth:
        break;
    }
    return true;
}

QCPRange rangeOf(const Extremes &extremes, bool &foundRange)
{
    foundRange = !extremes.empty();
    return foundRange ? QCPRange(extremes.min(), extremes.max()) : QCPRange();
}

} // namespace

PointSeries::PointSeries(QCPAxis *keyAxis, QCPAxis *valueAxis)
    : QCPAbstractPlottable(keyAxis, valueAxis)
{
    setSelectable(QCP::stNone);
    setAntialiasedFill(true);
}

bool PointSeries::addPoint(double x, double y, const QString &label, const QColor &colour,
                           const PointObject &object)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    points_.push_back({x, y, label, colour, {}, object});
    return true;
}

void PointSeries::clear()
{
    points_.clear();
}

QColor PointSeries::pointColour(int index) const
{
    const QColor &own = point(index).colour;
    return own.isValid() ? own : colour_;
}

QPointF PointSeries::pixelPosition(int index) const
{
    const PlotPoint &p = point(index);
    return coordsToPixels(p.x, p.y);
}

// Shifts add up, so repeated drags of one label accumulate.
void PointSeries::shiftLabel(int index, QPointF delta)
{
    points_[static_cast<std::size_t>(index)].labelShift += delta;
}

void PointSeries::setColour(const QColor &colour)
{
    colour_ = colour;
}

Extremes PointSeries::xExtremes() const
{
    Extremes extremes;
    for (const PlotPoint &p : points_)
        extremes.include(p.x);
    return extremes;
}

Extremes PointSeries::yExtremes() const
{
    Extremes extremes;
    for (const PlotPoint &p : points_)
        extremes.include(p.y);
    return extremes;
}

bool PointSeries::inView(int index) const
{
    const PlotPoint &p = point(index);
    return keyAxis()->range().contains(p.x) && valueAxis()->range().contains(p.y);
}

double PointSeries::selectTest(const QPointF &, bool, QVariant *) const
{
    return -1;
}

QCPRange PointSeries::getKeyRange(bool &foundRange, QCP::SignDomain inSignDomain) const
{
    Extremes extremes;
    for (const PlotPoint &p : points_)
        if (hasSign(p.x, inSignDomain))
            extremes.include(p.x);
    return rangeOf(extremes, foundRange);
}

QCPRange PointSeries::getValueRange(bool &foundRange, QCP::SignDomain inSignDomain,
                                    const QCPRange &inKeyRange) const
{
    // A default QCPRange means no key restriction; otherwise only points whose x lies in it count
    // toward the value range.
    const bool anyKey = inKeyRange == QCPRange();
    Extremes extremes;
    for (const PlotPoint &p : points_)
        if (hasSign(p.y, inSignDomain) && (anyKey || inKeyRange.contains(p.x)))
            extremes.include(p.y);
    return rangeOf(extremes, foundRange);
}

QRect PointSeries::clipRect() const
{
    if (clipsToPlotArea_)
        return QCPAbstractPlottable::clipRect();
    return parentPlot()->viewport();
}

void PointSeries::draw(QCPPainter *painter)
{
    const QRect area = clipRect();
    // Markers whose centre lies up to one point size outside the clip area are still drawn,
    // because part of them can reach into it.
    const double reach = pointSize_;
    const QRectF drawable = QRectF(area).adjusted(-reach, -reach, reach, reach);
    // Thinning happens only above kEveryMarkerLimit; below it every marker in the area is drawn,
    // even stacked ones.
    const bool thinOut = points_.size() > kEveryMarkerLimit;
    OccupiedCells drawn(drawable.toAlignedRect());
    applyDefaultAntialiasingHint(painter);
    // Pen and brush are set only when a point's colour differs from the last one used.
    QColor current;
    for (int i = 0; i < count(); ++i) {
        const QPointF centre = pixelPosition(i);
        if (!drawable.contains(centre) || (thinOut && !drawn.claim(centre)))
            continue;
        const QColor colour = pointColour(i);
        if (colour != current) {
            usePointColour(painter, colour);
            current = colour;
        }
        drawMarker(painter, centre);
    }
}

void PointSeries::drawLegendIcon(QCPPainter *painter, const QRectF &rect) const
{
    usePointColour(painter, colour_);
    drawMarker(painter, rect.center());
}

void PointSeries::usePointColour(QCPPainter *painter, const QColor &colour) const
{
    // The 1-pixel outline is the fill colour darkened to two thirds of its value.
    painter->setPen(QPen(colour.darker(150), 1));
    painter->setBrush(colour);
}

void PointSeries::drawMarker(QCPPainter *painter, QPointF centre) const
{
    // Both shapes fill a pointSize_ square around the centre; the triangle has its apex at the top
    // edge and its base along the bottom edge.
    const double half = pointSize_ / 2;
    if (shape_ == PointShape::Square) {
        painter->drawRect(QRectF(centre.x() - half, centre.y() - half, pointSize_, pointSize_));
        return;
    }
    const QPointF corners[3] = {{centre.x(), centre.y() - half},
                                {centre.x() + half, centre.y() + half},
                                {centre.x() - half, centre.y() + half}};
    painter->drawPolygon(corners, 3);
}

} // namespace plots
