// Correlations of two vectors of equal length, for the many calls of one kest run.
#pragma once

#include "Moments.h"
#include "VectorView.h"
#include "ranks.h"
#include "tcdf.h"

#include <vector>

namespace kestlib
{

// Pearson and Spearman coefficients of two vectors with their two-sided p-values, computed
// exactly as correlation() computes them for two columns, but on scratch space kept from call
// to call, so a run of calls allocates nothing once the longest vector has been seen.
class PairCorrelator
{
  public:
    struct Result {
        double r;
        double p;
    };

    Result pearson(VectorView x1, VectorView x2);
    // Pearson's coefficient when the mean of the first vector is already known (meanOf).
    Result pearson(VectorView x1, const Mean &mean1, VectorView x2);
    Result spearman(VectorView x1, VectorView x2);
    // Spearman's coefficient when the ranks of the first vector are already known.
    Result spearmanRanked(VectorView ranks1, VectorView x2);

  private:
    Result correlate(VectorView x1, const Mean &mean1, VectorView x2, const Mean &mean2);
    void reserve(rt::Index length);
    // The t distribution of the p-values of vectors of length N (N - 2 degrees of freedom).
    const StudentT &distributionFor(double N);

    std::vector<double> rank1_, rank2_;
    RankScratch rankScratch_;
    std::vector<StudentT> distributions_; // one per length seen; kest uses two
};

} // namespace kestlib
