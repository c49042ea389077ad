// The frames of a page's cells as the lines of their tables: one path to stroke, with each edge
// that two cells share drawn once, instead of a rectangle per cell.
#pragma once

#include <QPainterPath>
#include <QRectF>

#include <vector>

QPainterPath frameLines(const std::vector<QRectF> &frames);
