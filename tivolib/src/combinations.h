// The two orders in which tivolib lists combinations, written once for every caller: combnk and
// combntns write them into a matrix, fts scores them as splits without storing them.
#pragma once

#include "rt/Matrix.h"

#include <span>
#include <type_traits>
#include <vector>

namespace tivolib
{

enum class Order {
    Lexicographic, // combntns
    ByRule, // combnk: the first of its rules that applies decides, sub-problems choose theirs
};

// The positions (from 0) of one combination, ascending; valid only during the visit.
using Positions = std::span<const rt::Index>;

// Calls visit(positions) for every combination of the positions 0 to n - 1 taken k at a time
// (1 <= k <= n), in the given order, without allocating per combination.
template <class Visit>
void forEachCombination(Order order, rt::Index n, rt::Index k, Visit &&visit);

// The combinations of the elements of the vector v (in storage order) taken k at a time
// (1 <= k <= v.size()), one per row, each row keeping the elements' order of position in v.
// Raises the out-of-memory error, before allocating, when the result exceeds the result budget.
rt::Matrix combinationsOf(const rt::Matrix &v, rt::Index k, Order order);

namespace detail
{

// The bit-pattern rule of combnk applies only below this length (its table has 2^n rows).
inline constexpr rt::Index kPatternLimit = 17;

// Walks one sub-problem after another into a single buffer of positions: a sub-problem of k
// positions fills the last k entries, the entries before them fixed by the enclosing ones.
template <class Visit> class CombinationWalk
{
  public:
    CombinationWalk(Order order, rt::Index k, Visit &visit)
        : order_(order), chosen_(static_cast<std::size_t>(k)), visit_(visit)
    {
    }

    // The combinations of the n positions from `first` on, taken k at a time.
    void walk(rt::Index first, rt::Index n, rt::Index k)
    {
        if (n == k)
            return whole(first, n);
        if (order_ == Order::ByRule && n == k + 1)
            return allButOne(first, n);
        if (k == 1)
            return singles(first, n);
        if (order_ == Order::ByRule && n < kPatternLimit && (k > 3 || n - k < 4))
            return byPattern(first, n, k);
        byLeadingPosition(first, n, k);
    }

  private:
    // Entry j of the k positions the current sub-problem fills.
    rt::Index &at(rt::Index k, rt::Index j)
    {
        return chosen_[chosen_.size() - static_cast<std::size_t>(k - j)];
    }
    void emit() { visit_(Positions(chosen_)); }

    void whole(rt::Index first, rt::Index n)
    {
        for (rt::Index j = 0; j < n; ++j)
            at(n, j) = first + j;
        emit();
    }

    // Row i (from 1) holds every position but position n + 1 - i: lexicographic order.
    void allButOne(rt::Index first, rt::Index n)
    {
        for (rt::Index dropped = n - 1; dropped >= 0; --dropped) {
            for (rt::Index p = 0, j = 0; p < n; ++p)
                if (p != dropped)
                    at(n - 1, j++) = first + p;
            emit();
        }
    }

    void singles(rt::Index first, rt::Index n)
    {
        for (rt::Index p = 0; p < n; ++p) {
            at(1, 0) = first + p;
            emit();
        }
    }

    // The subsets of size k in ascending order of the base-2 number they spell, the first
    // position being the most significant digit: reverse lexicographic order. Walks only the
    // numbers with k ones (the next larger one with as many ones, by Gosper's rule).
    void byPattern(rt::Index first, rt::Index n, rt::Index k)
    {
        for (unsigned pattern = (1u << k) - 1; pattern < (1u << n);) {
            for (rt::Index p = 0, j = 0; p < n; ++p)
                if ((pattern >> (n - 1 - p)) & 1u)
                    at(k, j++) = first + p;
            emit();
            const unsigned lowest = pattern & -pattern;
            const unsigned carried = pattern + lowest;
            pattern = carried | (((carried ^ pattern) >> 2) / lowest);
        }
    }

    // Each position that can lead in turn, followed by the combinations of the later positions
    // taken k - 1 at a time.
    void byLeadingPosition(rt::Index first, rt::Index n, rt::Index k)
    {
        for (rt::Index i = 0; i <= n - k; ++i) {
            at(k, 0) = first + i;
            walk(first + i + 1, n - i - 1, k - 1);
        }
    }

    Order order_;
    std::vector<rt::Index> chosen_;
    Visit &visit_;
};

} // namespace detail

template <class Visit> void forEachCombination(Order order, rt::Index n, rt::Index k, Visit &&visit)
{
    detail::CombinationWalk<std::remove_reference_t<Visit>> walk(order, k, visit);
    walk.walk(0, n, k);
}

} // namespace tivolib
