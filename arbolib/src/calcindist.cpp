#include "calcindist.h"

#include "ChiSquareRows.h"

#include "rt/Budget.h"
#include "rt/Error.h"

namespace arbolib
{

const rt::Signature calcindistSignature{"calcindist", 8, 1, 1, {"X"}, {"Y"}};

rt::RowVector calcindist(const rt::Matrix &X)
{
    const rt::Index r = X.rows();
    if (r < 2)
        return rt::RowVector(0);
    // Without columns a row has neither a total nor a profile, so no pair has an index.
    if (X.cols() == 0)
        rt::raise("calcindist: the table has no columns, so its rows have no profiles to compare.");
    rt::requireResultSize(static_cast<double>(r) * static_cast<double>(r - 1) / 2);
    return ChiSquareRows(X).indexVector();
}

rt::Outputs Mcalcindist(int, const rt::Args &args)
{
    return {rt::Matrix(calcindist(args[0]))};
}

} // namespace arbolib
