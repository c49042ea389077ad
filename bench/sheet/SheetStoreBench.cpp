// The data sheet's cell store alone, at 500,000 objects by 12 columns: filling it a row at a time
// as the file readers do, reading every cell as the grid, the exports and the column fitting do,
// and editing cells, columns and rows with their undo records.
#include "sheet/ColumnFitter.h"
#include "sheet/Sheet.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <charconv>
#include <memory>
#include <random>
#include <string>

namespace
{

constexpr int Objects = 500000;
constexpr int Columns = 12;

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void appendNumber(std::string &text, int value)
{
    char digits[16];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// Greek names, values with a decimal comma and three decimals, table numbers in the last column.
Sheet filledSheet()
{
    std::mt19937 random(1);
    std::uniform_int_distribution<int> value(0, 999999);
    Sheet sheet(Objects, Columns);
    PackedCells::Builder cells;
    for (int r = 1; r <= Objects; ++r) {
        cells.cellText() += "αντικείμενο ";
        appendNumber(cells.cellText(), r);
        cells.endCell();
        for (int c = 1; c < Columns; ++c) {
            const int v = value(random);
            std::string &text = cells.cellText();
            appendNumber(text, v / 1000);
            text += ',';
            text += char('0' + v / 100 % 10);
            text += char('0' + v / 10 % 10);
            text += char('0' + v % 10);
            cells.endCell();
        }
        appendNumber(cells.cellText(), (r - 1) / 1000 + 1);
        cells.endCell();
        sheet.setRowCells(r, cells.take());
    }
    return sheet;
}

const Sheet &sharedSheet()
{
    static const Sheet sheet = filledSheet();
    return sheet;
}

void Fill(benchmark::State &state)
{
    double bytes = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        auto sheet = std::make_unique<Sheet>(filledSheet());
        bytes = double(heapInUse()) - double(before);
        benchmark::DoNotOptimize(sheet);
    }
    state.counters["MiB"] = bytes / (1 << 20);
    state.counters["bytes_per_cell"] = bytes / (double(Objects + 1) * (Columns + 1));
}
BENCHMARK(Fill)->Unit(benchmark::kMillisecond);

// As the grid reads: one QString per cell.
void ReadEveryCell(benchmark::State &state)
{
    const Sheet &sheet = sharedSheet();
    for (auto _ : state) {
        qsizetype characters = 0;
        for (int r = 0; r <= sheet.objectCount(); ++r) {
            for (int c = 0; c <= sheet.columnCount(); ++c)
                characters += sheet.cell(c, r).size();
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(ReadEveryCell)->Unit(benchmark::kMillisecond);

// As the exports and the column fitting read: the UTF-8 of every non-empty cell.
void VisitEveryCell(benchmark::State &state)
{
    const Sheet &sheet = sharedSheet();
    for (auto _ : state) {
        std::size_t bytes = 0;
        sheet.visitCells([&](int, int, std::string_view text) { bytes += text.size(); });
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(VisitEveryCell)->Unit(benchmark::kMillisecond);

// Cells typed in place at random, each text longer or shorter than the one it replaces, then
// each edit taken back from its record.
void EditCells(benchmark::State &state)
{
    Sheet sheet = sharedSheet();
    std::mt19937 random(2);
    std::uniform_int_distribution<int> column(1, Columns), row(1, Objects);
    const QString texts[] = {QStringLiteral("7"), QStringLiteral("μια πολύ μεγαλύτερη τιμή"),
                             QString()};
    std::vector<Sheet::CellChanges> records(10000);
    for (auto _ : state) {
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i] = sheet.editCell(column(random), row(random), texts[i % 3]);
        for (auto record = records.rbegin(); record != records.rend(); ++record)
            sheet.exchange(*record);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(records.size()) * 2);
}
BENCHMARK(EditCells)->Unit(benchmark::kMillisecond);

// A column inserted in the middle of every row, then deleted and put back from its removal.
void InsertDeleteRestoreColumn(benchmark::State &state)
{
    Sheet sheet = sharedSheet();
    for (auto _ : state) {
        sheet.insertColumn(6);
        Sheet::Removal removal = sheet.deleteColumn(6);
        sheet.restore(std::move(removal));
        sheet.deleteColumn(6);
    }
}
BENCHMARK(InsertDeleteRestoreColumn)->Unit(benchmark::kMillisecond);

// Auto-format over names that are wider than the default width, in the grid's font, whose "1"
// shapes apart from the other digits.
void FitColumns(benchmark::State &state)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    ColumnFitter fitter(font);
    const Sheet &sheet = sharedSheet();
    for (auto _ : state)
        benchmark::DoNotOptimize(fitter.widths(sheet));
}
BENCHMARK(FitColumns)->Unit(benchmark::kMillisecond);

void CopySheet(benchmark::State &state)
{
    const Sheet &sheet = sharedSheet();
    for (auto _ : state) {
        Sheet copy = sheet;
        benchmark::DoNotOptimize(copy.objectCount());
    }
}
BENCHMARK(CopySheet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
