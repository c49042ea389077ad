// The first position of the smallest of a row of numbers, kept as the numbers change.
#pragma once

#include "rt/Matrix.h"

#include <vector>

namespace arbolib
{

// A tournament over the positions: each match goes to the smaller number, or on a tie to the
// earlier position, so the winner is the first position of the smallest number. Changing a number
// replays only the matches on its way to the final.
class FirstSmallest
{
  public:
    explicit FirstSmallest(std::vector<double> values = {});

    double operator[](rt::Index i) const { return values_[static_cast<std::size_t>(i)]; }
    void set(rt::Index i, double value);

    const std::vector<double> &values() const { return values_; }

    // For at least one number.
    rt::Index first() const { return winner_[1]; }

  private:
    void playAll();
    rt::Index match(rt::Index left, rt::Index right) const;

    static constexpr rt::Index none = -1;

    std::vector<double> values_;
    rt::Index leaves_ = 1; // a power of two, at least the count of numbers
    // The winner of match k is winner_[k], of matches 2k and 2k + 1 below it; position i plays
    // from leaf leaves_ + i, and the leaves past the last position hold none.
    std::vector<rt::Index> winner_;
};

} // namespace arbolib
