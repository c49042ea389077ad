#include "IndexBounds.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace arbolib
{

namespace
{

// The squared distance G^2 of two single-precision rows, within rounding of the exact squared
// distance R of the rows they stand for, which lie within E of them: R >= (G - E)^2
// >= G^2 (1 - rho) - E^2 / rho for any rho in (0, 1). rho = 2^-20 costs the bounds a millionth;
// they use twice rho and twice 1 / rho, so that rounding in double cannot cross them.
constexpr double rhoTwice = 0x1p-19;
constexpr double inverseRhoTwice = 0x1p21;

} // namespace

IndexBounds::IndexBounds(const ChiSquareRows &rows)
    : scaled_(rows.rows(), rows.columns()), sigma_(rows.columns()), reach_(rows.rows()),
      inverseMass_(rows.rows())
{
    const rt::RowVector &cj = rows.columnMasses();
    const double kappa2 = cj.minCoeff();
    inverseKappa2_ = 1 / kappa2;
    for (rt::Index j = 0; j < cj.size(); ++j)
        sigma_[j] = std::sqrt(kappa2 / cj[j]);
    // Each single-precision sum of c squares is off by c + 2 roundings of 2^-24 and by up to the
    // smallest normal number per term (less if subnormals are kept); the double arithmetic that
    // turns it into an index, and the exact index itself, are off by c + 14 roundings of 2^-53 and
    // the smallest normal double per operation. Each allowance is at least twice that.
    const auto c = static_cast<double>(rows.columns());
    floatFloor_ = 2 * c * FLT_MIN;
    floatShrink_ = (1 - (c + 3) * FLT_EPSILON) * (1 - rhoTwice);
    slack_ = (2 * c + 16) * DBL_EPSILON;
    floor_ = (c + 8) * DBL_MIN;
    for (rt::Index t = 0; t < rows.rows(); ++t)
        update(rows, t);
}

void IndexBounds::update(const ChiSquareRows &rows, rt::Index t)
{
    double norm2 = 0;
    for (rt::Index j = 0; j < scaled_.cols(); ++j) {
        const double x = rows.profile(t, j) * sigma_[j];
        scaled_(t, j) = static_cast<float>(x);
        norm2 += x * x;
    }
    // Single precision keeps x within 2^-24 |x|, or the smallest normal float near 0.
    reach_[t] = 2 * FLT_EPSILON * std::sqrt(norm2) + std::sqrt(scaled_.cols()) * 2 * FLT_MIN;
    inverseMass_[t] = 1 / rows.mass(t);
}

// The squared distances a block at a time, so that the block's running sums stay in the
// first-level cache while every column passes, in lockstep across the block, which the compiler
// turns into vector instructions; then each becomes a bound of the index.
void IndexBounds::lowerBounds(rt::Index a, rt::Index begin, rt::Index end, double *L) const
{
    constexpr rt::Index block = 512;
    std::array<float, block> G2;
    const double Ea = reach_[a];
    const double va = inverseMass_[a];
    for (rt::Index first = begin; first < end; first += block) {
        const rt::Index count = std::min(block, end - first);
        std::fill_n(G2.begin(), count, 0.0f);
        for (rt::Index j = 0; j < scaled_.cols(); ++j) {
            const float xaj = scaled_(a, j);
            const float *column = scaled_.col(j).data() + first;
            for (rt::Index t = 0; t < count; ++t) {
                const float d = xaj - column[t];
                G2[t] += d * d;
            }
        }
        const double *Et = reach_.data() + first;
        const double *vt = inverseMass_.data() + first;
        for (rt::Index t = 0; t < count; ++t) {
            const double E = Ea + Et[t];
            const double R = std::max(0.0, G2[t] - floatFloor_) * floatShrink_ -
                             inverseRhoTwice * E * E; // at most the exact squared distance
            // The Ward factor ra rt / (ra + rt) is 1 / (1 / ra + 1 / rt).
            L[first - begin + t] = R * inverseKappa2_ / (va + vt[t]) * (1 - slack_) - floor_;
        }
    }
}

void IndexBounds::keep(const std::vector<rt::Index> &kept)
{
    scaled_ = scaled_(kept, Eigen::all).eval();
    reach_ = reach_(kept).eval();
    inverseMass_ = inverseMass_(kept).eval();
}

} // namespace arbolib
