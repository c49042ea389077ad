/*
 * Pearson and Spearman coefficients both end in correlate. It centres each vector on a given mean,
 * scales it, sums the three cross-products in one pass, and turns r into a p-value with a StudentT
 * cached per length. spearman ranks into rank1_, and spearmanRanked ranks only into rank2_. So
 * ranks1 may point into rank1_ from an earlier call, but its contents must stay put until the call
 * returns.
 */
#include "PairCorrelator.h"

#include "corrf.h"
#include "corrprci.h"

#include <cmath>

namespace kestlib
{

void PairCorrelator::reserve(rt::Index length)
{
    const auto n = static_cast<std::size_t>(length);
    // The buffers only grow, and always together, so calls after the longest vector allocate
    // nothing.
    if (rank1_.size() >= n)
        return;
    rank1_.resize(n);
    rank2_.resize(n);
}

const StudentT &PairCorrelator::distributionFor(double N)
{
    for (const StudentT &F : distributions_)
        if (F.degreesOfFreedom() == N - 2)
            return F;
    // A length not seen before adds a distribution with N - 2 degrees of freedom.
    return distributions_.emplace_back(N - 2);
}

PairCorrelator::Result PairCorrelator::pearson(VectorView x1, VectorView x2)
{
    return correlate(x1, meanOf(x1), x2, meanOf(x2));
}

PairCorrelator::Result PairCorrelator::pearson(VectorView x1, const Mean &mean1, VectorView x2)
{
    return correlate(x1, mean1, x2, meanOf(x2));
}

PairCorrelator::Result PairCorrelator::correlate(VectorView x1, const Mean &mean1, VectorView x2,
                                                 const Mean &mean2)
{
    const auto n = static_cast<double>(x1.size);
    // The columns centred and divided by n - 1 as correlation() prepares them, and their three
    // cross-products, in one pass.
    double s11 = 0, s22 = 0, s12 = 0;
    for (rt::Index k = 0; k < x1.size; ++k) {
        // Dividing by n - 1 cancels in r but keeps the sums equal to correlation()'s, so results
        // match bit for bit.
        const double u1 = mean1.deviation(x1[k]) / (n - 1);
        const double u2 = mean2.deviation(x2[k]) / (n - 1);
        s11 += u1 * u1;
        s22 += u2 * u2;
        s12 += u1 * u2;
    }
    double ss2 = std::sqrt(s22);
    const double r = crossCoefficient(s12, std::sqrt(s11), ss2);
    return {r, corrprci(r, distributionFor(n))};
}

PairCorrelator::Result PairCorrelator::spearman(VectorView x1, VectorView x2)
{
    reserve(x1.size);
    rankInto(x1, rank1_, rankScratch_);
    return spearmanRanked(headOf(rank1_, x1.size), x2);
}

PairCorrelator::Result PairCorrelator::spearmanRanked(VectorView ranks1, VectorView x2)
{
    reserve(x2.size);
    rankInto(x2, rank2_, rankScratch_);
    // The mean of ranks depends only on the length, so both rank vectors share it.
    const Mean mean = meanOfRanks(x2.size);
    return correlate(ranks1, mean, headOf(rank2_, x2.size), mean);
}

} // namespace kestlib
