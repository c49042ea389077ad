#include "ParallelParts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

TEST(ParallelParts, EveryPartRunsOnce)
{
    for (const auto &[count, workers] : std::vector<std::pair<int, int>>{
             {0, 2}, {1, 4}, {3, 8}, {1000, 1}, {1000, 2}, {1000, 4}}) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
        std::atomic<bool> workerOutOfRange{false};
        parallelParts(count, workers, [&](int worker, int part) {
            if (worker < 0 || worker >= workers)
                workerOutOfRange = true;
            ++runs[static_cast<std::size_t>(part)];
        });
        EXPECT_FALSE(workerOutOfRange) << count << " parts, " << workers << " workers";
        for (int part = 0; part < count; ++part)
            EXPECT_EQ(runs[static_cast<std::size_t>(part)], 1) << part;
    }
}

TEST(ParallelParts, AFailureStopsTheTakingOfPartsAndReachesTheCaller)
{
    std::atomic<int> runs{0};
    EXPECT_THROW(parallelParts(100000, 2,
                               [&](int, int part) {
                                   ++runs;
                                   if (part == 10)
                                       throw std::runtime_error("part failed");
                               }),
                 std::runtime_error);
    EXPECT_LT(runs, 100000);
}
