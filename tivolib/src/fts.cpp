#include "fts.h"

#include "combntns.h"
#include "scoreOrder.h"
#include "splitScores.h"

#include "rt/Budget.h"
#include "rt/Error.h"
#include "rt/Frame.h"
#include "rt/HugePages.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace tivolib
{

const rt::Signature ftsSignature{"fts", 1, 2, 5, {"B", "h"}, {"no", "CIN", "L", "cinB", "C"}};

namespace
{

// The variable numbers 1 to q as a row.
rt::Matrix variablesUpTo(rt::Index q)
{
    rt::Matrix variables(1, q);
    std::iota(variables.data(), variables.data() + q, 1.0);
    return variables;
}

// Bytes held per split while fts runs: its row of C, its CIN and L, and the split in
// generation order and in the sort's second buffer.
constexpr std::size_t bytesPerSplit(rt::Index q)
{
    return (static_cast<std::size_t>(q) + 1 + 2) * sizeof(double) + 2 * sizeof(Split);
}

// Raises the out-of-memory error before any work when the splits of q variables do not fit the
// result budget. This also bounds the time, which grows with the number of splits.
void requireRoomForSplits(rt::Index q)
{
    // From 64 variables on a split's variables no longer fit one 64-bit set; no budget holds
    // 2^62 splits anyway.
    const double no = q >= 64 ? std::numeric_limits<double>::infinity()
                              : std::max(0.0, std::ldexp(1.0, static_cast<int>(q) - 1) - 1);
    rt::requireResultSize(no, bytesPerSplit(q));
}

// offset: 0, h(1), h(1) + h(2), ..., H.
std::vector<double> offsetsOf(const rt::Matrix &h)
{
    std::vector<double> offset{0};
    for (double categories : h.reshaped()) {
        if (!(categories >= 0 && categories == std::floor(categories)))
            rt::raise("Numbers of categories must be whole numbers, 0 or more.");
        offset.push_back(offset.back() + categories);
    }
    return offset;
}

// The cross table of variables a and b (counted from 0).
rt::Matrix blockOf(const rt::Matrix &B, const std::vector<double> &offset, rt::Index a, rt::Index b)
{
    const auto at = [&](rt::Index v) { return offset[static_cast<std::size_t>(v)]; };
    if (at(a + 1) > static_cast<double>(B.rows()) || at(b + 1) > static_cast<double>(B.cols()))
        rt::raiseIndexOutOfRange();
    const auto row = static_cast<rt::Index>(at(a)), col = static_cast<rt::Index>(at(b));
    return B.block(row, col, static_cast<rt::Index>(at(a + 1)) - row,
                   static_cast<rt::Index>(at(b + 1)) - col);
}

struct PairInertias {
    rt::Matrix IN;   // q x q; IN(a, b) the inertia of variables a and b, IN(a, a) = h(a) - 1
    double tempusin; // sum over the pairs a < b
    rt::Index m;     // number of pairs
};

PairInertias pairInertias(const rt::Matrix &B, const rt::Matrix &h, const rt::Matrix &pairs)
{
    const std::vector<double> offset = offsetsOf(h);
    const rt::Index q = h.size();
    PairInertias result{rt::Matrix::Zero(q, q), 0, 0};
    result.IN.diagonal() = h.reshaped().array() - 1;
    for (rt::Index pair = 0; pair < pairs.rows(); ++pair) {
        const auto a = static_cast<rt::Index>(pairs(pair, 0)) - 1;
        const auto b = static_cast<rt::Index>(pairs(pair, 1)) - 1;
        const double in = inertia(blockOf(B, offset, a, b));
        result.IN(a, b) = result.IN(b, a) = in;
        result.tempusin += in;
        ++result.m;
    }
    return result;
}

// Row s of C for each split s: the variables outside its group ascending, 0, the group's
// variables ascending.
rt::Matrix describeSplits(const std::vector<Split> &splits, rt::Index q)
{
    const std::uint64_t everyVariable = (std::uint64_t{1} << q) - 1;
    rt::Matrix C = rt::largeMatrix(static_cast<rt::Index>(splits.size()), q + 1);
    for (rt::Index s = 0; s < C.rows(); ++s) {
        const std::uint64_t group = splits[static_cast<std::size_t>(s)].group;
        rt::Index col = 0;
        const auto write = [&](std::uint64_t set) {
            for (; set != 0; set &= set - 1)
                C(s, col++) = std::countr_zero(set) + 1;
        };
        write(everyVariable & ~group);
        C(s, col++) = 0;
        write(group);
    }
    return C;
}

} // namespace

double inertia(const rt::Matrix &S)
{
    // Totals summed in index order: a single row's (or column's) total is then exactly the
    // grand total, and a variable with one category comes out with inertia exactly 0.
    rt::Vector r = rt::Vector::Zero(S.rows());
    rt::RowVector c = rt::RowVector::Zero(S.cols());
    for (rt::Index j = 0; j < S.cols(); ++j)
        for (rt::Index i = 0; i < S.rows(); ++i) {
            r[i] += S(i, j);
            c[j] += S(i, j);
        }
    double total = 0;
    for (double ri : r)
        total += ri;

    // Sum of (p - rho gamma)^2 / (rho gamma): p a cell's share of the total, rho and gamma the
    // shares of its row and column.
    double sum = 0;
    for (rt::Index j = 0; j < S.cols(); ++j)
        for (rt::Index i = 0; i < S.rows(); ++i) {
            const double expected = (r[i] / total) * (c[j] / total);
            const double deviation = S(i, j) / total - expected;
            sum += deviation * deviation / expected;
        }
    return sum;
}

Splits fts(const rt::Matrix &B, const rt::Matrix &h)
{
    if (h.size() != 0 && h.rows() != 1)
        rt::raiseDimensionMismatch();
    const rt::Index q = h.size();
    requireRoomForSplits(q);
    const rt::Matrix pairs = combntns(variablesUpTo(q), rt::Matrix::Constant(1, 1, 2));
    const PairInertias pairwise = pairInertias(B, h, pairs);
    const double cinB = pairwise.tempusin / static_cast<double>(pairwise.m);

    std::vector<Split> splits = scoreSplits(pairwise.IN);
    sortByScore(splits);
    const auto no = static_cast<rt::Index>(splits.size());
    Splits result{static_cast<double>(no), rt::largeMatrix(1, no), rt::largeMatrix(1, no), cinB,
                  describeSplits(splits, q)};
    for (rt::Index s = 0; s < no; ++s) {
        result.CIN(0, s) = splits[static_cast<std::size_t>(s)].score;
        result.L(0, s) = result.CIN(0, s) / cinB * 100;
    }
    return result;
}

rt::Outputs Mfts(int, const rt::Args &args)
{
    // h is what the computation looks at first.
    const rt::Matrix &h = args[1];
    const rt::Matrix &B = args[0];
    Splits s = fts(B, h);
    return rt::outputsOf(rt::Matrix::Constant(1, 1, s.no), std::move(s.CIN), std::move(s.L),
                         rt::Matrix::Constant(1, 1, s.cinB), std::move(s.C));
}

} // namespace tivolib
