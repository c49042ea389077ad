/*
 * Tests parallelInOrder, which calls a make callback with a worker number and an index on
 * plan.workers workers, then hands each result in index order to a take callback. The cases vary
 * the count against the plan's values, from none to many. The second test checks that an exception
 * from either callback stops further taking and comes out of the call with its own type.
 */
#include "ParallelInOrder.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <vector>

namespace
{

struct Case {
    const char *name;
    int count;
    InOrderPlan plan;
};

} // namespace

TEST(ParallelInOrder, EveryPieceIsMadeOnceAndTakenInOrder)
{
    const std::vector<Case> cases = {
        {"none", 0, {2, 8, 64}},          {"fewer than a run", 3, {2, 8, 64}},
        {"one worker", 50, {1, 4, 8}},    {"window smaller than a run", 200, {3, 16, 5}},
        {"window of one", 40, {2, 1, 1}}, {"many runs", 1000, {2, 8, 64}},
    };
    for (const Case &c : cases) {
        std::mutex mutex;
        // There is one list per worker, so a worker number outside 0 to workers-1 would index past
        // the end.
        std::vector<std::vector<int>> madeBy(static_cast<std::size_t>(c.plan.workers));
        std::vector<int> taken;
        parallelInOrder(
            c.count, c.plan,
            [&](int worker, int index) {
                // Make runs on several threads at once, so the shared lists are guarded.
                const std::lock_guard lock(mutex);
                madeBy[static_cast<std::size_t>(worker)].push_back(index);
                return std::to_string(index);
            },
            [&](int index, std::string piece) {
                // Each piece reaches take with the index it was made for.
                EXPECT_EQ(piece, std::to_string(index)) << c.name;
                taken.push_back(index);
            });
        std::vector<int> expected(static_cast<std::size_t>(c.count));
        for (int i = 0; i < c.count; ++i)
            expected[static_cast<std::size_t>(i)] = i;
        EXPECT_EQ(taken, expected) << c.name;
        std::vector<int> made;
        for (const std::vector<int> &indexes : madeBy) {
            // Each worker makes its own indexes in increasing order.
            EXPECT_TRUE(std::is_sorted(indexes.begin(), indexes.end())) << c.name;
            made.insert(made.end(), indexes.begin(), indexes.end());
        }
        // Sorted, the union of all workers' indexes equals 0 to count-1 only if every index was
        // made exactly once.
        std::sort(made.begin(), made.end());
        EXPECT_EQ(made, expected) << c.name;
    }
}

TEST(ParallelInOrder, AFailureOnEitherSideStopsTheWorkAndReachesTheCaller)
{
    int taken = 0;
    EXPECT_THROW(parallelInOrder(
                     500, {2, 4, 16},
                     [](int, int index) {
                         if (index == 77)
                             throw std::runtime_error("made badly");
                         return std::string();
                     },
                     [&](int, std::string) { ++taken; }),
                 std::runtime_error);
    // Exactly indexes 0 to 76 were taken: nothing made after the failing piece is handed on.
    EXPECT_EQ(taken, 77);

    taken = 0;
    EXPECT_THROW(parallelInOrder(
                     500, {2, 4, 16}, [](int, int) { return std::string(); },
                     [&](int index, std::string) {
                         if (index == 30)
                             throw std::logic_error("taken badly");
                         ++taken;
                     }),
                 std::logic_error);
    // Thirty takes finished before the throwing one, and the logic_error is rethrown as is.
    EXPECT_EQ(taken, 30);
}
