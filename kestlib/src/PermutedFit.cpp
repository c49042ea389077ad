#include "PermutedFit.h"

#include "rt/Numeric.h"

#include <Eigen/SVD>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestlib
{

namespace
{

// X in the basis of the right singular vectors whose singular values are not rounding noise.
rt::Matrix inRowSpan(const rt::Matrix &X)
{
    const rt::Svd svd = rt::economySvd(X);
    const double noise = static_cast<double>(std::max(X.rows(), X.cols())) *
                         std::numeric_limits<double>::epsilon() *
                         (svd.s.size() > 0 ? svd.s(0) : 0.0);
    const auto rank = static_cast<rt::Index>(
        std::count_if(svd.s.begin(), svd.s.end(), [noise](double s) { return s > noise; }));
    return X * svd.V.leftCols(rank);
}

} // namespace

PermutedFit::PermutedFit(const rt::Matrix &Xtz, const rt::Matrix &Xwz)
    : Wt_(inRowSpan(Xtz)), Wz_(inRowSpan(Xwz)),
      totalSumOfSquares_(Xtz.squaredNorm() + Xwz.squaredNorm()), Y_(Wz_.rows(), Wz_.cols()),
      XX_(Wz_.cols(), Wt_.cols()),
      gram_(std::min(XX_.rows(), XX_.cols()), std::min(XX_.rows(), XX_.cols())),
      eigen_(gram_.rows())
{
}

bool PermutedFit::fitsWithin(const std::vector<rt::Index> &order, double threshold)
{
    for (rt::Index r = 0; r < Y_.rows(); ++r)
        Y_.row(r) = Wz_.row(order[static_cast<std::size_t>(r)]);
    XX_.noalias() = Y_.transpose() * Wt_;
    // The residual is at most threshold when the singular values add up to at least `needed`.
    // The sum of n singular values lies between ||XX|| and sqrt(n) * ||XX||, which settles most
    // orders without the eigenvalues; the margin keeps the bounds' rounding from settling a
    // close call.
    const double needed = (totalSumOfSquares_ - threshold) / 2;
    const double norm = XX_.norm();
    constexpr double margin = 1e-12;
    if (norm * (1 - margin) >= needed)
        return true;
    if (std::sqrt(static_cast<double>(gram_.rows())) * norm * (1 + margin) < needed)
        return false;
    return sumOfSingularValues() >= needed;
}

double PermutedFit::sumOfSingularValues()
{
    // The eigenvalues of the small symmetric Gram matrix cost a fraction of a singular value
    // decomposition. On the smaller side it has full rank for data in general position, so
    // their square roots keep the accuracy of the singular values themselves.
    if (XX_.rows() < XX_.cols())
        gram_.noalias() = XX_ * XX_.transpose();
    else
        gram_.noalias() = XX_.transpose() * XX_;
    eigen_.compute(gram_, Eigen::EigenvaluesOnly);
    if (eigen_.info() == Eigen::Success)
        return eigen_.eigenvalues().cwiseMax(0.0).cwiseSqrt().sum();
    return Eigen::JacobiSVD<rt::Matrix>(XX_).singularValues().sum();
}

} // namespace kestlib
