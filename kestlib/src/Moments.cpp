#include "Moments.h"

#include <cmath>
#include <limits>

namespace kestlib
{

namespace
{

struct MeanAndEquality {
    Mean mean;
    bool allEqual; // every value the same (and none NaN)
};

// The sum and the test for equal values share one pass; the correction for the rounding of the
// mean takes a second.
MeanAndEquality meanAndEquality(VectorView x)
{
    double sum = 0;
    bool allEqual = x.size > 0;
    for (rt::Index k = 0; k < x.size; ++k) {
        sum += x[k];
        allEqual &= x[k] == x[0];
    }
    if (allEqual)
        return {{x[0], 0}, true};
    const double estimate = sum / static_cast<double>(x.size);
    if (!std::isfinite(estimate))
        return {{estimate, 0}, false};
    double residual = 0;
    for (rt::Index k = 0; k < x.size; ++k)
        residual += x[k] - estimate;
    return {{estimate, residual / static_cast<double>(x.size)}, false};
}

} // namespace

Mean meanOf(VectorView x)
{
    return meanAndEquality(x).mean;
}

Moments momentsOf(VectorView x)
{
    if (x.size == 0) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {{nan, 0}, nan, false};
    }
    const auto [mean, allEqual] = meanAndEquality(x);
    if (allEqual)
        return {mean, 0, true};
    double squares = 0;
    for (rt::Index k = 0; k < x.size; ++k) {
        const double deviation = mean.deviation(x[k]);
        squares += deviation * deviation;
    }
    return {mean, std::sqrt(squares / static_cast<double>(x.size - 1)), false};
}

std::vector<Moments> columnMoments(const rt::Matrix &X)
{
    std::vector<Moments> moments;
    moments.reserve(static_cast<std::size_t>(X.cols()));
    for (rt::Index j = 0; j < X.cols(); ++j)
        moments.push_back(momentsOf(columnOf(X, j)));
    return moments;
}

} // namespace kestlib
