// Sheets the computation cannot take are refused with a message, after the table-size check and
// before any value is converted.
#include "AnalysisFailure.h"
#include "AnalysisLibraries.h"
#include "AnalysisMessages.h"
#include "AnalysisRun.h"
#include "AnalysisState.h"
#include "QtPrinters.h"
#include "SheetFixtures.h"

#include <gtest/gtest.h>

namespace analysis
{
namespace
{

using testing::sheetOf;
using testing::stackedTables;

// One refused case: a name for the trace, the sheet, the request and the exact message the refusal
// must carry.
struct Refusal {
    const char *name;
    Sheet sheet;
    AnalysisRequest request;
    QString message;
};

class RunRefusalsTest : public ::testing::Test
{
  protected:
    AnalysisLibraries libraries;
};

TEST_F(RunRefusalsTest, SheetsTheComputationCannotTakeAreRefused)
{
    // A value that is not a number in every sheet: the refusal comes before the conversion.
    const std::vector<Refusal> refusals{
        {"one table",
         sheetOf({{"", "v1", "v2", "C"}, {"a", "x", "2", "1"}, {"b", "3", "4", "1"}}),
         {},
         messages::SingleTable},
        {"one object per table",
         sheetOf({{"", "v1", "v2", "C"}, {"a", "x", "2", "1"}, {"a", "3", "4", "2"}}),
         {},
         messages::TooFewObjects},
        {"one variable",
         sheetOf(
             {{"", "v1", "C"}, {"a", "x", "1"}, {"b", "3", "1"}, {"a", "2", "2"}, {"b", "5", "2"}}),
         {1, 1, u'.'},
         messages::TooFewVariables},
        {"no variable",
         sheetOf({{"", "C"}, {"a", "1"}, {"b", "1"}, {"a", "2"}, {"b", "2"}}),
         {},
         messages::TooFewVariables},
        {"an axis beyond the variables",
         stackedTables(2, 3, 3),
         {1, 4, u'.'},
         messages::AxisOutOfRange.arg(3)},
        {"an axis below 1", stackedTables(2, 3, 3), {0, 2, u'.'}, messages::AxisOutOfRange.arg(3)},
        {"equal axes", stackedTables(2, 3, 3), {2, 2, u'.'}, messages::AxesMustDiffer},
    };
    // Each case gets a fresh state, so the failure flag and values seen below come from that case
    // alone.
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        AnalysisState state;
        bool computed = false;
        const KestCall kest = [&](std::span<const double>, int, int, int) {
            computed = true;
            return KestOutputs{};
        };
        try {
            // The "one variable" case asks for axes 1 and 1 yet expects TooFewVariables, so the
            // variable count is checked before the axes. Each sheet holds "x", so a conversion
            // error would show up instead of the expected message.
            RunAnalysis(refusal.sheet, refusal.request, state, kest);
            ADD_FAILURE() << "not refused";
        } catch (const AnalysisFailure &failure) {
            EXPECT_EQ(failure.message(), refusal.message);
        }
        // After any refusal the state is marked failed, kest was never called and no sheet value
        // was stored.
        EXPECT_TRUE(state.RunFailed);
        EXPECT_FALSE(computed);
        EXPECT_TRUE(state.SheetValues.empty());
    }
}

// Table 1 has one object and table 2 has two, with one variable and a non-number "x". The
// unequal-tables message wins, so that check precedes the object, variable and conversion checks.
TEST_F(RunRefusalsTest, UnequalTablesAreTheFirstComplaint)
{
    const Sheet sheet =
        sheetOf({{"", "v1", "C"}, {"a", "x", "1"}, {"b", "3", "2"}, {"c", "3", "2"}});
    AnalysisState state;
    try {
        RunAnalysis(sheet, {}, state);
        FAIL() << "not refused";
    } catch (const AnalysisFailure &failure) {
        EXPECT_EQ(failure.message(), messages::UnequalTables);
    }
}

} // namespace
} // namespace analysis
