// kest/ranks: ranks with ties given the mean of their positions, for Spearman's coefficient.
#pragma once

#include "Moments.h"
#include "VectorView.h"

#include <span>
#include <vector>

namespace kestlib
{

// A value with its position in the vector: what rankInto sorts.
struct PositionedValue {
    double value;
    rt::Index position;
};

// Working space of rankInto, grown to the longest vector seen.
struct RankScratch {
    std::vector<PositionedValue> values;   // the numbers of the vector, then its NaNs
    std::vector<PositionedValue> bucketed; // the numbers spread over buckets by value
    std::vector<rt::Index> bucketEnds;
};

// Ranks 1..n of the values of x into rank (n elements), from their sorted order. Equal values
// share the mean of their sorted positions; NaN comes last, in order of appearance, and never
// ties.
void rankInto(VectorView x, std::span<double> rank, RankScratch &scratch);

// The mean of any n ranks exactly as meanOf computes it: ranks always sum to n (n + 1) / 2, a
// sum of half-integers that no rounding touches, so the mean is (n + 1) / 2 with no correction.
inline Mean meanOfRanks(rt::Index n)
{
    return {static_cast<double>(n + 1) / 2, 0};
}

// The ranks of each column of X.
rt::Matrix ranks(const rt::Matrix &X);

} // namespace kestlib
