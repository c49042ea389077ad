#include "TableRotation.h"

#include "Moments.h"
#include "PolarFactor.h"
#include "ranks.h"
#include "zscore.h"

#include <cmath>

namespace kestlib
{

namespace
{

// X * R with every element summed over k in one fixed order, so identical rows of X give
// bitwise-identical rows of the product (a blocked matrix product may round rows differently,
// breaking the ties Spearman's ranks rely on). Whole columns at a time, which vectorises.
rt::Matrix rowByRowProduct(const rt::Matrix &X, const rt::Matrix &R)
{
    rt::Matrix product = rt::Matrix::Zero(X.rows(), R.cols());
    for (rt::Index j = 0; j < R.cols(); ++j)
        for (rt::Index k = 0; k < X.cols(); ++k)
            product.col(j) += X.col(k) * R(k, j);
    return product;
}

void store(rt::Matrix &combo, rt::Index row, PairCorrelator::Result c)
{
    combo(row, 0) = c.r;
    combo(row, 1) = c.p;
}

} // namespace

ProcrustesFit fitOnto(const rt::Matrix &Xwz, const rt::Matrix &Xtz)
{
    const rt::Matrix XX = Xwz.transpose() * Xtz;
    // The orthogonal Procrustes solution U * V' (XX = U * S * V'): reflections allowed, no
    // scaling.
    rt::Matrix RR = orthogonalPolarFactor(XX);
    rt::Matrix wR = rowByRowProduct(Xwz, RR);
    rt::Matrix A = Xtz - wR;
    const double dsq = A.squaredNorm();
    return {std::move(RR), std::move(wR), std::move(A), dsq};
}

rt::Matrix describeAndStandardise(const rt::Matrix &T, rt::Index row, KestResults &K)
{
    const std::vector<Moments> moments = columnMoments(T);
    for (rt::Index j = 0; j < T.cols(); ++j) {
        const Moments &column = moments[static_cast<std::size_t>(j)];
        K.Kmo(row, j) = column.mean.value();
        K.Kstdev(row, j) = column.stdev;
        K.Kvar(row, j) = column.stdev * column.stdev;
        K.Kcv(row, j) = column.stdev / column.mean.value() * 100;
    }
    return zscore(T, moments);
}

namespace
{

// Pearson and Spearman coefficients of table t: target against rotated table per variable and
// per object, and the table before against after rotation per variable.
void storeCorrelations(const rt::Matrix &Xwz, const rt::Matrix &wR, rt::Index t,
                       const Target &target, KestResults &K, PairCorrelator &pair)
{
    const rt::Matrix &Xtz = target.Xtz;
    const rt::Index rows = wR.rows();
    const rt::Index cols = wR.cols();
    for (rt::Index j = 0; j < cols; ++j)
        store(K.KCfcombo, t * cols + j,
              pair.pearson(columnOf(Xtz, j), target.columnMeans[static_cast<std::size_t>(j)],
                           columnOf(wR, j)));
    for (rt::Index i = 0; i < rows; ++i) {
        store(K.KCicombo, t * rows + i,
              pair.pearson(rowOf(Xtz, i), target.rowMeans[static_cast<std::size_t>(i)],
                           rowOf(wR, i)));
        store(K.KSCicombo, t * rows + i,
              pair.spearmanRanked(columnOf(target.rowRanks, i), rowOf(wR, i)));
    }
    for (rt::Index j = 0; j < cols; ++j) {
        store(K.KChcombo, t * cols + j, pair.pearson(columnOf(Xwz, j), columnOf(wR, j)));
        store(K.KSChcombo, t * cols + j, pair.spearman(columnOf(Xwz, j), columnOf(wR, j)));
    }
}

} // namespace

Target::Target(const rt::Matrix &Xtz) : Xtz(Xtz), rowRanks(ranks(Xtz.transpose()))
{
    for (rt::Index j = 0; j < Xtz.cols(); ++j)
        columnMeans.push_back(meanOf(columnOf(Xtz, j)));
    for (rt::Index i = 0; i < Xtz.rows(); ++i)
        rowMeans.push_back(meanOf(rowOf(Xtz, i)));
}

void rotateTable(const rt::Matrix &T, rt::Index t, const Target &target, KestResults &K,
                 PairCorrelator &pair)
{
    const rt::Index rows = T.rows();
    const rt::Index cols = T.cols();
    const rt::Matrix Xwz = describeAndStandardise(T, t + 1, K);
    const ProcrustesFit fit = fitOnto(Xwz, target.Xtz);

    K.KXw.middleRows(t * rows, rows) = Xwz;
    K.KRR.middleRows(t * cols, cols) = fit.RR;
    K.KwR.middleRows(t * rows, rows) = fit.wR;
    K.KA.middleRows(t * rows, rows) = fit.A;
    K.Kdsq(t, 0) = fit.dsq;
    K.Kd(t, 0) = std::sqrt(fit.dsq);
    storeCorrelations(Xwz, fit.wR, t, target, K, pair);
}

} // namespace kestlib
