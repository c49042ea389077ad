/*
 * Tests the two pure helpers behind large pages. One extends the tunables environment value; the
 * other reads the kernel's huge page setting from its text.
 */
#include "LargePages.h"

#include <gtest/gtest.h>

namespace
{

struct TunablesCase {
    const char *current;
    std::optional<std::string> expected;
};

} // namespace

TEST(LargePages, AskedForOnTopOfTheUsersTunablesUnlessTheyChose)
{
    // A value that already sets `glibc.malloc.hugetlb` yields nothing, whatever its number. A
    // longer name such as `hugetlbx` does not count as set. Other tunables are kept, with the
    // request appended after a colon.
    const std::vector<TunablesCase> cases = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=0", std::nullopt},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", std::nullopt},
        {"glibc.malloc.hugetlbx=1", "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"},
    };
    for (const TunablesCase &c : cases)
        EXPECT_EQ(largepages::tunablesAskingForThem(c.current), c.expected)
            << (c.current ? c.current : "(unset)");
}

TEST(LargePages, WorthAskingOnlyWhereTheKernelGivesThemWhenAsked)
{
    // Only the bracketed choice matters, and only madvise makes asking worthwhile. Empty text
    // stands for a missing file.
    EXPECT_TRUE(largepages::givenWhenAsked("always [madvise] never\n"));
    EXPECT_FALSE(largepages::givenWhenAsked("[always] madvise never\n"));
    EXPECT_FALSE(largepages::givenWhenAsked("always madvise [never]\n"));
    EXPECT_FALSE(largepages::givenWhenAsked("")); // no such file
}
