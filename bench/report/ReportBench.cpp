// The report of 100 tables x 50 objects x 10 variables must be prepared in under two seconds; the
// report of 1000 x 500 x 10 (sections of half a million rows) must show its first page within
// seconds and export completely. Each of its numbers is written as text twice (measured, then
// drawn or exported), so the number texts and the table cells are timed on their own as well.
#include "common/NumberText.h"
#include "report/ReportContentBuilder.h"
#include "report/ReportEntry.h"
#include "report/engine/CrossTable.h"
#include "report/engine/PagePainter.h"
#include "report/engine/PdfWriter.h"
#include "report/engine/ReportExporters.h"
#include "report/engine/ReportFile.h"
#include "report/tests/ReportFixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace
{

// States are costly to make at the larger size: one of each, made on first use.
const AnalysisState &stateOf(int tables, int objects, int variables)
{
    static std::map<std::tuple<int, int, int>, std::unique_ptr<AnalysisState>> states;
    auto &state = states[{tables, objects, variables}];
    if (!state) {
        reporttest::ensureApplication();
        state =
            std::make_unique<AnalysisState>(reporttest::makeState(objects, tables - 1, variables));
    }
    return *state;
}

const PreparedReport &reportOf(int tables, int objects, int variables)
{
    static std::map<std::tuple<int, int, int>, std::unique_ptr<PreparedReport>> reports;
    auto &report = reports[{tables, objects, variables}];
    if (!report)
        report =
            std::make_unique<PreparedReport>(prepareReport(stateOf(tables, objects, variables)));
    return *report;
}

void BM_PrepareReport(benchmark::State &bench)
{
    const AnalysisState &state =
        stateOf(int(bench.range(0)), int(bench.range(1)), int(bench.range(2)));
    int pages = 0;
    for (auto _ : bench) {
        const PreparedReport report = prepareReport(state);
        pages = report.pageCount();
        benchmark::DoNotOptimize(pages);
    }
    bench.counters["pages"] = pages;
}
BENCHMARK(BM_PrepareReport)->Args({100, 50, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareReport)->Args({1000, 500, 10})->Unit(benchmark::kMillisecond)->Iterations(1);

// The twelve sections' cross tables from the state's numbers, built by index.
void BM_BuildContent(benchmark::State &bench)
{
    const AnalysisState &state =
        stateOf(int(bench.range(0)), int(bench.range(1)), int(bench.range(2)));
    qint64 cells = 0;
    for (auto _ : bench) {
        const ReportContent content = buildReportContent(state);
        cells = 0;
        for (const ReportSection &section : content.sections)
            cells += qint64(section.table.rowCount()) * section.table.columnCount();
    }
    bench.counters["cells"] = double(cells);
}
BENCHMARK(BM_BuildContent)->Args({1000, 500, 10})->Unit(benchmark::kMillisecond)->Iterations(2);

// The command line's --report after the run: the content and the file, laid out on pages only for
// the formats written from them.
void BM_ExportFromState(benchmark::State &bench)
{
    const auto format = static_cast<ExportFormat>(bench.range(0));
    const AnalysisState &state =
        stateOf(int(bench.range(1)), int(bench.range(2)), int(bench.range(3)));
    QTemporaryDir dir;
    const QString path = dir.filePath("report." + formatInfo(format).suffix);
    for (auto _ : bench)
        exportReportFile(state, format, path);
    bench.counters["bytes"] = double(QFileInfo(path).size());
}
// Every format but PDF, whose pages have a benchmark of their own below.
void formatsFromState(benchmark::internal::Benchmark *b, int tables, int objects, int variables)
{
    for (const ExportFormatInfo &info : exportFormats())
        if (info.format != ExportFormat::Pdf)
            b->Args({int(info.format), tables, objects, variables});
}
BENCHMARK(BM_ExportFromState)
    ->Apply([](auto *b) { formatsFromState(b, 100, 50, 10); }) -> Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportFromState)->Apply([](auto *b) {
                                 formatsFromState(b, 1000, 500, 10);
                             }) -> Unit(benchmark::kMillisecond) -> Iterations(1);

// The prepared report saved as a .vrp file from the preview.
void BM_SaveReportFile(benchmark::State &bench)
{
    const PreparedReport &report =
        reportOf(int(bench.range(0)), int(bench.range(1)), int(bench.range(2)));
    QTemporaryDir dir;
    const QString path = dir.filePath("report.vrp");
    for (auto _ : bench)
        reportfile::save(report, path);
    bench.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_SaveReportFile)->Args({100, 50, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveReportFile)->Args({1000, 500, 10})->Unit(benchmark::kMillisecond)->Iterations(1);

// What the preview does to show a page: its texts, drawn at 100 %.
void BM_DrawPage(benchmark::State &bench)
{
    const PreparedReport &report =
        reportOf(int(bench.range(0)), int(bench.range(1)), int(bench.range(2)));
    const QSize size = report.setup().pageSize().toSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    int page = 0;
    for (auto _ : bench) {
        QPainter painter(&image);
        PagePainter(painter).paint(painter, report.pageItems(page));
        page = (page + 997) % report.pageCount();
    }
}
BENCHMARK(BM_DrawPage)->Args({1000, 500, 10})->Unit(benchmark::kMillisecond);

// Pages of the large report from a first page on, as PDF, drawn by Qt's PDF engine (0) or
// written by the report's own PDF writer (1), into memory: the cost of a page apart from the
// layout. The first pages show the target's raw values; most of the report, three-decimal ones.
void BM_PdfPages(benchmark::State &bench)
{
    const bool own = bench.range(0) == 1;
    const PreparedReport &report = reportOf(1000, 500, 10);
    const int first = std::min(int(bench.range(2)), report.pageCount());
    const int pages = std::min(int(bench.range(1)), report.pageCount() - first);
    qint64 bytes = 0;
    for (auto _ : bench) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        const ExportProgress unwatched;
        exporters::Progress progress(unwatched, pages, QStringLiteral("pages.pdf"));
        if (own) {
            PdfWriter writer(out, report.setup(), [&progress] { progress.fail(); });
            writer.writePages(pages, [&](int page, std::vector<PageItem> &items) {
                return report.fillPageItems(first + page, items);
            });
            writer.finish(QStringLiteral("pages"));
        } else {
            QPdfWriter writer(&out);
            writer.setResolution(1200);
            writer.setPageLayout(QPageLayout(QPageSize(report.setup().paper),
                                             report.setup().orientation, QMarginsF()));
            exporters::paintPages(report, writer, first, first + pages - 1, progress);
        }
        bytes = out.size();
    }
    bench.counters["pages/s"] =
        benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate);
    bench.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_PdfPages)
    ->Args({0, 500, 0})
    ->Args({1, 500, 0})
    ->Args({1, 2000, 30000})
    ->Unit(benchmark::kMillisecond);

