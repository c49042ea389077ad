#include "ranks.h"

#include <boost/sort/pdqsort/pdqsort.hpp>

#include <cmath>
#include <vector>

namespace kestlib
{

namespace
{

// The numbers of x, then its NaNs, each group in order of appearance; returns how many numbers.
rt::Index gather(VectorView x, PositionedValue *scratch)
{
    rt::Index numbers = 0;
    for (rt::Index k = 0; k < x.size; ++k)
        if (!std::isnan(x[k]))
            scratch[numbers++] = {x[k], k};
    rt::Index next = numbers;
    for (rt::Index k = 0; next < x.size; ++k)
        if (std::isnan(x[k]))
            scratch[next++] = {x[k], k};
    return numbers;
}

} // namespace

void rankInto(VectorView x, std::span<double> rank, std::span<PositionedValue> scratch)
{
    const rt::Index n = x.size;
    PositionedValue *sorted = scratch.data();
    const rt::Index numbers = gather(x, sorted);
    // Equal values share their rank, so their order within the sort does not matter. Random
    // data makes a comparison sort's branches unpredictable; this one's partitioning has none.
    boost::sort::pdqsort_branchless(
        sorted, sorted + numbers,
        [](const PositionedValue &a, const PositionedValue &b) { return a.value < b.value; });
    // Each run of equal neighbours k1..k2 (sorted positions from 0) shares the rank
    // ((k1 + 1) + (k2 + 1)) / 2; a single value, and every NaN, keeps its position + 1.
    double *const rankOf = rank.data();
    for (rt::Index k1 = 0; k1 < n;) {
        rt::Index k2 = k1;
        while (k2 + 1 < numbers && sorted[k2].value == sorted[k2 + 1].value)
            ++k2;
        const double shared = static_cast<double>(k1 + k2 + 2) / 2;
        for (rt::Index k = k1; k <= k2; ++k)
            rankOf[sorted[k].position] = shared;
        k1 = k2 + 1;
    }
}

rt::Matrix ranks(const rt::Matrix &X)
{
    rt::Matrix RANK(X.rows(), X.cols());
    std::vector<PositionedValue> scratch(static_cast<std::size_t>(X.rows()));
    for (rt::Index j = 0; j < X.cols(); ++j)
        rankInto(columnOf(X, j), {RANK.col(j).data(), static_cast<std::size_t>(X.rows())}, scratch);
    return RANK;
}

} // namespace kestlib
