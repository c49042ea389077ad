#include "combinations.h"

#include "rt/Budget.h"
#include "rt/Error.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace tivolib
{

namespace
{

// C(n, k) for 0 <= k <= n, or nothing when it exceeds what a matrix dimension can count.
std::optional<rt::Index> binomial(rt::Index n, rt::Index k)
{
    k = std::min(k, n - k);
    constexpr auto limit = static_cast<unsigned __int128>(std::numeric_limits<rt::Index>::max());
    unsigned __int128 count = 1;
    // count = C(n - k + j, j) after step j, so every division is exact.
    for (rt::Index j = 1; j <= k; ++j) {
        count =
            count * static_cast<unsigned __int128>(n - k + j) / static_cast<unsigned __int128>(j);
        if (count > limit)
            return std::nullopt;
    }
    return static_cast<rt::Index>(count);
}

// A matrix of C(n, k) rows and k columns, once the result budget allows it.
rt::Matrix combinationMatrix(rt::Index n, rt::Index k)
{
    const std::optional<rt::Index> rows = binomial(n, k);
    if (!rows)
        rt::raiseOutOfMemory(); // more rows than any memory holds
    rt::requireResultSize(static_cast<double>(*rows) * static_cast<double>(k));
    return rt::Matrix(*rows, k);
}

} // namespace

rt::Matrix combinationsOf(const rt::Matrix &v, rt::Index k, Order order)
{
    rt::Matrix out = combinationMatrix(v.size(), k);
    const double *element = v.data();
    rt::Index row = 0;
    forEachCombination(order, v.size(), k, [&](Positions chosen) {
        for (rt::Index j = 0; j < k; ++j)
            out(row, j) = element[chosen[static_cast<std::size_t>(j)]];
        ++row;
    });
    return out;
}

} // namespace tivolib
