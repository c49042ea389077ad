#include "ranks.h"

#include <boost/sort/pdqsort/pdqsort.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kestlib
{

namespace
{

// From this length on, spreading the values over buckets before sorting beats one comparison
// sort: a comparison sort spends about log2(n) unpredictable steps on each value.
constexpr rt::Index bucketingFrom = 64;
// More values than this in one bucket and the insertion sort would cost more than it saves.
constexpr rt::Index crowdedBucket = 16;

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

// Equal values share their rank, so their order within the sort does not matter. Random data
// makes a comparison sort's branches unpredictable; this one's partitioning has none.
void sortByValue(PositionedValue *first, rt::Index count)
{
    boost::sort::pdqsort_branchless(
        first, first + count,
        [](const PositionedValue &a, const PositionedValue &b) { return a.value < b.value; });
}

// Sorts count numbers by value in place. Their range is cut into count buckets of equal width;
// a value's bucket never decreases as the value grows (each step computing it is monotone under
// rounding), so with the buckets in order only values within a bucket are out of order, and an
// insertion sort finishes in a few steps per value. Values crowded into a bucket (by an outlier,
// say) would make that quadratic: then the comparison sort takes them all.
void bucketSort(PositionedValue *values, rt::Index count, RankScratch &scratch)
{
    double lo = values[0].value;
    double hi = lo;
    for (rt::Index k = 1; k < count; ++k) {
        lo = std::min(lo, values[k].value);
        hi = std::max(hi, values[k].value);
    }
    const double scale = static_cast<double>(count) / (hi - lo);
    if (!std::isfinite(scale) || !(scale > 0)) {
        sortByValue(values, count);
        return;
    }
    const auto bucketOf = [&](double v) {
        return std::min(count - 1, static_cast<rt::Index>((v - lo) * scale));
    };
    std::vector<rt::Index> &ends = scratch.bucketEnds;
    ends.assign(static_cast<std::size_t>(count), 0);
    rt::Index fullest = 0;
    for (rt::Index k = 0; k < count; ++k)
        fullest = std::max(fullest, ++ends[static_cast<std::size_t>(bucketOf(values[k].value))]);
    if (fullest > crowdedBucket) {
        sortByValue(values, count);
        return;
    }
    rt::Index end = 0;
    for (rt::Index &e : ends)
        e = end += e;
    PositionedValue *bucketed = scratch.bucketed.data();
    for (rt::Index k = 0; k < count; ++k)
        bucketed[--ends[static_cast<std::size_t>(bucketOf(values[k].value))]] = values[k];
    for (rt::Index i = 0; i < count; ++i) {
        const PositionedValue v = bucketed[i];
        rt::Index j = i;
        for (; j > 0 && v.value < values[j - 1].value; --j)
            values[j] = values[j - 1];
        values[j] = v;
    }
}

} // namespace

void rankInto(VectorView x, std::span<double> rank, RankScratch &scratch)
{
    const rt::Index n = x.size;
    if (scratch.values.size() < static_cast<std::size_t>(n)) {
        scratch.values.resize(static_cast<std::size_t>(n));
        scratch.bucketed.resize(static_cast<std::size_t>(n));
    }
    PositionedValue *sorted = scratch.values.data();
    const rt::Index numbers = gather(x, sorted);
    if (numbers >= bucketingFrom)
        bucketSort(sorted, numbers, scratch);
    else
        sortByValue(sorted, numbers);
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
    RankScratch scratch;
    for (rt::Index j = 0; j < X.cols(); ++j)
        rankInto(columnOf(X, j), {RANK.col(j).data(), static_cast<std::size_t>(X.rows())}, scratch);
    return RANK;
}

} // namespace kestlib
