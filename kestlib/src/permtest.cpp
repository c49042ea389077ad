#include "permtest.h"

#include "ParallelLoop.h"
#include "PermutationStream.h"
#include "PermutedFit.h"
#include "TableRotation.h"
#include "kest.h"
#include "zscore.h"

#include "rt/Budget.h"
#include "rt/Error.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace kestlib
{

namespace
{

constexpr double maxPermutations = 1e6;

// A permutation whose fit differs from the observed one by rounding alone counts as fitting as
// well; relative to ||Xtz||^2 + ||Xwz||^2, far above the rounding of either computation.
constexpr double tieTolerance = 1e-9;

std::uint64_t checkedPermutations(const rt::Matrix &P)
{
    if (P.size() != 1 || !(P(0) >= 0 && P(0) <= maxPermutations) || P(0) != std::floor(P(0)))
        rt::raise("P must be a whole number from 0 to 1000000.");
    return static_cast<std::uint64_t>(P(0));
}

std::uint64_t checkedSeed(const rt::Matrix &seed)
{
    // 2^64, the first value that no longer fits the generator's seed.
    constexpr double limit = 18446744073709551616.0;
    if (seed.size() != 1 || !(seed(0) >= 0 && seed(0) < limit) || seed(0) != std::floor(seed(0)))
        rt::raise("seed must be a whole number from 0 up to, not including, 2^64.");
    return static_cast<std::uint64_t>(seed(0));
}

// One further table: its standardised values and the residual sum of squares kest reports.
struct ObservedTable {
    rt::Matrix Xwz;
    double dsq;
};

// The permutations of one block: those from block * permutationsPerBlock, at most a block's.
std::uint64_t blockSize(std::uint64_t block, std::uint64_t permutations)
{
    const std::uint64_t first = block * permutationsPerBlock;
    return std::min(first + permutationsPerBlock, permutations) - first;
}

std::uint64_t countBlock(const rt::Matrix &Xtz, const ObservedTable &table, std::uint64_t seed,
                         std::uint64_t k, std::uint64_t block, std::uint64_t permutations)
{
    PermutedFit fit(Xtz, table.Xwz);
    PermutationStream stream(seed, k, block, table.Xwz.rows());
    const double threshold = table.dsq + tieTolerance * fit.totalSumOfSquares();
    std::uint64_t count = 0;
    for (std::uint64_t q = blockSize(block, permutations); q > 0; --q)
        count += fit.fitsWithin(stream.next(), threshold);
    return count;
}

} // namespace

const rt::Signature permtestSignature{
    "permtest", 1, 5, 3, {"Xt", "Xw", "nrows", "P", "seed"}, {"dsq", "count", "p"}};

rt::Outputs Mpermtest(int, const rt::Args &args)
{
    const rt::Matrix &Xt = args[0];
    const rt::Matrix &Xw = args[1];
    const rt::Index nrows = checkedObjectCount(Xt, Xw, args[2]);
    const std::uint64_t permutations = checkedPermutations(args[3]);
    const std::uint64_t seed = checkedSeed(args[4]);
    PermutationTest test =
        permtest(Xt, Xw, nrows, permutations, seed, loopThreads(), installedProgress());
    return {std::move(test.dsq), std::move(test.count), std::move(test.p)};
}

PermutationTest permtest(const rt::Matrix &Xt, const rt::Matrix &Xw, rt::Index nrows,
                         std::uint64_t permutations, std::uint64_t seed, unsigned threads,
                         const Progress &progress)
{
    const rt::Index tables = Xw.rows() / nrows;
    // The standardised tables and the three results.
    rt::requireResultSize(static_cast<double>(tables) *
                          (static_cast<double>(nrows * Xt.cols()) + 3));
    if (tables == 0)
        return {};

    const rt::Matrix Xtz = zscore(Xt);
    std::vector<ObservedTable> observed;
    observed.reserve(static_cast<std::size_t>(tables));
    for (rt::Index k = 0; k < tables; ++k) {
        rt::Matrix Xwz = zscore(Xw.middleRows(k * nrows, nrows));
        const double dsq = fitOnto(Xwz, Xtz).dsq;
        observed.push_back({std::move(Xwz), dsq});
    }

    const std::uint64_t blocks = (permutations + permutationsPerBlock - 1) / permutationsPerBlock;
    std::vector<std::atomic<std::uint64_t>> counts(static_cast<std::size_t>(tables));
    const auto items = static_cast<rt::Index>(static_cast<std::uint64_t>(tables) * blocks);
    const std::uint64_t total = static_cast<std::uint64_t>(tables) * permutations;
    std::atomic<std::uint64_t> done{0};
    const std::thread::id caller = std::this_thread::get_id();
    parallelFor(items, threads, [&](rt::Index item, NoScratch &) {
        const auto k = static_cast<std::uint64_t>(item) / blocks;
        const auto block = static_cast<std::uint64_t>(item) % blocks;
        const ObservedTable &table = observed[k];
        // Data with NaN or infinite values has no finite fit to compare with.
        if (std::isfinite(table.dsq))
            counts[k] += countBlock(Xtz, table, seed, k, block, permutations);
        done += blockSize(block, permutations);
        // The caller's handler runs on the caller's thread only, never on a helper.
        if (progress && std::this_thread::get_id() == caller && !progress(done, total))
            rt::raise("Stopped by the caller.");
    });

    PermutationTest test{rt::Matrix(tables, 1), rt::Matrix(tables, 1), rt::Matrix(tables, 1)};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (rt::Index k = 0; k < tables; ++k) {
        const ObservedTable &table = observed[static_cast<std::size_t>(k)];
        const bool finite = std::isfinite(table.dsq);
        const double count = static_cast<double>(counts[static_cast<std::size_t>(k)]);
        test.dsq(k) = table.dsq;
        test.count(k) = finite ? count : nan;
        test.p(k) = finite ? (count + 1) / (static_cast<double>(permutations) + 1) : nan;
    }
    return test;
}

} // namespace kestlib
