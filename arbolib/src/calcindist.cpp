#include "calcindist.h"

#include "ChiSquareRows.h"

#include "rt/Budget.h"
#include "rt/Error.h"

namespace arbolib
{

const rt::Signature calcindistSignature{"calcindist", 8, 1, 1, {"X"}, {"Y"}};

rt::Matrix calcindist(const rt::Matrix &X)
{
    const rt::Index r = X.rows();
    if (r < 2)
        return rt::Matrix(1, 0);
    // Without columns a row has neither a total nor a profile, so no pair has an index.
    if (X.cols() == 0)
        rt::raise("calcindist: the table has no columns, so its rows have no profiles to compare.");
    rt::requireResultSize(static_cast<double>(r) * static_cast<double>(r - 1) / 2);
    rt::Matrix Y(1, r * (r - 1) / 2);
    const ChiSquareRows rows(X);
    rt::Index k = 0;
    for (rt::Index i = 0; i + 1 < r; ++i) {
        rows.indices(i, i + 1, r, Y.data() + k);
        k += r - i - 1;
    }
    return Y;
}

rt::Outputs Mcalcindist(int, const rt::Args &args)
{
    return {calcindist(args[0])};
}

} // namespace arbolib
