// Ward's agglomeration of the rows of a table under the chi-square metric.
#pragma once

#include "ChiSquareRows.h"
#include "FirstSmallest.h"
#include "IndexBounds.h"

#include <vector>

namespace arbolib
{

// Merges the groups of rows two at a time until one is left. Every step merges the pair of
// current groups with the smallest aggregation index, the earliest pair in the working table's
// pair order winning ties; the groups keep the order of their smallest rows, so a group is named
// by its smallest row.
//
// No index is stored: each is computed from the summed rows when needed, so memory stays
// proportional to the table. Each group keeps its nearest later group, or, once that may have
// changed, a lower bound of its indices with every later group, and is searched again only when
// that bound comes first. A merge computes the new group's index with every other group, which
// tells every earlier group whether the new one comes closer. Lower bounds of the indices are
// computed first, and the indices themselves only where a bound cannot decide. The first search
// of every row is shared among the cores.
class WardAgglomeration
{
  public:
    // X: at least two rows and columns, no zero row or column total. Raises an error when some
    // index would not be a finite number (ChiSquareRows::indicesAreFinite).
    explicit WardAgglomeration(const rt::Matrix &X);

    // Runs the n - 1 steps (once): per row of the result the node at the smaller position, the
    // other node (table rows are nodes 1 to n, the node formed at step s is n + s) and the
    // merging index.
    rt::Matrix merges();

  private:
    static constexpr rt::Index none = -1;

    // A group's first later group at the smallest index, and that index.
    struct Nearest {
        rt::Index group = none;
        double index = 0;
    };

    template <class Visit>
    void eachLowerBound(rt::Index a, rt::Index begin, rt::Index end, double *scratch,
                        Visit visit) const;
    void offer(Nearest &nearest, rt::Index a, rt::Index t, double lower) const;
    Nearest nearestLater(rt::Index a, double *scratch) const;
    void setNearest(rt::Index a, const Nearest &nearest);
    void listFollowers();
    void findAllNearest();
    rt::Index groupOfClosestPair();
    void merge(rt::Index a, rt::Index b);
    void learnIndexWithNewGroup(rt::Index g, rt::Index a);
    void compactWhenSparse();

    ChiSquareRows rows_; // one slot per group, in the groups' order; merged-away slots linger
    IndexBounds bounds_;
    rt::Index n_;
    rt::Index groups_;                // groups left
    std::vector<double> node_;        // per slot, its group's node number
    std::vector<unsigned char> live_; // per slot, whether it still holds a group
    // Per slot: its nearest later group and their index, when exact; else nearestIndex_ is only
    // a bound below its indices with later groups (lost: the same, for the moment of the merge
    // that took its nearest). Infinite for a slot without later groups or without a group.
    enum Knowledge : unsigned char { bound, exact, lost };
    std::vector<rt::Index> nearest_;
    FirstSmallest nearestIndex_;
    std::vector<Knowledge> knowledge_;
    // Per slot, the slots that took it as their nearest; some may since have moved on.
    std::vector<std::vector<rt::Index>> followers_;
    std::vector<rt::Index> lostNearest_; // during a merge, those that took a merged group
    std::vector<double> scratch_;
};

} // namespace arbolib
