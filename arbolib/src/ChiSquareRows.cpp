#include "ChiSquareRows.h"

#include <algorithm>
#include <limits>

namespace arbolib
{

ChiSquareRows::ChiSquareRows(const rt::Matrix &X)
    : counts_(X), rowp_(X.rows(), X.cols()), ri_(X.rows()), cj_(X.cols())
{
    for (rt::Index j = 0; j < X.cols(); ++j) {
        cj_[j] = 0;
        for (rt::Index i = 0; i < X.rows(); ++i)
            cj_[j] += X(i, j);
        total_ += cj_[j];
    }
    for (double &coltot : cj_)
        coltot /= total_;
    for (rt::Index t = 0; t < rows(); ++t)
        setProfile(t);
}

void ChiSquareRows::setProfile(rt::Index t)
{
    double rowtot = 0;
    for (rt::Index j = 0; j < counts_.cols(); ++j)
        rowtot += counts_(t, j);
    for (rt::Index j = 0; j < counts_.cols(); ++j)
        rowp_(t, j) = counts_(t, j) / rowtot;
    ri_[t] = rowtot / total_;
}

double ChiSquareRows::index(rt::Index a, rt::Index b) const
{
    double dsq = 0;
    for (rt::Index j = 0; j < rowp_.cols(); ++j) {
        const double d = rowp_(a, j) - rowp_(b, j);
        dsq += d * d / cj_[j];
    }
    const double diat = ri_[a] * ri_[b] / (ri_[a] + ri_[b]);
    return dsq * diat;
}

// Row a against a range of rows, a block at a time, so that the block's running sums stay in the
// first-level cache while every column passes; across the block the sums run in lockstep, each
// in the order of index(), which the compiler turns into vector instructions.
void ChiSquareRows::indices(rt::Index a, rt::Index begin, rt::Index end, double *Y) const
{
    constexpr rt::Index block = 512;
    for (rt::Index first = begin; first < end; first += block) {
        const rt::Index count = std::min(block, end - first);
        double *dsq = Y + (first - begin);
        std::fill(dsq, dsq + count, 0.0);
        for (rt::Index j = 0; j < rowp_.cols(); ++j) {
            const double paj = rowp_(a, j);
            const double cjj = cj_[j];
            const double *column = rowp_.col(j).data() + first;
            for (rt::Index t = 0; t < count; ++t) {
                const double d = paj - column[t];
                dsq[t] += d * d / cjj;
            }
        }
        const double ra = ri_[a];
        const double *rb = ri_.data() + first;
        for (rt::Index t = 0; t < count; ++t) {
            const double diat = ra * rb[t] / (ra + rb[t]);
            dsq[t] *= diat;
        }
    }
}

bool ChiSquareRows::indicesAreFinite() const
{
    // A profile's cells lie in [0, 1] and sum to 1, so a squared distance is at most
    // 2 / min(cj); half the largest double leaves room for the rounding of the sums.
    const double widest = 2 / cj_.minCoeff();
    return ri_.minCoeff() > 0 && widest <= std::numeric_limits<double>::max() / 2;
}

void ChiSquareRows::merge(rt::Index into, rt::Index from)
{
    counts_.row(into) += counts_.row(from);
    setProfile(into);
}

void ChiSquareRows::keep(const std::vector<rt::Index> &kept)
{
    counts_ = counts_(kept, Eigen::all).eval();
    rowp_ = rowp_(kept, Eigen::all).eval();
    ri_ = ri_(kept).eval();
}

} // namespace arbolib
