/*
 * Tests parallelParts, which runs a callback once for each part 0 to count-1 on up to the given
 * number of workers, passing a worker number. The checks are that every part runs exactly once,
 * that worker numbers stay in range, and that an exception stops the taking of parts and is
 * rethrown to the caller.
 */
#include "ParallelParts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

TEST(ParallelParts, EveryPartRunsOnce)
{
    for (const auto &[count, workers] : std::vector<std::pair<int, int>>{
             {0, 2}, {1, 4}, {3, 8}, {1000, 1}, {1000, 2}, {1000, 4}}) {
        // Atomic counters, since parts run on several threads at once.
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
    // Alone, the caller takes no part after the failing one.
    std::atomic<int> runs{0};
    const auto failAt = [&runs](int part) {
        ++runs;
        if (part == 10)
            throw std::runtime_error("part failed");
    };
    EXPECT_THROW(parallelParts(1000, 1, [&](int, int part) { failAt(part); }), std::runtime_error);
    // With one worker, parts run in order, so 11 runs (parts 0 to 10) show that no part was taken
    // after the failing one.
    EXPECT_EQ(runs, 11);
    // Whichever thread takes the failing part, its failure reaches the caller.
    EXPECT_THROW(parallelParts(1000, 4,
                               [&](int, int part) {
                                   // Part 0 fails at once, on whichever thread takes it first.
                                   if (part == 0)
                                       throw std::runtime_error("part failed");
                               }),
                 std::runtime_error);
}
