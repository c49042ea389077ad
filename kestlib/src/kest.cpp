/*
 * Checks kest's inputs and runs it. The target Xt is described into row 0 of the statistics and
 * standardised. Its ranks and means are then worked out once in a Target. Every whole nrows-row
 * table of Xw is rotated onto it in parallel, each writing only its own blocks of the sixteen
 * outputs, which are then released together.
 */
#include "kest.h"

#include "KestResults.h"
#include "PairCorrelator.h"
#include "ParallelLoop.h"
#include "TableRotation.h"

#include "rt/Error.h"

#include <cmath>

namespace kestlib
{

namespace
{

// These are the outputs in the order of their result slots, sixteen as kestSignature declares.
const std::vector<std::string> outputNames{
    "Xtz",      "KXw",       "KRR",      "KwR",       "KA",  "Kdsq", "Kd",     "KCfcombo",
    "KCicombo", "KSCicombo", "KChcombo", "KSChcombo", "Kmo", "Kvar", "Kstdev", "Kcv"};

} // namespace

rt::Index checkedObjectCount(const rt::Matrix &Xt, const rt::Matrix &Xw, const rt::Matrix &nrows)
{
    if (nrows.size() != 1 || !(nrows(0) >= 2) || nrows(0) != std::floor(nrows(0)))
        rt::raise("nrows must be a whole number of at least 2.");
    if (Xt.cols() < 2)
        rt::raise("The tables must have at least two variables.");
    if (static_cast<double>(Xt.rows()) != nrows(0))
        rt::raise("Xt must have nrows rows.");
    // An empty Xw skips this check and later yields zero tables.
    if (Xw.rows() > 0 && Xw.cols() != Xt.cols())
        rt::raise("Xw must have as many columns as Xt.");
    return Xt.rows();
}

const rt::Signature kestSignature{"kest", 3, 3, 16, {"Xt", "Xw", "nrows"}, outputNames};

rt::Outputs Mkest(int, const rt::Args &args)
{
    const rt::Matrix &Xt = args[0];
    const rt::Matrix &Xw = args[1];
    const rt::Index nrows = checkedObjectCount(Xt, Xw, args[2]);
    // Rows after the last whole table are not a table.
    const rt::Index tables = Xw.rows() / nrows;

    // For example, Xw with 25 rows and nrows 10 gives two tables, and its last 5 rows are unused.
    KestResults K(tables, nrows, Xt.cols());
    // Xt's statistics take row 0, so table t takes row t + 1 (rotateTable passes t + 1).
    K.Xtz = describeAndStandardise(Xt, 0, K);
    // Target holds a reference to K.Xtz, so K.Xtz must not change or move while the tables are
    // rotated.
    const Target target(K.Xtz);
    // Each table fills only its own blocks of the outputs.
    parallelFor<PairCorrelator>(tables, [&](rt::Index t, PairCorrelator &pair) {
        rotateTable(Xw.middleRows(t * nrows, nrows), t, target, K, pair);
    });
    return std::move(K).release();
}

} // namespace kestlib
