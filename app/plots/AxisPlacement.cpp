/*
 * Works out the ranges of chart axes and where one axis crosses the other. Extremes collects the
 * finite values seen, and axisRangeFor pads them or falls back to -1000..1000. The two percent
 * functions place a crossing along the crossed axis's range.
 */
#include "AxisPlacement.h"

#include <algorithm>
#include <cmath>

namespace plots
{

void Extremes::include(double value)
{
    // NaN and infinities are skipped, so a single bad value cannot spoil the extremes.
    if (!std::isfinite(value))
        return;
    min_ = std::min(min_, value);
    max_ = std::max(max_, value);
}

void Extremes::include(const Extremes &other)
{
    if (other.empty())
        return;
    include(other.min());
    include(other.max());
}

AxisRange emptyAxisRange()
{
    return {-1000, 1000};
}

AxisRange axisRangeFor(const Extremes &extremes)
{
    // With no values, or a single distinct value, a non-empty span cannot be derived, so the fixed
    // range is used.
    if (extremes.empty() || extremes.min() == extremes.max())
        return emptyAxisRange();
    const double lo = extremes.min();
    const double hi = extremes.max();
    // Example: lo -2 and hi 5 give a margin of 0.5 and a range of -2.5 to 5.5. The margin is based
    // on the larger magnitude, not on the span.
    const double margin = 0.1 * std::max(std::abs(lo), std::abs(hi));
    const AxisRange range{lo - margin, hi + margin};
    // Padding values near the largest double can overflow to infinity; the fixed range is used
    // then.
    if (!std::isfinite(range.lower) || !std::isfinite(range.upper))
        return emptyAxisRange();
    return range;
}

double axisPositionPercent(const AxisRange &crossedRange)
{
    const double lower = std::abs(crossedRange.lower);
    const double upper = std::abs(crossedRange.upper);
    if (lower + upper == 0)
        return 50;
    // Example: -2.5 to 5.5 gives 100 * 2.5 / 8 = 31.25.
    return 100 * lower / (upper + lower);
}

double originPositionPercent(const AxisRange &crossedRange)
{
    const double size = crossedRange.upper - crossedRange.lower;
    // Also catches a NaN size, for which every comparison is false.
    if (!(size > 0))
        return 50;
    // Zero's place as a percentage of the range, clamped. Example: 2 to 6 would give -50, which
    // clamps to 0.
    return std::clamp(100 * -crossedRange.lower / size, 0.0, 100.0);
}

} // namespace plots
