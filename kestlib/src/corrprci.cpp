/*
 * Gives the two-sided p-value of a correlation R from Student's t distribution; the second
 * overload builds that distribution with n - 2 degrees of freedom.
 */
#include "corrprci.h"

#include <cmath>
#include <limits>

namespace kestlib
{

double corrprci(double R, const StudentT &F)
{
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const double df = F.degreesOfFreedom();
    const double shifted = R - 10 * eps;
    const double t = std::abs(R) * std::sqrt(std::abs(df / (1 - shifted * shifted)));
    return 2 * (1 - F.cdf(t));
}

double corrprci(double R, double n)
{
    return corrprci(R, StudentT(n - 2));
}

} // namespace kestlib
