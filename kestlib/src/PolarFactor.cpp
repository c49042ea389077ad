#include "PolarFactor.h"

#include "rt/Numeric.h"

#include <Eigen/LU>

#include <cmath>
#include <limits>

namespace kestlib
{

namespace
{

// Above this Frobenius condition number ||A|| ||A^-1|| of A the SVD serves: Newton's iteration
// needs A^-1, which a (nearly) singular A does not have to working accuracy.
constexpr double newtonConditionLimit = 1e8;
// Once the iterates change by less than this, they converge quadratically unscaled.
constexpr double scalingUntil = 1e-2;
// With scaling, 1e8 is reached in about ten steps; this many means something is wrong.
constexpr int newtonStepLimit = 50;

rt::Matrix fromSvd(const rt::Matrix &A)
{
    const rt::Svd svd = rt::economySvd(A);
    return svd.U * svd.V.transpose();
}

} // namespace

rt::Matrix orthogonalPolarFactor(const rt::Matrix &A)
{
    if (!A.allFinite())
        return fromSvd(A);
    // Quadratic convergence: a step that changes X by d leaves it about d^2 / 2 from the factor,
    // so a change of sqrt(n eps) leaves the last iterate at rounding level.
    const double tolerance =
        std::sqrt(static_cast<double>(A.rows()) * std::numeric_limits<double>::epsilon());
    rt::Matrix X = A;
    bool scaled = true;
    for (int step = 0; step < newtonStepLimit; ++step) {
        const rt::Matrix inverseTranspose =
            Eigen::PartialPivLU<rt::Matrix>(X).inverse().transpose();
        const double normX = X.norm();
        const double normInverse = inverseTranspose.norm();
        // NaN from a singular A fails this test too.
        if (step == 0 && !(normX * normInverse < newtonConditionLimit))
            return fromSvd(A);
        // Frobenius-norm scaling brings the singular values near 1 in few steps.
        const double mu = scaled ? std::sqrt(normInverse / normX) : 1;
        rt::Matrix next = (mu * X + inverseTranspose / mu) / 2;
        const double change = (next - X).norm() / next.norm();
        X = std::move(next);
        if (change <= tolerance)
            return X;
        scaled = scaled && change > scalingUntil;
    }
    return fromSvd(A);
}

} // namespace kestlib
