#include "FrameLines.h"

#include <algorithm>
#include <cmath>

namespace
{

// One edge of a frame, along a line at `across` from `from` to `to`. Lines are told apart at
// 1/1024 report pixel.
struct Edge {
    Edge(double across, double from, double to)
        : line(std::llround(across * 1024)), across(across), from(from), to(to)
    {
    }
    long long line;
    double across;
    double from;
    double to;
};

// The edges on one line that touch or overlap become one segment, so the edge two cells share is
// drawn once.
void addMergedEdges(QPainterPath &path, std::vector<Edge> &edges, bool horizontal)
{
    std::sort(edges.begin(), edges.end(), [](const Edge &a, const Edge &b) {
        return a.line != b.line ? a.line < b.line : a.from < b.from;
    });
    const auto point = [horizontal](double along, double across) {
        return horizontal ? QPointF(along, across) : QPointF(across, along);
    };
    for (std::size_t i = 0; i < edges.size();) {
        Edge segment = edges[i];
        for (++i; i < edges.size() && edges[i].line == segment.line &&
                  edges[i].from <= segment.to + 1e-6;
             ++i)
            segment.to = std::max(segment.to, edges[i].to);
        path.moveTo(point(segment.from, segment.across));
        path.lineTo(point(segment.to, segment.across));
    }
}

} // namespace

QPainterPath frameLines(const std::vector<QRectF> &frames)
{
    std::vector<Edge> rows;
    std::vector<Edge> columns;
    for (const QRectF &r : frames) {
        rows.emplace_back(r.top(), r.left(), r.right());
        rows.emplace_back(r.bottom(), r.left(), r.right());
        columns.emplace_back(r.left(), r.top(), r.bottom());
        columns.emplace_back(r.right(), r.top(), r.bottom());
    }
    QPainterPath path;
    addMergedEdges(path, rows, true);
    addMergedEdges(path, columns, false);
    return path;
}
