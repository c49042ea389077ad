// The work kest does for one table: its statistics, its rotation onto the target, and the
// correlations between target, table and rotated table.
#pragma once

#include "KestResults.h"
#include "Moments.h"
#include "PairCorrelator.h"

#include <vector>

namespace kestlib
{

// The standardised raw table T (zscore), with row `row` of Kmo, Kvar, Kstdev and Kcv from the
// same moments of its columns.
rt::Matrix describeAndStandardise(const rt::Matrix &T, rt::Index row, KestResults &K);

// The orthogonal Procrustes fit of the standardised table Xwz onto the standardised target Xtz:
// the rotation RR (reflections allowed, no scaling), the rotated table wR = Xwz * RR, the
// residuals A = Xtz - wR and their sum of squares dsq.
struct ProcrustesFit {
    rt::Matrix RR;
    rt::Matrix wR;
    rt::Matrix A;
    double dsq;
};
ProcrustesFit fitOnto(const rt::Matrix &Xwz, const rt::Matrix &Xtz);

// The standardised target with what the correlations of every table need of it, worked out once.
struct Target {
    explicit Target(const rt::Matrix &Xtz);

    const rt::Matrix &Xtz;
    rt::Matrix rowRanks;           // column i: the ranks of row i of Xtz
    std::vector<Mean> columnMeans; // of the columns of Xtz
    std::vector<Mean> rowMeans;    // of the rows of Xtz
};

// Rotates the raw table T (the t-th further table, from 0) onto the standardised target and
// fills its blocks of every output and its row of the statistics.
void rotateTable(const rt::Matrix &T, rt::Index t, const Target &target, KestResults &K,
                 PairCorrelator &pair);

} // namespace kestlib
