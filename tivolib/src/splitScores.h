// The splits of q variables into two groups, each scored by the mean inertia between the
// variables on opposite sides: the inner loop of fts, 2^(q-1) - 1 splits of i x (q - i) terms.
#pragma once

#include "rt/Matrix.h"

#include <cstdint>
#include <vector>

namespace tivolib
{

// One split: its score, and the group after the 0 in its row of C as a set (bit v - 1 for
// variable v).
struct Split {
    double score;
    std::uint64_t group;
};

// The 2^(q-1) - 1 splits of the q variables of IN (q x q pairwise inertias, symmetric, q from 2
// to 63) in generation order: by size i of the group, 1 to q / 2, then in combnk's row order;
// for two halves of an even q only the first half of combnk's rows, which holds one of each
// pair. A score sums IN(a, b) over the variables a outside the group in ascending order and,
// inside that, the variables b of the group in ascending order, and divides by i x (q - i).
std::vector<Split> scoreSplits(const rt::Matrix &IN);

} // namespace tivolib
