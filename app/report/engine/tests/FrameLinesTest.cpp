/*
 * Checks that frameLines turns a set of rectangles into a path of separate straight segments, one
 * per shared row or column line. segmentsOf reads the path back as move-then-line pairs, and
 * covers asks whether one axis-aligned segment spans a given edge. With no rectangles, the path is
 * empty.
 */
#include "FrameLines.h"

#include <gtest/gtest.h>

namespace
{

struct Segment {
    QPointF from;
    QPointF to;
};

std::vector<Segment> segmentsOf(const QPainterPath &path)
{
    std::vector<Segment> segments;
    // Elements are read in pairs; an odd element left at the end is ignored.
    for (int i = 0; i + 1 < path.elementCount(); i += 2) {
        EXPECT_TRUE(path.elementAt(i).isMoveTo());
        EXPECT_TRUE(path.elementAt(i + 1).isLineTo());
        segments.push_back({path.elementAt(i), path.elementAt(i + 1)});
    }
    return segments;
}

bool covers(const std::vector<Segment> &segments, QPointF a, QPointF b)
{
    for (const Segment &s : segments) {
        // A segment counts only if it runs left to right or top to bottom and reaches from a to b,
        // so a and b must be passed in that order.
        const bool alongX = a.y() == b.y() && s.from.y() == a.y() && s.to.y() == a.y() &&
                            s.from.x() <= a.x() && s.to.x() >= b.x();
        const bool alongY = a.x() == b.x() && s.from.x() == a.x() && s.to.x() == a.x() &&
                            s.from.y() <= a.y() && s.to.y() >= b.y();
        if (alongX || alongY)
            return true;
    }
    return false;
}

} // namespace

TEST(FrameLines, ATableIsItsRowAndColumnLinesWithEveryEdgeCovered)
{
    // Two rows of three cells of unequal widths, and a title apart from them.
    std::vector<QRectF> frames;
    const double xs[] = {10, 40, 95, 120};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            frames.emplace_back(QPointF(xs[column], 50 + 20.5 * row),
                                QPointF(xs[column + 1], 50 + 20.5 * (row + 1)));
    // The title spans y 5 to 35, clear of the table's first line at y 50, so it keeps its own four
    // sides.
    frames.emplace_back(10, 5, 100, 30);

    const std::vector<Segment> segments = segmentsOf(frameLines(frames));
    // Rows give the lines at y 50, 70.5 and 91; columns give the lines at x 10, 40, 95 and 120.
    EXPECT_EQ(segments.size(), 3u + 4u + 4u); // rows, columns, the title's four sides
    for (const QRectF &r : frames) {
        EXPECT_TRUE(covers(segments, r.topLeft(), r.topRight()));
        EXPECT_TRUE(covers(segments, r.bottomLeft(), r.bottomRight()));
        EXPECT_TRUE(covers(segments, r.topLeft(), r.bottomLeft()));
        EXPECT_TRUE(covers(segments, r.topRight(), r.bottomRight()));
    }
}

TEST(FrameLines, NoFramesNoPath)
{
    EXPECT_TRUE(frameLines({}).isEmpty());
}
