// The order of the splits in fts's results: ascending score, NaN last, equal scores keeping
// their generation order.
#pragma once

#include "splitScores.h"

#include <vector>

namespace tivolib
{

// Sorts splits by ascending score, stably, with every NaN after every number.
void sortByScore(std::vector<Split> &splits);

} // namespace tivolib
