// One permutation test on generated data: K further tables of m objects by a variables, each a
// noisy mixture of the target's variables, P permutations per table on every core.
#include "kestlib.h"

#include <benchmark/benchmark.h>

#include <random>

namespace
{

struct Inputs {
    mxArray *Xt, *Xw, *nrows, *P, *seed;
};

Inputs generate(int K, int m, int a, int P)
{
    std::mt19937_64 random(17);
    std::normal_distribution<double> normal(50, 10);
    Inputs in{mxCreateDoubleMatrix(m, a, 0), mxCreateDoubleMatrix(std::size_t(K) * m, a, 0),
              mxCreateDoubleScalar(m), mxCreateDoubleScalar(P), mxCreateDoubleScalar(1)};
    double *Xt = mxGetPr(in.Xt);
    for (int k = 0; k < m * a; ++k)
        Xt[k] = normal(random);
    double *Xw = mxGetPr(in.Xw);
    const std::size_t rows = std::size_t(K) * m;
    for (int t = 0; t < K; ++t)
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < a; ++j) {
                // Variable j of table t follows the target's variable (j + t) mod a, with noise
                // growing with t, so the fits run from clear to absent.
                const double source = Xt[std::size_t((j + t) % a) * m + i];
                Xw[std::size_t(j) * rows + std::size_t(t) * m + i] =
                    source + (1 + t) * 0.5 * normal(random);
            }
    return in;
}

void BM_Permtest(benchmark::State &state)
{
    const int K = static_cast<int>(state.range(0));
    const int m = static_cast<int>(state.range(1));
    const int a = static_cast<int>(state.range(2));
    const int P = static_cast<int>(state.range(3));
    kestlibInitialize();
    const Inputs in = generate(K, m, a, P);
    for (auto _ : state) {
        mxArray *count = nullptr, *p = nullptr;
        mxArray *dsq = mlfPermtest(&count, &p, in.Xt, in.Xw, in.nrows, in.P, in.seed);
        benchmark::DoNotOptimize(mxGetPr(p));
        mxDestroyArray(dsq);
        mxDestroyArray(count);
        mxDestroyArray(p);
    }
    state.SetItemsProcessed(state.iterations() * K * P);
    for (mxArray *input : {in.Xt, in.Xw, in.nrows, in.P, in.seed})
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
