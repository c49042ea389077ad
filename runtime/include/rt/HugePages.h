// Large results are written once, right after they are allocated, and on virtual machines the
// first touch of each 4 KB page costs more than the writing. These ask the kernel to back such
// storage with huge pages where it gives them on request; elsewhere, and for small sizes, they
// change nothing.
#pragma once

#include "Matrix.h"

#include <cstddef>
#include <vector>

namespace rt
{

// For storage not yet written: the whole 2 MB stretches inside it.
void adviseHugePages(const void *data, std::size_t bytes);

// A matrix of this shape, its values not yet set, its storage advised.
Matrix largeMatrix(Index rows, Index cols);

// A vector of n values, value-initialised, its storage advised before it is written.
template <typename T> std::vector<T> largeVector(std::size_t n)
{
    std::vector<T> values;
    values.reserve(n);
    adviseHugePages(values.data(), n * sizeof(T));
    values.resize(n);
    return values;
}

} // namespace rt
