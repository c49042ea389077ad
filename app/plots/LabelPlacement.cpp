#include "LabelPlacement.h"

#include <array>
#include <cmath>

namespace plots
{

namespace
{

// The sides tried, in order of preference: above (the usual place), below, right, left, then the
// four corners. Each is a direction from the anchor to the label's centre.
constexpr std::array<QPointF, 8> kSides = {
    {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};

QRectF labelOnSide(const LabelToPlace &label, QPointF side, double gap)
{
    // On a corner the line runs diagonally, so it is as long as on the other sides.
    const double along = side.x() != 0 && side.y() != 0 ? gap / std::sqrt(2.0) : gap;
    const QPointF centre = label.anchor + QPointF(side.x() * (along + label.size.width() / 2),
                                                  side.y() * (along + label.size.height() / 2));
    return QRectF(centre - QPointF(label.size.width() / 2, label.size.height() / 2), label.size);
}

double overlapArea(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

double coveredArea(const QRectF &rect, const std::vector<QRectF> &placed,
                   const std::vector<QRectF> &obstacles)
{
    double area = 0;
    for (const QRectF &other : placed)
        area += overlapArea(rect, other);
    for (const QRectF &other : obstacles)
        area += overlapArea(rect, other);
    return area;
}

} // namespace

QRectF labelAbove(const LabelToPlace &label, double gap)
{
    return labelOnSide(label, kSides[0], gap);
}

std::vector<QRectF> placeLabels(const std::vector<LabelToPlace> &labels,
                                const std::vector<QRectF> &obstacles, double gap)
{
    std::vector<QRectF> placed;
    placed.reserve(labels.size());
    for (const LabelToPlace &label : labels) {
        QRectF best;
        double leastCovered = -1;
        for (QPointF side : kSides) {
            const QRectF candidate = labelOnSide(label, side, gap);
            const double covered = coveredArea(candidate, placed, obstacles);
            if (leastCovered < 0 || covered < leastCovered) {
                best = candidate;
                leastCovered = covered;
            }
            if (covered == 0)
                break;
        }
        placed.push_back(best);
    }
    return placed;
}

} // namespace plots
