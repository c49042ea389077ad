/*
 * Keeps a tournament tree over the numbers: playAll builds it once from the leaves up, set replays
 * one leaf's path to the root, and first reads match 1's winner.
 */
#include "FirstSmallest.h"

namespace arbolib
{

FirstSmallest::FirstSmallest(std::vector<double> values) : values_(std::move(values))
{
    playAll();
}

void FirstSmallest::playAll()
{
    const auto count = static_cast<rt::Index>(values_.size());
    leaves_ = 1;
    while (leaves_ < count)
        leaves_ *= 2;
    winner_.assign(static_cast<std::size_t>(2 * leaves_), none);
    for (rt::Index i = 0; i < count; ++i)
        winner_[leaves_ + i] = i;
    // Matches are played from the last one down, so both children of match k are settled before k.
    for (rt::Index k = leaves_ - 1; k >= 1; --k)
        winner_[k] = match(winner_[2 * k], winner_[2 * k + 1]);
}

rt::Index FirstSmallest::match(rt::Index left, rt::Index right) const
{
    if (left == none)
        return right;
    if (right == none)
        return left;
    return values_[right] < values_[left] ? right : left;
}

void FirstSmallest::set(rt::Index i, double value)
{
    values_[i] = value;
    // Halving climbs from the leaf's parent to match 1; for example, with leaves_ 4 and i 2,
    // matches 3 and then 1 are replayed.
    for (rt::Index k = (leaves_ + i) / 2; k >= 1; k /= 2)
        winner_[k] = match(winner_[2 * k], winner_[2 * k + 1]);
}

} // namespace arbolib
