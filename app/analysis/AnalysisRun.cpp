#include "AnalysisRun.h"

#include "AnalysisFailure.h"
#include "AnalysisMessages.h"
#include "AnalysisState.h"
#include "ResultTables.h"
#include "RunCancelled.h"
#include "SheetReading.h"
#include "rt/Error.h"
#include "sheet/Sheet.h"

#include <cmath>
#include <new>
#include <unordered_set>

namespace analysis
{

namespace
{

// A library error ends the run, not the program.
template <typename Call> auto libraryCall(Call &&call)
{
    try {
        return call();
    } catch (const rt::Error &error) {
        throw AnalysisFailure(messages::LibraryFailed + u'\n' + QString::fromUtf8(error.what()));
    }
}

// Which rows form a table is decided by position, so every table must be one block of rows: a
// number that comes back after another table's rows (a sheet sorted by object) would mix the
// tables. The blocks may come in any order.
void checkTableBlocks(const std::vector<double> &tableNumbers)
{
    std::unordered_set<double> finished;
    for (std::size_t i = 1; i < tableNumbers.size(); ++i) {
        if (tableNumbers[i] == tableNumbers[i - 1])
            continue;
        finished.insert(tableNumbers[i - 1]);
        if (finished.contains(tableNumbers[i]))
            throw AnalysisFailure(messages::UnequalTables);
    }
}

// Every table has as many rows as the first.
void checkTableSizes(const std::vector<int> &counts)
{
    for (std::size_t g = 1; g < counts.size(); ++g)
        if (counts[g - 1] != counts[g])
            throw AnalysisFailure(messages::UnequalTables);
}

// Sheets the computation cannot take are refused before any value is converted.
void checkComputable(const AnalysisState &state, std::size_t tableCount)
{
    if (tableCount < 2)
        throw AnalysisFailure(messages::SingleTable);
    if (state.RowsPerTable < 2)
        throw AnalysisFailure(messages::TooFewObjects);
    if (state.VariableCount < 2)
        throw AnalysisFailure(messages::TooFewVariables);
}

void checkAxes(const AnalysisState &state)
{
    const int a = state.VariableCount;
    const auto inRange = [a](int axis) { return axis >= 1 && axis <= a; };
    if (!inRange(state.HorizontalAxis) || !inRange(state.VerticalAxis))
        throw AnalysisFailure(messages::AxisOutOfRange.arg(a));
    if (state.HorizontalAxis == state.VerticalAxis)
        throw AnalysisFailure(messages::AxesMustDiffer);
}

// The permutation test, when asked for, on the values kest was given.
PermutationResults permutationTest(const AnalysisState &state, const AnalysisRequest &request,
                                   const WorkProgress &progress)
{
    if (request.permutations == 0)
        return {};
    return libraryCall([&] {
        return CallPermtest(state.SheetValues, state.ObjectCount, state.VariableCount,
                            state.RowsPerTable, request.permutations, request.seed, progress);
    });
}

void run(const Sheet &sheet, const AnalysisRequest &request, AnalysisState &state,
         const KestCall &kest, const WorkProgress &progress)
{
    const int n = sheet.objectCount();
    state.ObjectCount = n;
    state.VariableCount = sheet.columnCount() - 1;
    const std::vector<double> tableNumbers = readTableNumbers(sheet);
    checkTableBlocks(tableNumbers);
    state.ObjectNames = objectLabels(sheet);
    state.VariableNames = variableLabels(sheet);

    const std::vector<int> counts = libraryCall([&] { return CountTableRows(tableNumbers); });
    checkTableSizes(counts);
    const int m = counts.front();
    state.RowsPerTable = m;
    state.OtherTableCount = static_cast<int>(std::lround(static_cast<double>(n - m) / m));
    checkComputable(state, counts.size());
    checkAxes(state);
    state.HorizontalAxisName = sheet.columnName(state.HorizontalAxis);
    state.VerticalAxisName = sheet.columnName(state.VerticalAxis);

    state.SheetValues = readSheetValues(sheet, state.Decimal);
    fillOutputTables(
        state, libraryCall([&] { return kest(state.SheetValues, n, state.VariableCount, m); }));
    state.StatTable = statisticsTable(state);
    state.StatRowLabels = statisticsRowLabels(state.OtherTableCount);
    state.Permutations = permutationTest(state, request, progress);
}

} // namespace

void RunAnalysis(const Sheet &sheet, const AnalysisRequest &request, AnalysisState &state,
                 const KestCall &kest, const WorkProgress &progress)
{
    state = AnalysisState{};
    state.HorizontalAxis = request.horizontalAxis;
    state.VerticalAxis = request.verticalAxis;
    state.Decimal = request.decimal;
    try {
        run(sheet, request, state, kest, progress);
    } catch (const AnalysisFailure &) {
        state.RunFailed = true;
        throw;
    } catch (const RunCancelled &) {
        state.RunFailed = true;
        throw;
    } catch (const std::bad_alloc &) {
        state.RunFailed = true;
        throw AnalysisFailure(messages::OutOfMemory);
    }
}

} // namespace analysis
