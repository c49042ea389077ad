#include "combinations.h"

#include "capacity.h"

#include "rt/Error.h"

#include <string>

namespace tivolib
{

namespace
{

// A matrix of C(n, k) rows and k columns, when it fits in memory.
rt::Matrix combinationMatrix(rt::Index n, rt::Index k)
{
    const std::optional<rt::Index> rows = binomial(n, k);
    if (!rows || !fitsInMemory(static_cast<double>(*rows) * static_cast<double>(k)))
        rt::raise("The combinations of " + std::to_string(n) + " elements taken " +
                  std::to_string(k) + " at a time are too many to hold in memory.");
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
