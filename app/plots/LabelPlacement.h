// A simple placement of point labels: each label, in turn, goes to the first side of its point
// where it covers no earlier label and nothing else that must stay readable; where every side is
// taken, to the side it covers least. The label stays joined to its point by its line.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace plots
{

struct LabelToPlace {
    QPointF anchor; // the point, in pixels
    QSizeF size;
};

// The usual place of a label: centred above its anchor, `gap` pixels of line between them.
QRectF labelAbove(const LabelToPlace &label, double gap);

// One rectangle per label, in the labels' order. `obstacles` are what no label should cover
// (points, axis labels).
std::vector<QRectF> placeLabels(const std::vector<LabelToPlace> &labels,
                                const std::vector<QRectF> &obstacles, double gap);

} // namespace plots
