// permtest checked against kest's own statistic, against a direct computation that redraws the
// permutations from the sequence the public header describes and rotates every permuted table
// by its own singular value decomposition, and on tables whose answer is known.
#include "permtest.h"
#include "Arrays.h"
#include "PermutationStream.h"
#include "kestlib.h"

#include <Eigen/SVD>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace
{

using namespace kesttest;

struct Results {
    rt::Matrix dsq, count, p;
};

// Wraps each argument for the C form and passes the addresses of count and p, which it fills as
// out-pointers; dsq is the return value. All three are unwrapped by value() into plain matrices.
Results permtest(const rt::Matrix &Xt, const rt::Matrix &Xw, double nrows, double P, double seed)
{
    Owned xt(Xt), xw(Xw), n(scalar(nrows)), permutations(scalar(P)), s(scalar(seed));
    Owned count, p;
    Owned dsq(mlfPermtest(&count.a, &p.a, xt.a, xw.a, n.a, permutations.a, s.a));
    return {dsq.value(), count.value(), p.value()};
}

// Asks mlfKest for only its fifth output, Kdsq, by passing nullptr for every other out-pointer;
// the returned array is held in Xtz and not used.
rt::Matrix kestDsq(const rt::Matrix &Xt, const rt::Matrix &Xw, double nrows)
{
    Owned xt(Xt), xw(Xw), n(scalar(nrows)), Kdsq;
    Owned Xtz(mlfKest(nullptr, nullptr, nullptr, nullptr, &Kdsq.a, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, xt.a, xw.a,
                      n.a));
    return Kdsq.value();
}

// Draws from a normal distribution with mean 10 and spread 3 in the storage order of reshaped(),
// so the same generator state always gives the same matrix.
rt::Matrix normal(rt::Index rows, rt::Index cols, std::mt19937_64 &random)
{
    std::normal_distribution<double> value(10, 3);
    rt::Matrix m(rows, cols);
    for (double &v : m.reshaped())
        v = value(random);
    return m;
}

// K tables of m objects, table t the target's values times (t + 1) / K plus independent noise,
// so the fits range from close to unrelated.
rt::Matrix mixtures(const rt::Matrix &Xt, rt::Index K, std::mt19937_64 &random)
{
    // Table t covers rows t*m to t*m+m-1. For example, with K = 6, table 0 adds Xt/6 and table 5
    // adds all of Xt, which is the closest fit.
    const rt::Index m = Xt.rows();
    rt::Matrix Xw = normal(K * m, Xt.cols(), random);
    for (rt::Index t = 0; t < K; ++t)
        Xw.middleRows(t * m, m) += Xt * (static_cast<double>(t + 1) / static_cast<double>(K));
    return Xw;
}

// Concatenates the tables top to bottom in the order given. front() needs at least one table, and
// every table must have the first one's column count.
rt::Matrix stack(const std::vector<rt::Matrix> &tables)
{
    rt::Index rows = 0;
    for (const rt::Matrix &t : tables)
        rows += t.rows();
    rt::Matrix Xw(rows, tables.front().cols());
    rt::Index at = 0;
    for (const rt::Matrix &t : tables) {
        Xw.middleRows(at, t.rows()) = t;
        at += t.rows();
    }
    return Xw;
}

class Permtest : public testing::Test
{
  protected:
    void SetUp() override { kestlibInitialize(); }
    // Some tests install an error handler, so it is cleared before the library terminates and the
    // next test starts with no handler.
    void TearDown() override
    {
        mlfSetErrorHandler(nullptr);
        kestlibTerminate();
    }
};

TEST_F(Permtest, ObservedStatisticIsKestsBitForBit)
{
    std::mt19937_64 random(1);
    const rt::Matrix Xt = normal(12, 4, random);
    const rt::Matrix Xw = mixtures(Xt, 6, random);
    // The observed statistic must not depend on the permutations, so P = 20 and seed 3 are
    // arbitrary.
    EXPECT_TRUE(sameBits(permtest(Xt, Xw, 12, 20, 3).dsq, kestDsq(Xt, Xw, 12)));
}

// ---- The direct computation, from the description in kestlib.h ----

std::uint64_t mix(std::uint64_t x)
{
    // A SplitMix64-style scramble of one 64-bit word; blockGenerator chains three of these to seed
    // each block.
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

// The generator of block b of table k.
std::mt19937_64 blockGenerator(std::uint64_t seed, std::uint64_t k, std::uint64_t b)
{
    // Mixes the seed, then adds k and mixes, then adds b and mixes, so each (table, block) pair
    // gets its own seed. Changing only k or b still changes every later mix.
    return std::mt19937_64(mix(mix(mix(seed) + k) + b));
}

// The next order of m objects from generator.
std::vector<rt::Index> nextOrder(std::mt19937_64 &generator, rt::Index m)
{
    // The order starts as the identity 0..m-1 and is shuffled from the last position down to
    // position 1.
    std::vector<rt::Index> o(static_cast<std::size_t>(m));
    std::iota(o.begin(), o.end(), rt::Index{0});
    // The loop stops after i = 1. When m = 1 it starts at i = 0 and leaves the single object in
    // place.
    for (std::uint64_t i = o.size() - 1; i >= 1; --i) {
        const std::uint64_t n = i + 1;
        // wrap is 2^64 mod n, computed without overflowing 64 bits. Draws below it are rejected so
        // the remaining count is a multiple of n and x % n is uniform. For example, with n = 3,
        // 2^64-1 mod 3 = 0, so wrap = 1 and only x = 0 is redrawn. With n = 2, wrap = 0 and
        // nothing is redrawn.
        const std::uint64_t wrap = (std::numeric_limits<std::uint64_t>::max() % n + 1) % n;
        std::uint64_t x = generator();
        while (x < wrap)
            x = generator();
        // Position i swaps with a uniform choice from 0..i, so it may keep its own value.
        std::swap(o[i], o[x % n]);
    }
    return o;
}

// ||Xtz - Y*R||^2 with R = U*V' from the singular value decomposition of Y'*Xtz.
double rotatedResidual(const rt::Matrix &Xtz, const rt::Matrix &Y)
{
    // R = U*V' is the orthogonal matrix that brings Y closest to Xtz. No determinant sign is
    // corrected, so R may be a reflection.
    const Eigen::JacobiSVD<rt::Matrix> svd(Y.transpose() * Xtz,
                                           Eigen::ComputeFullU | Eigen::ComputeFullV);
    return (Xtz - Y * (svd.matrixU() * svd.matrixV().transpose())).squaredNorm();
}

// The counts of permtest for every table of Xw, each permuted table rotated directly.
std::vector<double> directCounts(const rt::Matrix &Xt, const rt::Matrix &Xw, rt::Index m,
                                 std::uint64_t P, std::uint64_t seed)
{
    // mlfKest returns Xtz and fills KXw (its first out-pointer) and Kdsq (its fifth). Table k of
    // KXw is rows k*m to k*m+m-1, and its observed statistic is Kdsq(k).
    Owned xt(Xt), xw(Xw), n(scalar(static_cast<double>(m))), KXw, Kdsq;
    Owned Xtz(mlfKest(&KXw.a, nullptr, nullptr, nullptr, &Kdsq.a, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, xt.a, xw.a,
                      n.a));
    std::vector<double> counts;
    for (rt::Index k = 0; k < Xw.rows() / m; ++k) {
        const rt::Matrix Xwz = KXw.value().middleRows(k * m, m);
        // Permutations that tie with the observed order, such as those from repeated objects, can
        // round a little above Kdsq. The relative tolerance still counts them as fitting at least
        // as well.
        const double tolerance = 1e-9 * (Xtz.value().squaredNorm() + Xwz.squaredNorm());
        double count = 0;
        std::mt19937_64 generator;
        for (std::uint64_t q = 0; q < P; ++q) {
            // Each block of 1000 permutations uses a fresh generator. For example, q = 1000..1999
            // all come from block 1, and a block is reseeded before its first order is drawn.
            if (q % 1000 == 0)
                generator = blockGenerator(seed, static_cast<std::uint64_t>(k), q / 1000);
            const std::vector<rt::Index> o = nextOrder(generator, m);
            rt::Matrix Y(m, Xwz.cols());
            for (rt::Index r = 0; r < m; ++r)
                Y.row(r) = Xwz.row(o[static_cast<std::size_t>(r)]);
            // The comparison adds 1 for each permutation fitting at least as well as the observed
            // order.
            count += rotatedResidual(Xtz.value(), Y) <= Kdsq.value()(k) + tolerance;
        }
        counts.push_back(count);
    }
    return counts;
}

TEST(PermutationSequence, SplitMixAndTheGeneratorsAreTheStandardOnes)
{
    // SplitMix64's first output from state 0, and the 10000th output of a default-constructed
    // MT19937-64, both published reference values.
    EXPECT_EQ(kestlib::splitMix64(0), 0xE220A8397B1DCDAFu);
    std::mt19937_64 generator;
    generator.discard(9999);
    EXPECT_EQ(generator(), 9981545732273789042u);
}

TEST(PermutationSequence, OrdersFollowTheDescriptionInEveryBlock)
{
    const std::uint64_t seed = 77, k = 3;
    for (const rt::Index m : {2, 5, 40})
        for (const std::uint64_t block : {0u, 1u, 9u}) {
            // Only the first 1000 orders are compared, the length of one block in directCounts.
            kestlib::PermutationStream stream(seed, k, block, m);
            std::mt19937_64 generator = blockGenerator(seed, k, block);
            for (int q = 0; q < 1000; ++q)
                ASSERT_EQ(stream.next(), nextOrder(generator, m))
                    << "m " << m << ", block " << block << ", order " << q;
        }
}

// One input for the direct comparison: a label, the target, the stacked tables, and m, the number
// of objects in each table.
struct DirectCase {
    const char *what;
    rt::Matrix Xt, Xw;
    rt::Index m;
};

std::vector<DirectCase> directCases()
{
    std::mt19937_64 random(5);
    std::vector<DirectCase> cases;
    const rt::Matrix Xt = normal(9, 3, random);
    cases.push_back({"fits from close to unrelated", Xt, mixtures(Xt, 5, random), 9});
    const rt::Matrix wide = normal(4, 6, random);
    cases.push_back({"fewer objects than variables", wide, mixtures(wide, 3, random), 4});
    // Repeated objects make permutations that tie with the observed order and with each other.
    rt::Matrix repeated = normal(6, 3, random);
    // The target's objects 1, 4 and 5 are identical, and in the first table objects 1 and 4 are
    // identical.
    repeated.row(4) = repeated.row(1);
    repeated.row(5) = repeated.row(1);
    rt::Matrix table = repeated + 0.5 * normal(6, 3, random);
    table.row(4) = table.row(1);
    cases.push_back(
        {"repeated objects", repeated, stack({table, repeated, table.colwise().reverse()}), 6});
    return cases;
}

TEST_F(Permtest, CountsAgreeWithDirectRotationOfEveryPermutation)
{
    // With P = 1100, each table uses all of block 0 and 100 orders of block 1, so the handover
    // between blocks is checked.
    const std::uint64_t P = 1100, seed = 2024;
    for (const DirectCase &c : directCases()) {
        const Results got = permtest(c.Xt, c.Xw, static_cast<double>(c.m), P, seed);
        const std::vector<double> want = directCounts(c.Xt, c.Xw, c.m, P, seed);
        ASSERT_EQ(got.count.size(), static_cast<rt::Index>(want.size())) << c.what;
        for (std::size_t k = 0; k < want.size(); ++k) {
            const auto K = static_cast<rt::Index>(k);
            EXPECT_EQ(got.count(K), want[k]) << c.what << ", table " << k;
            // The p-value is (count + 1) / (P + 1). For example, a count of 0 with P = 1100 gives
            // 1/1101.
            EXPECT_EQ(got.p(K), (want[k] + 1) / (P + 1)) << c.what << ", table " << k;
        }
    }
}

// Xt with centred, uncorrelated columns of equal spread: any rotation of it standardises to the
// rotation of its standardised values.
rt::Matrix whitened(rt::Index m, rt::Index a, std::mt19937_64 &random)
{
    rt::Matrix X = normal(m, a, random);
    // Centring first makes X's column space orthogonal to the all-ones vector, so the first a
    // columns of Q are centred and orthonormal. Scaling by 5 gives them equal spread, and adding 2
    // moves every column's mean to 2.
    X.rowwise() -= X.colwise().mean();
    const Eigen::HouseholderQR<rt::Matrix> qr(X);
    return 5 * (qr.householderQ() * rt::Matrix::Identity(m, a)) + rt::Matrix::Constant(m, a, 2);
}

TEST_F(Permtest, CopiesOfTheTargetGetTheSmallestP)
{
    std::mt19937_64 random(9);
    const rt::Index m = 15, a = 4;
    const rt::Matrix Xt = whitened(m, a, random);
    const Eigen::HouseholderQR<rt::Matrix> qr(normal(a, a, random));
    // The Q factor of a random square matrix serves as a random orthogonal a-by-a matrix.
    const rt::Matrix rotation = qr.householderQ();
    rt::Matrix reordered(m, a);
    // Each column of Xt is moved or negated, which is an orthogonal map of the variables, so it
    // fits exactly.
    reordered << -Xt.col(2), Xt.col(0), Xt.col(3), Xt.col(1);
    const rt::Matrix noisy = Xt + 0.2 * normal(m, a, random);
    const std::vector<std::pair<const char *, rt::Matrix>> tables{
        {"identical", Xt},
        {"rotated", Xt * rotation},
        {"rescaled and shifted", 3 * Xt + rt::Matrix::Constant(m, a, 100)},
        {"columns reordered, one negated", reordered},
        {"noisy copy", noisy}};
    std::vector<rt::Matrix> stacked;
    for (const auto &[what, table] : tables)
        stacked.push_back(table);

    const double P = 999;
    const Results got = permtest(Xt, stack(stacked), m, P, 11);
    // The k + 1 bound leaves out the last table, the noisy copy, which is checked separately
    // below.
    for (std::size_t k = 0; k + 1 < tables.size(); ++k) {
        EXPECT_EQ(got.count(static_cast<rt::Index>(k)), 0) << tables[k].first;
        // A count of 0 from P = 999 gives the smallest possible p, 1/1000.
        EXPECT_EQ(got.p(static_cast<rt::Index>(k)), 1 / (P + 1)) << tables[k].first;
        EXPECT_LT(got.dsq(static_cast<rt::Index>(k)), 1e-20) << tables[k].first;
    }
    // A noisy copy still fits better than its reorderings, though by less.
    EXPECT_GT(got.dsq(4), 1);
    EXPECT_LT(got.p(4), 0.05);
}

TEST_F(Permtest, IndependentTablesAreNotSignificantMoreOftenThanChance)
{
    std::mt19937_64 random(13);
    const rt::Index m = 8, a = 3, K = 300;
    // All 300 tables are independent of the target. With P = 99, p is a multiple of 0.01.
    const Results got = permtest(normal(m, a, random), normal(K * m, a, random), m, 99, 5);
    // Under independence p is uniform on 0.01, 0.02, ..., 1: mean 0.505 with a standard error of
    // 0.017 over 300 tables, and 5 % at most 0.05 with a standard error of 1.3 %.
    EXPECT_NEAR(got.p.mean(), 0.505, 0.07);
    const double small = (got.p.array() <= 0.05).cast<double>().mean();
    EXPECT_GT(small, 0.01);
    EXPECT_LT(small, 0.10);
}

TEST_F(Permtest, SameSeedSameResultsOtherSeedOtherCounts)
{
    std::mt19937_64 random(17);
    const rt::Matrix Xt = normal(8, 3, random);
    const rt::Matrix Xw = mixtures(Xt, 6, random);
    const Results first = permtest(Xt, Xw, 8, 500, 42), again = permtest(Xt, Xw, 8, 500, 42);
    EXPECT_TRUE(sameBits(first.count, again.count));
    EXPECT_TRUE(sameBits(first.p, again.p));
    // Seed 43 only needs to change at least one of the six counts.
    EXPECT_FALSE(sameBits(first.count, permtest(Xt, Xw, 8, 500, 43).count));
}

TEST_F(Permtest, ThreadsShareTheWorkWithoutChangingResults)
{
    std::mt19937_64 random(19);
    const rt::Matrix Xt = normal(7, 3, random);
    const rt::Matrix Xw = mixtures(Xt, 3, random);
    // Three blocks per table, the last of one permutation, so threads interleave blocks of one
    // table and more threads than blocks stay idle.
    const kestlib::PermutationTest serial = kestlib::permtest(Xt, Xw, 7, 2001, 8, 1);
    for (const unsigned threads : {2u, 16u}) {
        const kestlib::PermutationTest parallel = kestlib::permtest(Xt, Xw, 7, 2001, 8, threads);
        EXPECT_TRUE(sameBits(parallel.dsq, serial.dsq)) << threads << " threads";
        EXPECT_TRUE(sameBits(parallel.count, serial.count)) << threads << " threads";
        EXPECT_TRUE(sameBits(parallel.p, serial.p)) << threads << " threads";
    }
}

// What a progress handler sees: every answer it gave, on which thread.
struct ProgressLog {
    std::vector<std::pair<double, double>> calls; // done, total
    bool helperThreadAsked = false;
    // Recorded when the log is built, so the log must be created on the thread that calls
    // permtest.
    std::thread::id caller = std::this_thread::get_id();
    double stopAt = -1; // answer "stop" once done reaches it; never when negative
};

// A nonzero answer asks permtest to stop. That happens only once stopAt is set and done has
// reached it.
int logProgress(void *context, double done, double total)
{
    auto &log = *static_cast<ProgressLog *>(context);
    log.helperThreadAsked |= std::this_thread::get_id() != log.caller;
    log.calls.emplace_back(done, total);
    return log.stopAt >= 0 && done >= log.stopAt;
}

class PermtestProgress : public Permtest
{
  protected:
    // The handler holds a pointer to a log local to the test, so it is removed before the base
    // TearDown runs.
    void TearDown() override
    {
        kestlibSetProgressHandler(nullptr, nullptr);
        Permtest::TearDown();
    }
};

TEST_F(PermtestProgress, TheHandlerFollowsTheWorkOnTheCallersThreadAndChangesNoResult)
{
    std::mt19937_64 random(37);
    const rt::Matrix Xt = normal(6, 2, random);
    const rt::Matrix Xw = mixtures(Xt, 3, random);
    const Results unwatched = permtest(Xt, Xw, 6, 4500, 21);

    ProgressLog log;
    kestlibSetProgressHandler(logProgress, &log);
    const Results watched = permtest(Xt, Xw, 6, 4500, 21);
    EXPECT_TRUE(sameBits(watched.count, unwatched.count));
    EXPECT_TRUE(sameBits(watched.p, unwatched.p));

    EXPECT_FALSE(log.helperThreadAsked);
    ASSERT_FALSE(log.calls.empty());
    for (const auto &[done, total] : log.calls)
        EXPECT_EQ(total, 3 * 4500);
    for (std::size_t i = 1; i < log.calls.size(); ++i)
        EXPECT_GT(log.calls[i].first, log.calls[i - 1].first);
    EXPECT_LE(log.calls.back().first, 3 * 4500);
}

TEST_F(PermtestProgress, AStopAnswerFailsTheCallAndStoresNothing)
{
    std::mt19937_64 random(41);
    const rt::Matrix Xt = normal(6, 2, random), Xw = mixtures(Xt, 4, random);
    ProgressLog log;
    // stopAt = 1 makes the first report of at least one permutation answer stop.
    log.stopAt = 1;
    kestlibSetProgressHandler(logProgress, &log);
    EXPECT_EQ(errorOf([&] { permtest(Xt, Xw, 6, 100000, 3); }), "Stopped by the caller.");
    // Stopped at the first answer: far from all the work.
    EXPECT_LT(log.calls.back().first, 4 * 100000 / 2);

    // A lambda without captures can convert to the plain function pointer the handler setter
    // takes, so the message goes through a static variable.
    static std::string reported;
    mlfSetErrorHandler([](const char *message) { reported = message; });
    Owned xt(Xt), xw(Xw), n(scalar(6)), P(scalar(5000)), seed(scalar(3)), count, p;
    // A stopped C form call returns NULL, leaves both out-pointers NULL, and reports its message
    // to the error handler.
    EXPECT_EQ(mlfPermtest(&count.a, &p.a, xt.a, xw.a, n.a, P.a, seed.a), nullptr);
    EXPECT_EQ(count.a, nullptr);
    EXPECT_EQ(p.a, nullptr);
    EXPECT_EQ(reported, "Stopped by the caller.");

    // Once removed, the handler stops nothing.
    kestlibSetProgressHandler(nullptr, nullptr);
    Owned dsq(mlfPermtest(&count.a, &p.a, xt.a, xw.a, n.a, P.a, seed.a));
    EXPECT_NE(dsq.a, nullptr);
}

TEST_F(Permtest, NoPermutationsNoTablesAndTablesWithoutAFiniteFit)
{
    std::mt19937_64 random(23);
    const rt::Matrix Xt = normal(5, 2, random);
    // With P = 0 no permutation is drawn, so each count is 0 and p is (0 + 1)/(0 + 1) = 1.
    const Results none = permtest(Xt, mixtures(Xt, 2, random), 5, 0, 0);
    EXPECT_TRUE(sameBits(none.count, rt::Matrix::Zero(2, 1)));
    EXPECT_TRUE(sameBits(none.p, rt::Matrix::Ones(2, 1)));

    // Three rows of a five-object table make 3/5 = 0 whole tables, so every output is empty.
    const Results empty = permtest(Xt, rt::Matrix(3, 2), 5, 10, 0);
    for (const rt::Matrix *m : {&empty.dsq, &empty.count, &empty.p})
        EXPECT_EQ(m->size(), 0);

    rt::Matrix Xw = mixtures(Xt, 3, random);
    // Row 6 lies in table 1 (rows 5 to 9) and row 12 in table 2 (rows 10 to 14). Table 0 stays
    // finite.
    Xw(6, 1) = NAN;
    Xw(12, 0) = INFINITY;
    const Results broken = permtest(Xt, Xw, 5, 50, 0);
    EXPECT_TRUE(std::isfinite(broken.count(0)) && std::isfinite(broken.p(0)));
    for (const rt::Index k : {1, 2}) {
        EXPECT_FALSE(std::isfinite(broken.dsq(k))) << "table " << k;
        EXPECT_TRUE(std::isnan(broken.count(k))) << "table " << k;
        EXPECT_TRUE(std::isnan(broken.p(k))) << "table " << k;
    }
}

TEST_F(Permtest, RefusesWhatKestRefusesAndBadCountsOrSeeds)
{
    std::mt19937_64 random(29);
    const rt::Matrix Xt = normal(4, 2, random), Xw = normal(8, 2, random);
    const std::string badP = "P must be a whole number from 0 to 1000000.";
    const std::string badSeed = "seed must be a whole number from 0 up to, not including, 2^64.";
    // 2^64 is exactly representable as a double, so it serves as the first seed to reject.
    const double nan = NAN, inf = INFINITY, twoTo64 = 18446744073709551616.0;
    struct Case {
        rt::Matrix Xt, Xw, nrows, P, seed;
        std::string message;
    };
    const Case cases[] = {
        {Xt, Xw, scalar(1), scalar(10), scalar(0), "nrows must be a whole number of at least 2."},
        {Xt.col(0), Xw.col(0), scalar(4), scalar(10), scalar(0),
         "The tables must have at least two variables."},
        {Xt, Xw, scalar(3), scalar(10), scalar(0), "Xt must have nrows rows."},
        {Xt, normal(8, 3, random), scalar(4), scalar(10), scalar(0),
         "Xw must have as many columns as Xt."},
        {Xt, Xw, scalar(4), scalar(-1), scalar(0), badP},
        {Xt, Xw, scalar(4), scalar(2.5), scalar(0), badP},
        {Xt, Xw, scalar(4), scalar(1000001), scalar(0), badP},
        {Xt, Xw, scalar(4), scalar(nan), scalar(0), badP},
        {Xt, Xw, scalar(4), scalar(inf), scalar(0), badP},
        {Xt, Xw, scalar(4), rows({{10, 20}}), scalar(0), badP},
        {Xt, Xw, scalar(4), rt::Matrix(), scalar(0), badP},
        {Xt, Xw, scalar(4), scalar(10), scalar(-1), badSeed},
        {Xt, Xw, scalar(4), scalar(10), scalar(0.5), badSeed},
        {Xt, Xw, scalar(4), scalar(10), scalar(nan), badSeed},
        {Xt, Xw, scalar(4), scalar(10), scalar(inf), badSeed},
        {Xt, Xw, scalar(4), scalar(10), scalar(twoTo64), badSeed},
        {Xt, Xw, scalar(4), scalar(10), column({1, 2}), badSeed},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf([&] {
                      call(mlxPermtest, 3, {c.Xt, c.Xw, c.nrows, c.P, c.seed});
                  }),
                  c.message);

    // The largest seed below 2^64 is taken as it is.
    const Results largest = permtest(Xt, Xw, 4, 10, std::nextafter(twoTo64, 0));
    EXPECT_EQ(largest.p.size(), 2);
}

TEST_F(Permtest, ArgumentVectorAndCForms)
{
    std::mt19937_64 random(31);
    const rt::Matrix Xt = normal(5, 2, random), Xw = normal(10, 2, random);
    const std::vector<rt::Matrix> inputs{Xt, Xw, scalar(5), scalar(30), scalar(4)};
    const Results c = permtest(Xt, Xw, 5, 30, 4);
    const auto all = call(mlxPermtest, 3, inputs);
    EXPECT_TRUE(sameBits(all[0], c.dsq));
    EXPECT_TRUE(sameBits(all[1], c.count));
    EXPECT_TRUE(sameBits(all[2], c.p));
    // With zero outputs requested, the argument-vector form still returns dsq as its first output.
    EXPECT_TRUE(sameBits(call(mlxPermtest, 0, inputs)[0], c.dsq));

    const std::string prefix =
        "Run-time Error: File: permtest Line: 1 Column: 1 The function \"permtest\" was called "
        "with more than the declared number of ";
    std::vector<rt::Matrix> six = inputs;
    six.push_back(scalar(0));
    // Outputs are checked before inputs.
    EXPECT_EQ(errorOf([&] { call(mlxPermtest, 4, six); }), prefix + "outputs (3).");
    EXPECT_EQ(errorOf([&] { call(mlxPermtest, 3, six); }), prefix + "inputs (5).");
    EXPECT_EQ(errorOf([&] {
                  call(mlxPermtest, 3, {Xt, Xw, scalar(5), scalar(30)});
              }),
              "Run-time Error: Reference to an undefined variable \"seed\".");

    // A failing C form call fills no out-pointer and returns NULL to a handler.
    static std::string reported;
    mlfSetErrorHandler([](const char *message) { reported = message; });
    Owned xt(Xt), xw(Xw), n(scalar(5)), P(scalar(30)), count, p;
    EXPECT_EQ(mlfPermtest(&count.a, &p.a, xt.a, xw.a, n.a, P.a, nullptr), nullptr);
    EXPECT_EQ(count.a, nullptr);
    EXPECT_EQ(p.a, nullptr);
    EXPECT_EQ(reported, "Run-time Error: Reference to an undefined variable \"seed\".");
    // Passing nullptr for both out-pointers asks only for dsq. Using P's value 30 as the seed is
    // fine because dsq does not depend on the seed, so it matches the seed-4 result.
    Owned dsq(mlfPermtest(nullptr, nullptr, xt.a, xw.a, n.a, P.a, P.a));
    EXPECT_TRUE(sameBits(dsq.value(), c.dsq));
}

} // namespace
