// Ward classification of large tables: time per call with every output asked for, and the memory
// a call takes beyond what the process held before it (pages touched: Q's n(n-1) numbers are
// mostly zeros that are never written), beside the nominal size of the outputs and of an index
// vector of every pair.
//   arbo_bench --benchmark_filter=Cah/10000   (target: under 2 s)
//   arbo_bench --benchmark_filter=CahTable --table=FILE   (a table from gen_cah.py: "n c", rows)
// Each report also gives the sum of the merging indices, to set beside another program's heights.
#include "arbolib.h"
#include "rt/Array.h"

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <random>
#include <string>

namespace
{

constexpr double MiB = 1024.0 * 1024.0;

// The process's resident memory now and at its peak since the last reset, in bytes.
double statusBytes(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) * 1024;
    return 0;
}

void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Large blocks always mapped afresh and handed back when freed, so that a call's growth in
// resident memory is what it allocates, not what an earlier call left in the heap.
void mapLargeBlocksAfresh()
{
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
}

// Counts around 10 per cell, as in a survey table of n respondents' answers over c categories.
rt::Matrix randomTable(rt::Index n, rt::Index c)
{
    std::mt19937 rng(static_cast<unsigned>(n));
    std::poisson_distribution<int> count(10);
    return rt::Matrix::NullaryExpr(n, c, [&] { return static_cast<double>(count(rng) + 1); });
}

// A table as gen_cah.py writes it: "n c", then n rows of c numbers.
rt::Matrix tableFromFile(const std::string &path)
{
    std::ifstream in(path);
    rt::Index n = 0, c = 0;
    if (!(in >> n >> c) || n < 1 || c < 1)
        throw std::runtime_error("not a table: " + path);
    rt::Matrix X(n, c);
    for (rt::Index i = 0; i < n; ++i)
        for (rt::Index j = 0; j < c; ++j)
            if (!(in >> X(i, j)))
                throw std::runtime_error("too few numbers in " + path);
    return X;
}

void classify(benchmark::State &state, const rt::Matrix &table)
{
    mapLargeBlocksAfresh();
    arbolibInitialize();
    mxArray *X = rt::newArray(table);
    mxArray *zeroone = mxCreateDoubleScalar(0);
    mxArray *cutoff = mxCreateDoubleScalar(10);
    double peak = 0, outputs = 0, indexSum = 0;
    for (auto _ : state) {
        const double before = statusBytes("VmRSS");
        resetPeakMemory();
        std::array<mxArray *, 12> out{};
        out[0] = mlfCah(&out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7], &out[8],
                        &out[9], &out[10], &out[11], X, zeroone, cutoff);
        peak = std::max(peak, statusBytes("VmHWM") - before);
        outputs = 0;
        for (mxArray *a : out)
            outputs += static_cast<double>(rt::valueOf(a).size()) * sizeof(double);
        indexSum = rt::valueOf(out[0]).col(2).sum();
        for (mxArray *a : out)
            mxDestroyArray(a);
    }
    const auto n = static_cast<double>(table.rows());
    state.counters["peak_MiB"] = peak / MiB;
    state.counters["outputs_MiB"] = outputs / MiB;
    state.counters["index_vector_MiB"] = n * (n - 1) / 2 * sizeof(double) / MiB;
    state.counters["index_sum"] = indexSum;
    mxDestroyArray(X);
    mxDestroyArray(zeroone);
    mxDestroyArray(cutoff);
    arbolibTerminate();
}

void Cah(benchmark::State &state)
{
    classify(state, randomTable(state.range(0), state.range(1)));
}

// The first pass runs on every core: time on the clock, and the processor time of all threads.
BENCHMARK(Cah)
    ->Args({500, 20})
    ->Args({2000, 20})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(Cah)
    ->Args({10000, 20})
    ->Args({20000, 20})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    const std::string tableFlag = "--table=";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind(tableFlag, 0) != 0) {
            std::cerr << "unknown argument: " << arg << '\n';
            return 1;
        }
        const rt::Matrix table = tableFromFile(arg.substr(tableFlag.size()));
        benchmark::RegisterBenchmark("CahTable", classify, table)
            ->Unit(benchmark::kSecond)
            ->Iterations(1)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
