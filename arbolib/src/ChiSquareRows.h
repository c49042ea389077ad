// The rows of a table under the chi-square metric, as the working table of Ward's classification.
#pragma once

#include "rt/Matrix.h"

#include <vector>

namespace arbolib
{

// Each row's counts, profile and mass, and the column masses. Rows can be merged into sums; the
// column masses depend on the column totals only, which merging leaves unchanged.
//
// Ward's aggregation index of rows a and b is ra rb / (ra + rb) times the squared chi-square
// distance of their profiles, the rise of the within-group inertia if they were merged. It is
// summed column by column in order, so it is the same number whichever row comes first and
// however the rows came to be grouped.
class ChiSquareRows
{
  public:
    explicit ChiSquareRows(const rt::Matrix &X);

    rt::Index rows() const { return rowp_.rows(); }
    rt::Index columns() const { return rowp_.cols(); }

    // The index of rows a and b.
    double index(rt::Index a, rt::Index b) const;

    // The index of row a with each row t in [begin, end), into Y[t - begin].
    void indices(rt::Index a, rt::Index begin, rt::Index end, double *Y) const;

    // Whether every index of every grouping of the rows is a finite number: no row or column
    // mass so small beside the table total that it rounds to 0 or its distances pass the
    // largest double. For at least one row and one column.
    bool indicesAreFinite() const;

    double profile(rt::Index t, rt::Index j) const { return rowp_(t, j); }
    double mass(rt::Index t) const { return ri_[t]; }
    const rt::RowVector &columnMasses() const { return cj_; }

    // Row into becomes the sum of rows into and from, with the profile and mass of that sum.
    void merge(rt::Index into, rt::Index from);

    // Keeps the rows listed (ascending), renumbered from 0 in that order.
    void keep(const std::vector<rt::Index> &kept);

  private:
    void setProfile(rt::Index t);

    // r x c, one row per table row: a column holds one column of every row, so that one row's
    // indices with many others read memory in order.
    rt::Matrix counts_;
    rt::Matrix rowp_;  // the row profiles, counts over the row total
    rt::Vector ri_;    // row masses, row total over the table total
    rt::RowVector cj_; // column masses, column total over the table total
    double total_ = 0; // the table total
};

} // namespace arbolib
