/*
 * Computes the correlations of the columns of X1, or of X1 and X2 side by side, and their
 * p-values. A scalar second argument shifts the arguments left. Row vectors become columns. Kind 1
 * ranks the columns first, and every kind except 2 centres them. The joined matrix goes to corrf
 * with both column counts, and corrprci turns each coefficient into a p-value. With X1 alone of
 * two columns, the 2×2 result shrinks to its one off-diagonal value.
 */
#include "correlation.h"

#include "Elementwise.h"
#include "Moments.h"
#include "corrf.h"
#include "corrprci.h"
#include "ranks.h"
#include "trisqmat.h"

#include "rt/Error.h"

namespace kestlib
{

namespace
{

// A single row counts as a column.
void makeColumns(rt::Matrix &X)
{
    // Only a 1×n row of more than one element is flipped; a 1×1 stays as it is, and so does a
    // column.
    if (X.rows() == 1 && X.cols() > 1)
        X.transposeInPlace();
}

// Each column becomes its deviations from its own mean, divided by N - 1, with the same N for
// every column.
rt::Matrix centred(const rt::Matrix &X, rt::Index N)
{
    rt::Matrix centredX(X.rows(), X.cols());
    for (rt::Index j = 0; j < X.cols(); ++j)
        centreInto(columnOf(X, j), static_cast<double>(N),
                   {centredX.col(j).data(), static_cast<std::size_t>(X.rows())});
    return centredX;
}

// An empty kind or iter argument counts as 0, the default: no ranks, centred data, p-values
// computed.
double scalarOrZero(const rt::Matrix &m)
{
    return m.size() == 0 ? 0 : scalarArgument(m);
}

} // namespace

void centreInto(VectorView x, double N, std::span<double> out)
{
    const Mean mean = meanOf(x);
    for (rt::Index k = 0; k < x.size; ++k)
        out[static_cast<std::size_t>(k)] = mean.deviation(x[k]) / (N - 1);
}

Correlation correlation(rt::Matrix X1, rt::Matrix X2, rt::Matrix kindArgument, bool getProb)
{
    rt::Matrix iterArgument;
    // A scalar X2 means the call was correlation(X1, kind, iter). For example, correlation(A, 1)
    // gives kind 1 and iter 0.
    if (X2.size() == 1) {
        iterArgument = std::move(kindArgument);
        kindArgument = std::move(X2);
        X2 = rt::Matrix();
    }
    const bool givenX2 = X2.size() > 0;
    const double kind = scalarOrZero(kindArgument);
    const double iter = scalarOrZero(iterArgument);

    makeColumns(X1);
    if (givenX2)
        makeColumns(X2);
    const rt::Index N = X1.rows();
    const rt::Index P1 = X1.cols();
    const rt::Index P2 = givenX2 ? X2.cols() : 0;
    // X2 must match X1 row for row, after any row vector has been turned into a column.
    if (givenX2 && X2.rows() != N)
        rt::raiseDimensionMismatch();

    // Kind 1 gives rank correlations, because the ranks are centred and passed to corrf like raw
    // data.
    if (kind == 1) {
        X1 = ranks(X1);
        if (givenX2)
            X2 = ranks(X2);
    }
    if (kind != 2) {
        X1 = centred(X1, N);
        if (givenX2)
            X2 = centred(X2, N);
    }
    // X1 fills the first P1 columns and X2 the last P2, which is how corrf tells the two apart.
    rt::Matrix X(N, P1 + P2);
    X.leftCols(P1) = X1;
    if (givenX2)
        X.rightCols(P2) = X2;
    Correlation result{corrf(X, P1, P2), rt::Matrix::Zero(1, 1)};
    if (iter == 0) {
        const rt::Matrix n = rt::Matrix::Constant(1, 1, static_cast<double>(N));
        // The 1×1 n expands over r's shape, so every coefficient gets its p-value with the same N.
        result.prob = elementwise(static_cast<double (*)(double, double)>(corrprci), result.r, n);
    } else if (getProb) {
        // prob is still the scalar 0 here.
        if (givenX2 && P1 * P2 != 1)
            rt::raiseDimensionMismatch();
        if (!givenX2)
            result.prob = trisqmat(result.prob, std::nullopt);
    }
    // Two columns alone give a symmetric 2×2 matrix; for example, r = [1 .8; .8 1] reduces to .8,
    // and prob reduces the same way when it was asked for.
    if (!givenX2 && P1 == 2) {
        result.r = rt::Matrix::Constant(1, 1, result.r(0, 1));
        if (getProb)
            result.prob = rt::Matrix::Constant(1, 1, result.prob(0, 1));
    }
    return result;
}

} // namespace kestlib
