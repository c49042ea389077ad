/*
 * Checks that storage from largeVector and largeMatrix acts as plain storage: vectors of each
 * length come back zero-filled, a 700000 x 3 matrix keeps written values, and adviseHugePages
 * accepts null or unaligned ranges.
 */
#include "rt/HugePages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

// The advice changes no value and refuses no storage, whatever its size or alignment.
TEST(HugePages, AdvisedStorageHoldsWhatIsWritten)
{
    for (const std::size_t n :
         {std::size_t{0}, std::size_t{3}, std::size_t{1} << 20, (std::size_t{5} << 20) + 7}) {
        const std::vector<std::uint64_t> values = rt::largeVector<std::uint64_t>(n);
        ASSERT_EQ(values.size(), n);
        EXPECT_EQ(std::count(values.begin(), values.end(), 0U), static_cast<long>(n));
    }
    rt::Matrix m = rt::largeMatrix(700000, 3);
    ASSERT_EQ(m.rows(), 700000);
    ASSERT_EQ(m.cols(), 3);
    m.setConstant(2.5);
    // 2.1 million cells of 2.5: every partial sum is a multiple of 0.5 below 2^53, so exact
    // equality holds.
    EXPECT_EQ(m.sum(), 2.5 * 2100000);
    rt::adviseHugePages(nullptr, 1 << 30);
    rt::adviseHugePages(m.data() + 1, 10);
}
