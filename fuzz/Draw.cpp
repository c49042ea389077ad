/*
 * Every input is drawn through the FuzzedDataProvider member, so the fuzzer's bytes choose both
 * the shape and the values of each array. Arrays are made by filled, or by scalar or outside the
 * Draw, and each passes through keep. keep copies the values the array holds at that moment into
 * kept_. The destructor compares each array against that copy before destroying it, so inputs must
 * be fully filled before they are kept and must stay alive until the Draw ends.
 */
#include "Draw.h"

#include "Promise.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace fuzzing
{

namespace
{

using limits = std::numeric_limits<double>;

// Values at the edges of double and of the integers it holds exactly.
const double extremes[] = {0.0,
                           -0.0,
                           0.5,
                           -1.0,
                           limits::quiet_NaN(),
                           limits::infinity(),
                           -limits::infinity(),
                           limits::max(),
                           limits::lowest(),
                           limits::min(),
                           limits::denorm_min(),
                           limits::epsilon(),
                           0x1p31,
                           0x1p53,
                           0x1p63,
                           0x1p64,
                           1e15,
                           1e300};

// Counts that are huge, negative or fractional.
const double oddCounts[] = {1e6,   1e9,           0x1p31, 0x1p32,  0x1p53, 0x1p63,
                            1e300, limits::max(), -1.0,   -0x1p63, 2.5,    1e-9};

} // namespace

Draw::Draw(const std::uint8_t *data, std::size_t size) : provider_(data, size) {}

Draw::~Draw()
{
    // Arrays are checked and destroyed in the order they were kept; an array whose copy is empty,
    // because it had no data, is destroyed without a check.
    for (const Kept &k : kept_) {
        const double *now = mxGetPr(k.array);
        if (!k.values.empty() &&
            std::memcmp(now, k.values.data(), k.values.size() * sizeof(double)) != 0)
            broken("a call changed one of its inputs");
        mxDestroyArray(k.array);
    }
}

int Draw::below(int n)
{
    // n must be at least 1. Once the bytes run out the provider returns the lower bound, so this
    // yields 0.
    return provider_.ConsumeIntegralInRange(0, n - 1);
}

int Draw::between(int lowest, int highest)
{
    return provider_.ConsumeIntegralInRange(lowest, highest);
}

bool Draw::coin()
{
    return provider_.ConsumeBool();
}

std::vector<bool> Draw::coins(std::size_t n)
{
    std::vector<bool> flips(n);
    for (std::size_t i = 0; i < n; ++i)
        flips[i] = coin();
    return flips;
}

double Draw::value()
{
    // One chance in eight each goes to an extreme, to any double, or to a value between -10 and
    // 10; the other five in eight give a whole number from 0 to 9.
    switch (below(8)) {
    case 0:
        return provider_.PickValueInArray(extremes);
    case 1:
        return provider_.ConsumeFloatingPoint<double>();
    case 2:
        return provider_.ConsumeFloatingPointInRange(-10.0, 10.0);
    default:
        return below(10);
    }
}

std::size_t Draw::extent()
{
    // One in sixteen is 0, one in sixteen is 13 to 300, and the rest are 1 to 12.
    switch (below(16)) {
    case 0:
        return 0;
    case 1:
        return provider_.ConsumeIntegralInRange<std::size_t>(13, 300);
    default:
        return provider_.ConsumeIntegralInRange<std::size_t>(1, 12);
    }
}

template <class Next> mxArray *Draw::filled(std::size_t rows, std::size_t cols, Next next)
{
    mxArray *a = mxCreateDoubleMatrix(rows, cols, 0);
    if (a == nullptr)
        broken("an input array could not be made");
    double *data = mxGetPr(a);
    // next is called once per element, in storage order; rows or cols of 0 leaves the array empty.
    for (std::size_t i = 0; i < rows * cols; ++i)
        data[i] = next();
    return keep(a);
}

mxArray *Draw::matrix(std::size_t rows, std::size_t cols)
{
    return filled(rows, cols, [this] { return value(); });
}

mxArray *Draw::array()
{
    // One in eight arrays is a 1x1 count instead.
    if (below(8) == 0)
        return count();
    const std::size_t rows = extent();
    // Mostly small tables, so that the fuzzer's bytes reach far into the computations.
    const std::size_t cols = rows > 12 ? std::min<std::size_t>(extent(), 2) : extent();
    return matrix(rows, cols);
}

mxArray *Draw::arrayOrNull()
{
    return below(8) == 0 ? nullptr : array();
}

mxArray *Draw::scalar(double v)
{
    return keep(mxCreateDoubleScalar(v));
}

mxArray *Draw::count()
{
    // One in sixteen is any value(). Of the rest, a quarter come from oddCounts and the others
    // from 0 to 23.
    if (below(16) == 0)
        return scalar(value());
    return scalar(below(4) == 0 ? provider_.PickValueInArray(oddCounts) : below(24));
}

mxArray *Draw::wholeNumbers(std::size_t rows, std::size_t cols, int most)
{
    // below(most + 1) includes most itself; with most 9, the values run from 0 to 9, and one in
    // sixteen is a value() instead.
    return filled(rows, cols, [&] { return below(16) == 0 ? value() : below(most + 1); });
}

mxArray *Draw::keep(mxArray *a)
{
    const double *data = mxGetPr(a);
    const std::size_t n = mxGetM(a) * mxGetN(a);
    kept_.push_back({a, data ? std::vector<double>(data, data + n) : std::vector<double>()});
    return a;
}

} // namespace fuzzing
