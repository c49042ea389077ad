// One kest call on generated data: K further tables of m objects by a variables, each a noisy
// mixture of the target's variables, with every output asked for and destroyed as the program does.
#include "MixedTables.h"
#include "kestlib.h"

#include <benchmark/benchmark.h>

#include <array>

namespace
{

void BM_Kest(benchmark::State &state)
{
    const int K = static_cast<int>(state.range(0));
    const int m = static_cast<int>(state.range(1));
    const int a = static_cast<int>(state.range(2));
    kestlibInitialize();
    const MixedTables in = mixedTables(K, m, a, 0.7, [](int) { return 1.0; });
    for (auto _ : state) {
        std::array<mxArray *, 16> out{};
        out[0] = mlfKest(&out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7], &out[8],
                         &out[9], &out[10], &out[11], &out[12], &out[13], &out[14], &out[15], in.Xt,
                         in.Xw, in.nrows);
        for (mxArray *o : out)
            mxDestroyArray(o);
    }
    state.SetItemsProcessed(state.iterations() * K);
    mxDestroyArray(in.Xt);
    mxDestroyArray(in.Xw);
    mxDestroyArray(in.nrows);
    kestlibTerminate();
}

// kest spreads its tables over the cores: wall time is what a caller waits, and the CPU column
// counts every thread of the process.
BENCHMARK(BM_Kest)
    ->ArgNames({"K", "m", "a"})
    ->Args({200, 200, 20})
    ->Args({20, 2000, 50})
    ->Args({1000, 50, 10})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
