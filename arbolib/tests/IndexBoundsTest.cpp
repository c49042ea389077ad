// The single-precision lower bounds against the exact indices: never above them, whatever the
// table, and close enough below them to rule out all but near ties.
#include "Tables.h"

#include "../src/ChiSquareRows.h"
#include "../src/IndexBounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace arbotest
{
namespace
{

using arbolib::ChiSquareRows;
using arbolib::IndexBounds;

// Counts spread over many orders of magnitude, so that masses, profiles and their differences
// reach far below single precision's smallest normal number.
rt::Matrix wideRanging(rt::Index n, rt::Index c, std::mt19937 &rng)
{
    std::uniform_real_distribution<double> exponent(-40, 40);
    return rt::Matrix::NullaryExpr(n, c, [&] { return std::pow(10.0, exponent(rng)); });
}

// One column far smaller than the others: tiny column mass, large weight.
rt::Matrix tinyColumn(rt::Index n, rt::Index c, std::mt19937 &rng)
{
    rt::Matrix X = randomWeights(n, c, rng);
    X.col(0) *= 1e-250;
    return X;
}

rt::Matrix repeatedCounts(rt::Index n, rt::Index c, std::mt19937 &rng)
{
    return repeatedRows(randomCounts(3, c, rng), n, {1, 2}, rng);
}

struct Kind {
    const char *name;
    rt::Matrix (*table)(rt::Index n, rt::Index c, std::mt19937 &rng);
    rt::Index columns;
};

const Kind kinds[] = {{"counts", randomCounts, 20},         {"weights", randomWeights, 6},
                      {"many columns", randomWeights, 300}, {"wide-ranging", wideRanging, 5},
                      {"a tiny column", tinyColumn, 4},     {"repeated rows", repeatedCounts, 5}};

// Every bound of row a against the rows after it, beside the exact index.
void expectBoundsBelowIndices(const ChiSquareRows &rows, const IndexBounds &bounds, rt::Index a,
                              bool close)
{
    std::vector<double> L(static_cast<std::size_t>(rows.rows()));
    bounds.lowerBounds(a, a + 1, rows.rows(), L.data());
    for (rt::Index t = a + 1; t < rows.rows(); ++t) {
        const double index = rows.index(a, t);
        const double lower = L[static_cast<std::size_t>(t - a - 1)];
        ASSERT_LE(lower, index) << "rows " << a << " and " << t;
        // A millionth, and a few single-precision roundings per column, is all a bound gives
        // away between rows whose profiles differ.
        if (close) {
            EXPECT_GE(lower, index * (1 - 1e-4)) << "rows " << a << " and " << t;
        }
    }
}

TEST(IndexBounds, NeverAboveTheIndexAndCloseBelowIt)
{
    std::mt19937 rng(17);
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        const rt::Matrix X = kind.table(60, kind.columns, rng);
        ChiSquareRows rows(X);
        ASSERT_TRUE(rows.indicesAreFinite());
        IndexBounds bounds(rows);
        const bool close = kind.table == randomCounts || kind.table == randomWeights;
        for (rt::Index a = 0; a < rows.rows(); ++a)
            expectBoundsBelowIndices(rows, bounds, a, close);
    }
}

TEST(IndexBounds, FollowMergedAndKeptRows)
{
    std::mt19937 rng(23);
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        ChiSquareRows rows(kind.table(40, kind.columns, rng));
        IndexBounds bounds(rows);
        std::vector<rt::Index> kept;
        for (rt::Index t = 0; t < 40; t += 2) {
            rows.merge(t, t + 1);
            bounds.update(rows, t);
            kept.push_back(t);
        }
        rows.keep(kept);
        bounds.keep(kept);
        for (rt::Index a = 0; a < rows.rows(); ++a)
            expectBoundsBelowIndices(rows, bounds, a, false);
    }
}

TEST(IndexBounds, EqualProfilesAreBoundByZeroAtMost)
{
    const rt::Matrix X = (rt::Matrix(3, 3) << 1, 2, 3, 2, 4, 6, 5, 1, 1).finished();
    ChiSquareRows rows(X);
    IndexBounds bounds(rows);
    ASSERT_EQ(rows.index(0, 1), 0);
    double L[2];
    bounds.lowerBounds(0, 1, 3, L);
    EXPECT_LE(L[0], 0);
    EXPECT_GT(L[1], 0);
}

} // namespace
} // namespace arbotest
