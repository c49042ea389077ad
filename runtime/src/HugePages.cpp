/*
 * Advises the kernel to back freshly allocated matrices and vectors with huge pages, covering only
 * the whole 2 MB-aligned stretches inside the storage. Where MADV_HUGEPAGE is undefined, the
 * advice compiles away.
 */
#include "rt/HugePages.h"

#include <cstdint>

#include <sys/mman.h>

namespace rt
{

void adviseHugePages(const void *data, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t hugePage = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // Example: start 0x201000 and 4 MB give first 0x400000 and end 0x600000, which is one huge
    // page. Storage under 2 MB gives first >= end and no advice.
    const std::uintptr_t first = (start + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(hugePage - 1);
    // Advice only: where the kernel declines, the storage is ordinary pages as before.
    if (data != nullptr && end > first)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

Matrix largeMatrix(Index rows, Index cols)
{
    Matrix values(rows, cols);
    adviseHugePages(values.data(), static_cast<std::size_t>(values.size()) * sizeof(double));
    return values;
}

} // namespace rt
