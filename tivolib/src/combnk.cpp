#include "combnk.h"

#include "combinations.h"

#include "rt/Error.h"

#include <cmath>
#include <limits>

namespace tivolib
{

const rt::Signature combnkSignature{"combnk", 1, 2, 1, {"v", "k"}, {"c"}};

namespace
{

// v itself, when it is a non-empty row or column.
const rt::Matrix &requireVector(const rt::Matrix &v)
{
    if (std::min(v.rows(), v.cols()) != 1)
        rt::raise("First argument has to be a vector.");
    return v;
}

double scalarOf(const rt::Matrix &k)
{
    if (k.size() != 1)
        rt::raiseDimensionMismatch();
    return k(0, 0);
}

// What the rules give for a k outside 1 to n: the empty selection is one empty row while the
// pattern or all-but-one rule applies (n < 4), a k beyond n selects no pattern, and the
// recursion produces nothing.
rt::Matrix emptyResult(rt::Index n, double k)
{
    if (k == 0 && n < 4)
        return rt::Matrix(1, 0);
    const bool patternColumns = k > static_cast<double>(n) && n < detail::kPatternLimit &&
                                k == std::floor(k) &&
                                k <= static_cast<double>(std::numeric_limits<int>::max());
    return patternColumns ? rt::Matrix(0, static_cast<rt::Index>(k)) : rt::Matrix(0, 0);
}

rt::Matrix combnk(const rt::Matrix &v, double k)
{
    const rt::Index n = v.size();
    if (!(k >= 1 && k <= static_cast<double>(n) && k == std::floor(k)))
        return emptyResult(n, k);
    return combinationsOf(v, static_cast<rt::Index>(k), Order::ByRule);
}

} // namespace

rt::Outputs Mcombnk(int, const rt::Args &args)
{
    const rt::Matrix &v = requireVector(args[0]);
    return rt::outputsOf(combnk(v, scalarOf(args[1])));
}

} // namespace tivolib
