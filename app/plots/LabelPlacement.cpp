#include "LabelPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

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

// Rectangles filed under the cells of a square grid they touch, so that a label is compared only
// with what lies near it rather than with every label and point on the chart.
class RectGrid
{
  public:
    void add(const QRectF &rect)
    {
        const int index = static_cast<int>(rects_.size());
        rects_.push_back(rect);
        seen_.push_back(0);
        forEachCell(rect, [&](std::int64_t cell) { cells_[cell].push_back(index); });
    }

    // The area of `rect` covered by the rectangles, each counted once.
    double coveredArea(const QRectF &rect)
    {
        ++query_;
        double area = 0;
        forEachCell(rect, [&](std::int64_t cell) {
            const auto found = cells_.find(cell);
            if (found == cells_.end())
                return;
            for (int index : found->second) {
                if (seen_[static_cast<std::size_t>(index)] == query_)
                    continue;
                seen_[static_cast<std::size_t>(index)] = query_;
                area += overlapArea(rect, rects_[static_cast<std::size_t>(index)]);
            }
        });
        return area;
    }

  private:
    static constexpr double kCellPixels = 64;

    template <typename Visit> static void forEachCell(const QRectF &rect, const Visit &visit)
    {
        // Labels of points far out of sight may lie at any pixel; they share the outermost cells.
        const auto cellOf = [](double pixel) {
            const double cell = std::floor(pixel / kCellPixels);
            return std::isnan(cell)
                       ? 0
                       : static_cast<std::int64_t>(std::clamp(cell, -kFarthest, kFarthest));
        };
        for (std::int64_t row = cellOf(rect.top()); row <= cellOf(rect.bottom()); ++row)
            for (std::int64_t column = cellOf(rect.left()); column <= cellOf(rect.right());
                 ++column)
                visit(row * kRowStride + column);
    }
    static constexpr double kFarthest = 1 << 30;
    // More columns than there are cells, so that a row and a column make one key.
    static constexpr std::int64_t kRowStride = std::int64_t(1) << 32;

    std::vector<QRectF> rects_;
    std::vector<unsigned> seen_; // the query that last counted each rectangle
    unsigned query_ = 0;
    std::unordered_map<std::int64_t, std::vector<int>> cells_;
};

} // namespace

QRectF labelAbove(const LabelToPlace &label, double gap)
{
    return labelOnSide(label, kSides[0], gap);
}

std::vector<QRectF> placeLabels(const std::vector<LabelToPlace> &labels,
                                const std::vector<QRectF> &obstacles, double gap)
{
    RectGrid taken;
    for (const QRectF &obstacle : obstacles)
        taken.add(obstacle);
    std::vector<QRectF> placed;
    placed.reserve(labels.size());
    for (const LabelToPlace &label : labels) {
        QRectF best;
        double leastCovered = -1;
        for (QPointF side : kSides) {
            const QRectF candidate = labelOnSide(label, side, gap);
            const double covered = taken.coveredArea(candidate);
            if (leastCovered < 0 || covered < leastCovered) {
                best = candidate;
                leastCovered = covered;
            }
            if (covered == 0)
                break;
        }
        placed.push_back(best);
        taken.add(best);
    }
    return placed;
}

} // namespace plots
