// The fit of a table to the target after its objects are reordered, from the traces alone:
// ||Xtz - Y*R||^2 = ||Xtz||^2 + ||Xwz||^2 - 2 * (sum of singular values of Y'*Xtz) for the
// reordered table Y and its optimal rotation R, so no rotation or residual is formed.
#pragma once

#include "rt/Matrix.h"

#include <Eigen/Eigenvalues>

#include <vector>

namespace kestlib
{

class PermutedFit
{
  public:
    // Both standardised, with the same shape.
    PermutedFit(const rt::Matrix &Xtz, const rt::Matrix &Xwz);

    // ||Xtz||^2 + ||Xwz||^2: every residual sum of squares lies between 0 and twice this.
    double totalSumOfSquares() const { return totalSumOfSquares_; }

    // Whether the residual sum of squares after rotation is at most `threshold` when row r of the
    // table is row order[r] of Xwz.
    bool fitsWithin(const std::vector<rt::Index> &order, double threshold);

  private:
    double sumOfSingularValues();

    // Target and table in orthonormal bases of their rows' spans: Y'*Xtz keeps its singular
    // values, and the directions the data do not use (a constant column, fewer objects than
    // variables) drop out instead of leaving zero singular values that only rounding defines.
    rt::Matrix Wt_;
    rt::Matrix Wz_;
    double totalSumOfSquares_;
    rt::Matrix Y_;    // the reordered table
    rt::Matrix XX_;   // Y' * Wt
    rt::Matrix gram_; // XX times its transpose, on its smaller side
    Eigen::SelfAdjointEigenSolver<rt::Matrix> eigen_;
};

} // namespace kestlib
