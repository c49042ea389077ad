// One permutation test on generated data: K further tables of m objects by a variables, each a
// noisy mixture of the target's variables, P permutations per table on every core.
#include "MixedTables.h"
#include "kestlib.h"

#include <benchmark/benchmark.h>

namespace
{

void BM_Permtest(benchmark::State &state)
{
    const int K = static_cast<int>(state.range(0));
    const int m = static_cast<int>(state.range(1));
    const int a = static_cast<int>(state.range(2));
    const int P = static_cast<int>(state.range(3));
    kestlibInitialize();
    // The noise grows with the table, so the fits run from clear to absent.
    const MixedTables in = mixedTables(K, m, a, 1, [](int t) { return (1 + t) * 0.5; });
    mxArray *permutations = mxCreateDoubleScalar(P), *seed = mxCreateDoubleScalar(1);
    for (auto _ : state) {
        mxArray *count = nullptr, *p = nullptr;
        mxArray *dsq = mlfPermtest(&count, &p, in.Xt, in.Xw, in.nrows, permutations, seed);
        benchmark::DoNotOptimize(mxGetPr(p));
        mxDestroyArray(dsq);
        mxDestroyArray(count);
        mxDestroyArray(p);
    }
    state.SetItemsProcessed(state.iterations() * K * P);
    for (mxArray *input : {in.Xt, in.Xw, in.nrows, permutations, seed})
        mxDestroyArray(input);
    kestlibTerminate();
}

BENCHMARK(BM_Permtest)
    ->ArgNames({"K", "m", "a", "P"})
    ->Args({20, 50, 10, 9999})
    ->Args({1, 200, 20, 9999})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same with a progress handler installed, as the program runs it: asked after every block.
void BM_PermtestWithProgress(benchmark::State &state)
{
    static double lastShare = 0;
    kestlibSetProgressHandler(
        [](void *, double done, double total) {
            lastShare = done / total;
            return 0;
        },
        nullptr);
    BM_Permtest(state);
    kestlibSetProgressHandler(nullptr, nullptr);
    benchmark::DoNotOptimize(lastShare);
}

BENCHMARK(BM_PermtestWithProgress)
    ->ArgNames({"K", "m", "a", "P"})
    ->Args({20, 50, 10, 9999})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
