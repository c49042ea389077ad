/*
 * Standardises a table column by column, turning a single row into a column first. The second form
 * takes moments already computed by columnMoments, so callers that hold them skip a second pass
 * over the data.
 */
#include "zscore.h"

#include "Moments.h"

namespace kestlib
{

const rt::Signature zscoreSignature{"zscore", 1, 1, 1, {"d"}, {"z"}};

rt::Outputs Mzscore(int, const rt::Args &args)
{
    return {zscore(args[0])};
}

rt::Matrix zscore(const rt::Matrix &d)
{
    const rt::Matrix columns = d.rows() == 1 ? rt::Matrix(d.transpose()) : d;
    return zscore(columns, columnMoments(columns));
}

rt::Matrix zscore(const rt::Matrix &X, std::span<const Moments> moments)
{
    rt::Matrix z(X.rows(), X.cols());
    for (rt::Index j = 0; j < X.cols(); ++j) {
        const Moments &column = moments[static_cast<std::size_t>(j)];
        if (column.allEqual) {
            z.col(j).setZero();
            continue;
        }
        // A zero standard deviation in a column not flagged all-equal is replaced by 1, so the
        // quotient stays finite.
        const double sd = column.stdev == 0 ? 1 : column.stdev;
        for (rt::Index i = 0; i < X.rows(); ++i)
            z(i, j) = column.mean.deviation(X(i, j)) / sd;
    }
    return z;
}

} // namespace kestlib