void BM_Export(benchmark::State &bench)
{
    const auto format = static_cast<ExportFormat>(bench.range(0));
    const PreparedReport &report =
        reportOf(int(bench.range(1)), int(bench.range(2)), int(bench.range(3)));
    QTemporaryDir dir;
    const QString path = dir.filePath("report." + formatInfo(format).suffix);
    for (auto _ : bench)
        exportReport(report, format, path);
    bench.counters["bytes"] = double(QFileInfo(path).size());
}
void exportSizes(benchmark::internal::Benchmark *b)
{
    for (const ExportFormatInfo &info : exportFormats())
        b->Args({int(info.format), 100, 50, 10});
}
BENCHMARK(BM_Export)->Apply(exportSizes)->Unit(benchmark::kMillisecond);
void largeExports(benchmark::internal::Benchmark *b)
{
    for (const ExportFormatInfo &info : exportFormats())
        b->Args({int(info.format), 1000, 500, 10});
}
BENCHMARK(BM_Export)->Apply(largeExports)->Unit(benchmark::kMillisecond)->Iterations(1);

// Result numbers of the magnitudes the sections hold: statistics in the hundreds and thousands,
// and proportions and probabilities below one.
std::vector<double> resultNumbers(std::size_t count)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> statistic(-5000, 5000);
    std::uniform_real_distribution<double> proportion(0, 1);
    std::vector<double> numbers(count);
    for (std::size_t i = 0; i < count; ++i)
        numbers[i] = i % 2 ? statistic(random) : proportion(random);
    return numbers;
}

void BM_FormatFixed3(benchmark::State &bench)
{
    const std::vector<double> numbers = resultNumbers(4096);
    for (auto _ : bench)
        for (const double number : numbers)
            benchmark::DoNotOptimize(numbertext::formatFixed3(number, u','));
    bench.SetItemsProcessed(bench.iterations() * std::int64_t(numbers.size()));
}
BENCHMARK(BM_FormatFixed3);

void BM_FormatShortest(benchmark::State &bench)
{
    const std::vector<double> numbers = resultNumbers(4096);
    for (auto _ : bench)
        for (const double number : numbers)
            benchmark::DoNotOptimize(numbertext::formatShortest(number, u','));
    bench.SetItemsProcessed(bench.iterations() * std::int64_t(numbers.size()));
}
BENCHMARK(BM_FormatShortest);

// A section of 100,000 rows: nine three-decimal columns and one shortest, as the layout reads it.
const CrossTable &numberSection()
{
    static const CrossTable table = [] {
        constexpr int rows = 100000;
        constexpr int columns = 10;
        CrossTable made(u',');
        for (int c = 0; c < columns; ++c)
            made.addColumn(QString::number(c));
        QStringList labels;
        for (int r = 0; r < rows; ++r)
            labels << QString::number(r);
        made.appendDistinctRows(labels);
        const std::vector<double> numbers = resultNumbers(std::size_t(rows) * columns);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                made.put(r, c, numbers[std::size_t(r) * columns + c],
                         c + 1 == columns ? CrossTable::NumberForm::Shortest
                                          : CrossTable::NumberForm::Fixed3);
        return made;
    }();
    return table;
}

void BM_TableCells(benchmark::State &bench)
{
    const CrossTable &table = numberSection();
    for (auto _ : bench)
        for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 0; c < table.columnCount(); ++c)
                benchmark::DoNotOptimize(table.cell(r, c));
    bench.SetItemsProcessed(bench.iterations() * table.rowCount() * table.columnCount());
}
BENCHMARK(BM_TableCells)->Unit(benchmark::kMillisecond);

// The same cells written into one text, as a reader of a whole section can.
void BM_WriteTableCells(benchmark::State &bench)
{
    const CrossTable &table = numberSection();
    QString text;
    for (auto _ : bench)
        for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 0; c < table.columnCount(); ++c) {
                table.writeCell(r, c, text);
                benchmark::DoNotOptimize(text.constData());
            }
    bench.SetItemsProcessed(bench.iterations() * table.rowCount() * table.columnCount());
}
BENCHMARK(BM_WriteTableCells)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
