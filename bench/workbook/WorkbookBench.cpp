// Exporting a sheet of 100000 objects by 12 columns as an .xlsx workbook and importing it back;
// the peak memory shows that neither holds the sheet more than about twice. Refusing hostile
// archives of 15 MB (a gigabyte of shared strings or of cells, with stored padding), and the
// worst a budget of cells allows: a worksheet read until its cells pass the budget, the limit on
// expansion lifted. Importing an .xls workbook through the reader process: the test fixture,
// or the file VISTREL_BENCH_XLS names. Run each alone (--benchmark_filter) so that its peak
// memory is its own.
#include "GeneratedSheet.h"
#include "WorkbookBombs.h"
#include "files/SheetFileError.h"
#include "files/workbook/WorkbookFile.h"
#include "files/workbook/WorkbookFiles.h"
#include "sheet/Sheet.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace
{

constexpr int Objects = 100000;
constexpr int Columns = 12;

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::optional<Sheet> importFirstWorksheet(const QString &path)
{
    return workbookfiles::importWorkbook(
        path, [](const QStringList &) { return 0; }, u',');
}

void BM_ExportWorkbook(benchmark::State &state)
{
    const Sheet sheet = generatedSheet(Objects, Columns);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.xlsx"));
    for (auto _ : state)
        workbookfiles::exportWorkbook(path, sheet, u',');
    state.counters["peak_MB"] = peakMegabytes();
}

void BM_ImportWorkbook(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.xlsx"));
    workbookfiles::exportWorkbook(path, generatedSheet(Objects, Columns), u',');
    for (auto _ : state) {
        const std::optional<Sheet> sheet = importFirstWorksheet(path);
        benchmark::DoNotOptimize(sheet->objectCount());
    }
    state.counters["peak_MB"] = peakMegabytes();
}

void BM_ImportXlsWorkbook(benchmark::State &state)
{
    QString path = qEnvironmentVariable("VISTREL_BENCH_XLS");
    if (path.isEmpty())
        path = QStringLiteral(WORKBOOK_FIXTURES "/three-sheets.xls");
    for (auto _ : state) {
        const std::optional<Sheet> sheet = importFirstWorksheet(path);
        benchmark::DoNotOptimize(sheet->objectCount());
    }
    state.counters["peak_MB"] = peakMegabytes();
}

void refuseBomb(benchmark::State &state, const fixtures::Bomb &bomb,
                const WorkbookBudget &budget = {})
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bomb.xlsx"));
    state.counters["archive_MB"] = static_cast<double>(fixtures::writeBomb(path, bomb)) / 1e6;
    state.counters["peak_before_MB"] = peakMegabytes();
    for (auto _ : state) {
        try {
            workbookfiles::sheetFromWorksheet(
                openWorkbookFile(path, budget)->readWorksheet(0, u','));
            state.SkipWithError("the hostile archive was read");
        } catch (const SheetFileError &) {
        }
    }
    state.counters["peak_MB"] = peakMegabytes();
}

void BM_RefuseSharedStringsBomb(benchmark::State &state)
{
    refuseBomb(state, fixtures::sharedStringsBomb());
}

void BM_RefuseCellsBomb(benchmark::State &state)
{
    refuseBomb(state, fixtures::cellsBomb());
}

// The part is made a little under the absolute budget, which it would pass otherwise.
void refuseAtABudget(benchmark::State &state, fixtures::Bomb bomb)
{
    WorkbookBudget budget;
    budget.expansion = budget.decompressedBytes;
    fixtures::RepeatedPart &part = bomb.repeated[0];
    part.repeats = budget.decompressedBytes / 2 / part.unit.size();
    refuseBomb(state, bomb, budget);
}

void BM_RefuseAtTheSharedStringsBudget(benchmark::State &state)
{
    refuseAtABudget(state, fixtures::sharedStringsBomb());
}

void BM_RefuseAtTheCellsBudget(benchmark::State &state)
{
    refuseAtABudget(state, fixtures::cellsBomb());
}

BENCHMARK(BM_ExportWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportXlsWorkbook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseSharedStringsBomb)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RefuseCellsBomb)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RefuseAtTheSharedStringsBudget)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RefuseAtTheCellsBudget)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
