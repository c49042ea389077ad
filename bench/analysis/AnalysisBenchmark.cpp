// One analysis run from the sheet to the analysis state, as OK in the analysis dialog makes it
// (without the windows): K + 1 tables of m objects by a variables, typed in as text.
#include "analysis/AnalysisLibraries.h"
#include "analysis/AnalysisRun.h"
#include "analysis/AnalysisState.h"
#include "analysis/LibraryCalls.h"
#include "analysis/ResultTables.h"
#include "sheet/Sheet.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <unistd.h>

namespace
{

Sheet stackedTables(int tables, int m, int a)
{
    // The fixed seed gives every call, and so every benchmark, the same values.
    std::mt19937_64 random(5);
    std::normal_distribution<double> normal(50, 10);
    // Row 0 holds the column names and column 0 the object names, so the values start at row 1 and
    // column 1.
    Sheet sheet(tables * m, a + 1);
    for (int j = 1; j <= a; ++j)
        sheet.setCell(j, 0, QStringLiteral("v%1").arg(j));
    sheet.setCell(a + 1, 0, Sheet::TableColumnName);
    for (int t = 0; t < tables; ++t) {
        for (int i = 1; i <= m; ++i) {
            // Table t's objects fill a block of m rows; with m = 500, table 2 (t = 1) takes rows
            // 501 to 1000, and its objects are named o1 to o500 again.
            const int row = t * m + i;
            sheet.setCell(0, row, QStringLiteral("o%1").arg(i));
            for (int j = 1; j <= a; ++j)
                sheet.setCell(j, row, QString::number(normal(random), 'f', 4));
            // The last column numbers the tables from 1, not from 0.
            sheet.setCell(a + 1, row, QString::number(t + 1));
        }
    }
    return sheet;
}

// Resident memory in MiB.
double residentMiB()
{
    long pages = 0;
    long resident = 0;
    // If the file cannot be opened or read, resident stays 0 and the result is 0 MiB.
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    // The second field of statm counts resident pages; for example, 25600 pages of 4096 bytes give
    // 100 MiB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void BM_SheetToAnalysisState(benchmark::State &state)
{
    const int tables = static_cast<int>(state.range(0));
    const int m = static_cast<int>(state.range(1));
    const int a = static_cast<int>(state.range(2));
    // The libraries stay alive for the whole function, around every run.
    const analysis::AnalysisLibraries libraries;
    const Sheet sheet = stackedTables(tables, m, a);
    // The baseline is taken after the sheet is built, so the sheet is not counted in the state's
    // memory.
    const double before = residentMiB();
    for (auto _ : state) {
        AnalysisState result;
        analysis::RunAnalysis(sheet, {1, 2, u'.'}, result);
        // The counter is overwritten on each pass, so it reports the growth seen with the last
        // pass's result still held.
        state.counters["state_MiB"] = residentMiB() - before;
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = static_cast<double>(tables) * m;
    // Items are sheet rows; for example, 1000 tables of 500 objects make 500000 per iteration.
    state.SetItemsProcessed(state.iterations() * tables * m);
}

// The parts of a run on their own: the library call, and the keeping of one of its largest
// outputs ((n - m) x a) in the state.
void BM_KestCallAlone(benchmark::State &state)
{
    const int tables = static_cast<int>(state.range(0));
    const int m = static_cast<int>(state.range(1));
    const int a = static_cast<int>(state.range(2));
    const analysis::AnalysisLibraries libraries;
    AnalysisState read;
    // A full run before the loop supplies the values read from the sheet, so only the library call
    // is timed.
    analysis::RunAnalysis(stackedTables(tables, m, a), {1, 2, u'.'}, read);
    for (auto _ : state)
        benchmark::DoNotOptimize(analysis::CallKest(read.SheetValues, tables * m, a, m));
}

void BM_OutputKept(benchmark::State &state)
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    const auto columns = static_cast<std::size_t>(state.range(1));
    // The matrix holds rows x columns doubles, filled with normal values from a fixed seed.
    const analysis::Array output(mxCreateDoubleMatrix(rows, columns, 0));
    std::mt19937_64 random(9);
    std::normal_distribution<double> normal(0, 1);
    for (std::size_t i = 0; i < rows * columns; ++i)
        mxGetPr(output.get())[i] = normal(random);
    for (auto _ : state)
        benchmark::DoNotOptimize(analysis::outputTable(output.get()));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows * columns));
}

BENCHMARK(BM_SheetToAnalysisState)
    ->ArgNames({"tables", "m", "a"})
    ->Args({100, 500, 10})
    ->Args({1000, 500, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_KestCallAlone)
    ->ArgNames({"tables", "m", "a"})
    ->Args({1000, 500, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
// 499500 rows are the 1000 x 500 objects less the target's 500, as in the largest run above.
BENCHMARK(BM_OutputKept)
    ->ArgNames({"rows", "a"})
    ->Args({499500, 10})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
