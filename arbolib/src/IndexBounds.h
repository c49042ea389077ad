// Lower bounds of Ward's aggregation indices, from a single-precision copy of the profiles.
#pragma once

#include "ChiSquareRows.h"

#include <vector>

namespace arbolib
{

// One row's indices with many others take as long as memory takes to deliver the others'
// profiles; in single precision that is half the bytes and half the time. The bounds come within
// a few parts in a million of the indices, except between rows whose profiles nearly coincide,
// and never pass them, so whatever a bound rules out the exact index would have ruled out too.
class IndexBounds
{
  public:
    // rows: every index finite (ChiSquareRows::indicesAreFinite).
    explicit IndexBounds(const ChiSquareRows &rows);

    // A number at most the index of rows a and t, for each t in [begin, end), into L[t - begin].
    void lowerBounds(rt::Index a, rt::Index begin, rt::Index end, double *L) const;

    // Takes row t as it now is in rows, after a merge.
    void update(const ChiSquareRows &rows, rt::Index t);

    // Keeps the rows listed (ascending), renumbered from 0 in that order.
    void keep(const std::vector<rt::Index> &kept);

  private:
    // The profiles in coordinates where the chi-square distance is the Euclidean one times
    // 1 / kappa2: profile(t, j) sigma(j), sigma(j) = sqrt(kappa2 / cj), kappa2 = min cj, so every
    // coordinate lies in [0, 1]. r x c, in single precision.
    Eigen::MatrixXf scaled_;
    rt::RowVector sigma_;
    double inverseKappa2_;
    rt::Vector reach_;       // per row, how far its single-precision coordinates may lie off
    rt::Vector inverseMass_; // per row, 1 / ri
    // Allowances for the rounding of single-precision sums and of the double arithmetic after.
    double floatFloor_;
    double floatShrink_;
    double slack_;
    double floor_;
};

} // namespace arbolib
