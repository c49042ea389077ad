// Results whose size the inputs decide are checked before they are allocated, so a tiny input
// asking for a huge result is refused with a clear message instead of exhausting the machine.
#pragma once

#include <cstddef>

namespace rt
{

// Bytes one result may take: the smaller of the memory the system has available and the
// caller's cap (mlfSetResultBudget or VISTREL_RESULT_BUDGET).
std::size_t resultBudget();

// Raises the out-of-memory error unless `count` elements of `elementSize` bytes fit the budget.
// `count` is a double so that products of dimensions cannot overflow before the check.
void requireResultSize(double count, std::size_t elementSize = sizeof(double));

} // namespace rt
