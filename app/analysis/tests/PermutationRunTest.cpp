// The permutation test as a run makes it: only when asked for, on the values kest was given,
// repeatable from its seed, and stopped when its progress says so.
#include "AnalysisLibraries.h"
#include "AnalysisRun.h"
#include "AnalysisState.h"
#include "RunCancelled.h"
#include "SheetFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace analysis
{
namespace
{

using testing::stackedTables;

// Fixture for runs that ask for the permutation test; each test builds its own sheets and runs
// through the helpers below.
class PermutationRunTest : public ::testing::Test
{
  protected:
    // Builds a request that sets only the permutation count and the seed and leaves every other
    // field at its default.
    static AnalysisRequest asking(int permutations, std::uint64_t seed = DefaultPermutationSeed)
    {
        AnalysisRequest request;
        request.permutations = permutations;
        request.seed = seed;
        return request;
    }
    // Runs the analysis with the default kest call and no progress callback, and returns the state
    // the run filled in.
    static AnalysisState run(const Sheet &sheet, const AnalysisRequest &request)
    {
        AnalysisState state;
        RunAnalysis(sheet, request, state);
        return state;
    }

    AnalysisLibraries libraries;
};

TEST_F(PermutationRunTest, WithoutPermutationsThereIsNoTest)
{
    // An empty request leaves the permutation count at its default, and the results must then
    // equal default-constructed ones, with no counts and no p-values.
    EXPECT_EQ(run(stackedTables(3, 4, 2), {}).Permutations, PermutationResults{});
}

TEST_F(PermutationRunTest, TheTestTakesKestsDistancesAndRepeatsFromItsSeed)
{
    const Sheet sheet = stackedTables(4, 6, 3);
    const AnalysisState state = run(sheet, asking(199, 7));
    const PermutationResults &test = state.Permutations;
    EXPECT_EQ(test.permutations, 199);
    EXPECT_EQ(test.seed, 7u);

    // Calls kest again on the values, sizes and rows per table the run stored in the state. The
    // distances the test reports must be exactly kest's Kdsq (output 5), one per non-target table:
    // 4 stacked tables give 3.
    const KestOutputs kest =
        CallKest(state.SheetValues, state.ObjectCount, state.VariableCount, state.RowsPerTable);
    const double *Kdsq = mxGetPr(kest.arrays[5].get());
    ASSERT_EQ(test.dsq.size(), 3u);
    ASSERT_EQ(test.count.size(), 3u);
    ASSERT_EQ(test.p.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(test.dsq[k], Kdsq[k]) << "table " << k + 1;
        // With 199 permutations the denominator is 199 + 1 = 200, so a count of 9 must give p = 10
        // / 200 = 0.05.
        EXPECT_EQ(test.p[k], (test.count[k] + 1) / 200) << "table " << k + 1;
    }

    // The same sheet and seed must reproduce identical results, while seed 8 must change at least
    // one count.
    EXPECT_EQ(run(sheet, asking(199, 7)).Permutations, test);
    EXPECT_NE(run(sheet, asking(199, 8)).Permutations.count, test.count);
}

TEST_F(PermutationRunTest, ProgressThatAnswersStopCancelsTheRun)
{
    std::vector<double> shares;
    const WorkProgress stopAtOnce = [&shares](double done) {
        shares.push_back(done);
        return false;
    };
    AnalysisState state;
    // A million permutations cannot finish before the first progress report, and that report
    // answers false, so the run must throw RunCancelled and leave the state marked as failed.
    EXPECT_THROW(RunAnalysis(stackedTables(3, 6, 3), asking(1000000), state, CallKest, stopAtOnce),
                 RunCancelled);
    EXPECT_TRUE(state.RunFailed);
    // Asked once, after the first block of permutations, and stopped there.
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_GT(shares.front(), 0);
    // The single reported share must be above 0 but below 1% of a million permutations, so the
    // check comes after a first block rather than at the end.
    EXPECT_LT(shares.front(), 0.01);
}

TEST_F(PermutationRunTest, ProgressRisesToTheWholeWork)
{
    std::vector<double> shares;
    const WorkProgress record = [&shares](double done) {
        shares.push_back(done);
        return true;
    };
    AnalysisState state;
    // Every reported share must rise strictly and never pass 1. Three stacked tables are the
    // target plus two others, hence two counts.
    RunAnalysis(stackedTables(3, 6, 3), asking(5000), state, CallKest, record);
    ASSERT_FALSE(shares.empty());
    for (std::size_t i = 1; i < shares.size(); ++i)
        EXPECT_GT(shares[i], shares[i - 1]);
    EXPECT_LE(shares.back(), 1);
    EXPECT_EQ(state.Permutations.count.size(), 2u);
}

} // namespace
} // namespace analysis
