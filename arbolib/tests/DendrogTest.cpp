/*
 * Checks the dendrogram leaf layout in several ways. Small hierarchies with known answers, full or
 * collapsed to p leaves, fix the expected rows. Random hierarchies up to 1000 leaves are compared
 * with scannedLayout, a direct re-implementation of the drawing scan applied to transz's leaf
 * numbering. The local routines transz and traceback are called through their argument-vector
 * entries. Bad Z, bad p and wrong argument or output counts must fail with the exact messages
 * shown. The steps and row helpers build inputs and expected rows, and dendrog wraps the C entry
 * mlfDendrog, whose argument list ends with nullptr.
 */
#include "Arrays.h"

#include "../src/dendrog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace arbotest
{
namespace
{

class Dendrog : public Library
{
};

// Builds a two-column Z from (a, b) pairs, one row per step, keeping the node numbers exactly as
// given.
rt::Matrix steps(std::initializer_list<std::pair<double, double>> links)
{
    rt::Matrix Z(static_cast<rt::Index>(links.size()), 2);
    rt::Index s = 0;
    for (const auto &[a, b] : links) {
        Z(s, 0) = a;
        Z(s, 1) = b;
        ++s;
    }
    return Z;
}

rt::Matrix row(std::initializer_list<double> values)
{
    rt::Matrix v(1, static_cast<rt::Index>(values.size()));
    std::copy(values.begin(), values.end(), v.data());
    return v;
}

// The Owned wrappers free both input arrays and the answer; valueOf reads the answer before it is
// freed.
rt::Matrix dendrog(const rt::Matrix &Z, const rt::Matrix &p)
{
    Owned z(toArray(Z)), leaves(toArray(p));
    Owned v(mlfDendrog(z.a, leaves.a, nullptr));
    return rt::valueOf(v.a);
}

rt::Matrix dendrog(const rt::Matrix &Z, double p)
{
    return dendrog(Z, rt::Matrix::Constant(1, 1, p));
}

// p of 0, of 4 (the number of leaves) or of 7.5 all keep all four leaves. p of 2 keeps the two
// nodes of the last step, and p of 1 keeps a single leaf.
TEST_F(Dendrog, LaysOutTheLeavesOfKnownHierarchies)
{
    const struct {
        rt::Matrix Z;
        double p;
        rt::Matrix v;
    } cases[] = {
        {steps({{1, 2}}), 0, row({1, 2})},
        {steps({{1, 2}, {3, 4}, {5, 6}}), 0, row({1, 2, 3, 4})},
        {steps({{3, 4}, {1, 2}, {5, 6}}), 0, row({3, 4, 1, 2})},
        {steps({{3, 4}, {1, 2}, {5, 6}}), 4, row({3, 4, 1, 2})},
        {steps({{3, 4}, {1, 2}, {5, 6}}), 7.5, row({3, 4, 1, 2})},
        {steps({{3, 4}, {1, 2}, {5, 6}}), 2, row({1, 2})},
        {steps({{3, 4}, {1, 2}, {5, 6}}), 1, row({1})},
        // Row 1 joins node 5 = {2, 3}, then row 4 joins: the leaves appear as 2, 3, 1, 4.
        {steps({{2, 3}, {1, 5}, {4, 6}}), 0, row({2, 3, 1, 4})},
        // ((1 (2 3)) ((4 5) 6)): the last two steps leave {1, 2, 3}, {4, 5} and {6}, named 1, 4
        // and 6 and renumbered 1, 2 and 3; the lower step, {4, 5} with {6}, is drawn first.
        {steps({{2, 3}, {4, 5}, {1, 7}, {8, 6}, {9, 10}}), 3, row({2, 3, 1})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "Z = " << c.Z << ", p = " << c.p);
        EXPECT_EQ(dendrog(c.Z, c.p), c.v);
    }
}

// A random hierarchy of m leaves: each step merges two of the nodes left, in either order.
rt::Matrix randomHierarchy(rt::Index m, std::mt19937 &rng)
{
    // The node numbers not yet merged, starting with leaves 1 to m.
    std::vector<double> left(static_cast<std::size_t>(m));
    std::iota(left.begin(), left.end(), 1.0);
    rt::Matrix Z(m - 1, 2);
    // Each step removes two random entries, so either node may come first, then appends the new
    // node m + s + 1. With m = 3, step 0 merges two of {1, 2, 3} into 4, and step 1 merges the
    // remaining two.
    for (rt::Index s = 0; s + 1 < m; ++s) {
        for (rt::Index col = 0; col < 2; ++col) {
            std::uniform_int_distribution<std::size_t> pick(0, left.size() - 1);
            const std::size_t k = pick(rng);
            Z(s, col) = left[k];
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
        }
        left.push_back(static_cast<double>(m + s + 1));
    }
    return Z;
}

// Steps 5 to 7 of the layout as written, on Z in leaf numbering: each link after the first is
// the lowest unused one touching a drawn node, scanning from the lowest not known to be used.
rt::Matrix scannedLayout(const rt::Matrix &Z)
{
    // Z is in leaf numbering, so its entries are leaves 1 to n. nsw marks leaves already drawn
    // (slot 0 unused), and rsw marks links already used. The first link is drawn at once.
    const rt::Index n = Z.rows() + 1;
    std::vector<bool> nsw(static_cast<std::size_t>(n) + 1, false), rsw(Z.rows(), false);
    std::vector<rt::Index> W{0};
    nsw[static_cast<std::size_t>(Z(0, 0))] = nsw[static_cast<std::size_t>(Z(0, 1))] = true;
    rsw[0] = true;
    // s is the lowest link not known to be used. Each scan starts there and skips links that are
    // used or touch no drawn leaf. s advances only over used links met at its own position, so the
    // used prefix is never rescanned.
    for (rt::Index k = 1, s = 1; k < Z.rows(); ++k) {
        rt::Index i = s;
        while (rsw[i] || !(nsw[static_cast<std::size_t>(Z(i, 0))] ||
                           nsw[static_cast<std::size_t>(Z(i, 1))])) {
            if (rsw[i] && i == s)
                ++s;
            ++i;
        }
        W.push_back(i);
        nsw[static_cast<std::size_t>(Z(i, 0))] = nsw[static_cast<std::size_t>(Z(i, 1))] = true;
        rsw[i] = true;
        // When the chosen link is s itself, s moves past it.
        if (s == i)
            ++s;
    }
    // Walks the links in drawn order, giving each leaf not yet placed the next position from 1.
    // With the links [5 6], [2 5], [2 4], [1 2], [1 3], leaves 5, 6, 2, 4, 1, 3 get positions 1 to
    // 6.
    std::vector<double> X(static_cast<std::size_t>(n), 0); // each leaf's position
    double g = 1;
    for (rt::Index i : W)
        for (rt::Index col = 0; col < 2; ++col)
            if (X[static_cast<std::size_t>(Z(i, col)) - 1] == 0)
                X[static_cast<std::size_t>(Z(i, col)) - 1] = g++;
    // Inverts the positions, so v lists the leaves in drawn order: 5 6 2 4 1 3 in that example.
    rt::Matrix v(1, n);
    for (rt::Index leaf = 0; leaf < n; ++leaf)
        v(0, static_cast<rt::Index>(X[static_cast<std::size_t>(leaf)]) - 1) =
            static_cast<double>(leaf + 1);
    return v;
}

// transz gives Z in leaf numbering, which scannedLayout needs. The sizes run from the smallest
// hierarchy up to 1000 leaves.
TEST_F(Dendrog, LargeHierarchiesAreLaidOutAsTheStepsScanThem)
{
    std::mt19937 rng(31);
    for (const rt::Index m : {2, 3, 10, 57, 300, 1000}) {
        const rt::Matrix Z = randomHierarchy(m, rng);
        EXPECT_EQ(dendrog(Z, 0), scannedLayout(arbolib::transz(Z))) << m << " leaves";
    }
}

TEST_F(Dendrog, TwoLeavesAfterACollapseAreTheRootsSubtrees)
{
    // The root's subtrees, whichever order the steps come in: the one holding row 1 first.
    const rt::Matrix Z = steps({{5, 6}, {2, 4}, {7, 8}, {3, 1}, {10, 9}});
    EXPECT_EQ(dendrog(Z, 2), row({1, 2}));
    // Uncollapsed, each link after the first is the lowest one touching a drawn node:
    // [5 6], [2 5], [2 4], [1 2], [1 3].
    EXPECT_EQ(dendrog(Z, 0), row({5, 6, 2, 4, 1, 3}));
}

// transz names node 5 = {3, 4} as 3 and node 6 = {1, 2} as 1, passing the third column through
// unchanged. plhs[0] is destroyed before the slot is reused for traceback.
TEST_F(Dendrog, ConvertsToLeafNumberingAndCarriesFurtherColumns)
{
    rt::Matrix Z(3, 3);
    Z << 3, 4, 0.5, 1, 2, 0.7, 5, 6, 0.9;
    Owned z(toArray(Z)), b(scalar(7));
    mxArray *prhs[] = {z.a, b.a};
    mxArray *plhs[1] = {};
    rt::callVector(arbolib::transzSignature, arbolib::Mdendrog_transz, 1, plhs, 1, prhs);
    EXPECT_EQ(rt::valueOf(plhs[0]),
              (rt::Matrix(3, 3) << 3, 4, 0.5, 1, 2, 0.7, 1, 3, 0.9).finished());
    mxDestroyArray(plhs[0]);
    rt::callVector(arbolib::tracebackSignature, arbolib::Mdendrog_traceback, 1, plhs, 2, prhs);
    EXPECT_EQ(rt::valueOf(plhs[0]), rt::Matrix::Constant(1, 1, 1)) << "node 7 holds rows 1 to 4";
    mxDestroyArray(plhs[0]);
}

// p must be one whole number from 0: -1, 1.5, NaN and a two-element p are refused. Node 9 exceeds
// the five nodes of three leaves, while 0, 2.5, a one-column Z and a repeated merge of 3 and 4
// fail as index errors. Step 1 naming node 5, the node that step itself forms, is reported as a
// node inside itself.
TEST_F(Dendrog, BadInputsFailWithAMessage)
{
    const std::string p = "dendrog: p must be a single number: 0 to keep every leaf, or the "
                          "whole number of leaves to keep.";
    const std::string index = "Run-time Error: Index exceeds matrix dimensions.";
    const rt::Matrix Z = steps({{1, 2}, {3, 4}, {5, 6}});
    const struct {
        rt::Matrix Z;
        rt::Matrix p;
        std::string message;
    } cases[] = {
        {Z, rt::Matrix::Constant(1, 1, -1), p},
        {Z, rt::Matrix::Constant(1, 1, 1.5), p},
        {Z, rt::Matrix::Constant(1, 1, NAN), p},
        {Z, row({0, 0}), p},
        {steps({{1, 2}, {3, 9}}), rt::Matrix::Zero(1, 1), index},
        {steps({{1, 2}, {0, 3}}), rt::Matrix::Zero(1, 1), index},
        {steps({{1, 2}, {2.5, 3}}), rt::Matrix::Zero(1, 1), index},
        {rt::Matrix::Ones(2, 1), rt::Matrix::Zero(1, 1), index},
        {steps({{1, 2}, {3, 4}, {3, 4}}), rt::Matrix::Zero(1, 1), index},
        {steps({{5, 2}, {1, 4}, {3, 6}}), rt::Matrix::Zero(1, 1),
         "dendrog: Z is not a sequence of merges: a node lies inside itself."},
        {steps({{6, 1}, {5, 2}, {3, 4}}), rt::Matrix::Zero(1, 1),
         "dendrog: Z is not a sequence of merges: a node lies inside itself."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "Z = " << c.Z << ", p = " << c.p);
        EXPECT_EQ(errorOf([&] { dendrog(c.Z, c.p); }), c.message);
    }
}

// mlfDendrog takes exactly Z and p before its nullptr end, and one argument too few or too many is
// reported as p undefined. With no inputs at all the missing variable is Z. Two inputs still
// answer when nargout is 0.
TEST_F(Dendrog, NeedsExactlyOneFurtherInput)
{
    const std::string undefined = "Run-time Error: Reference to an undefined variable \"p\".";
    Owned z(toArray(steps({{1, 2}}))), p(scalar(0));
    EXPECT_EQ(errorOf([&] { Owned v(mlfDendrog(z.a, nullptr)); }), undefined);
    EXPECT_EQ(errorOf([&] { Owned v(mlfDendrog(z.a, p.a, p.a, nullptr)); }), undefined);

    mxArray *prhs[] = {z.a, p.a, p.a};
    mxArray *plhs[2] = {};
    EXPECT_EQ(errorOf([&] { mlxDendrog(1, plhs, 1, prhs); }), undefined);
    EXPECT_EQ(errorOf([&] { mlxDendrog(1, plhs, 3, prhs); }), undefined);
    EXPECT_EQ(errorOf([&] { mlxDendrog(0, plhs, 0, prhs); }),
              "Run-time Error: Reference to an undefined variable \"Z\".");
    mlxDendrog(0, plhs, 2, prhs);
    EXPECT_EQ(rt::valueOf(plhs[0]), row({1, 2}));
    mxDestroyArray(plhs[0]);
}

// The message names the file and the declared line: dendrog at 1, transz and traceback at 106 and
// 121. Asking two outputs, or one input beyond those declared, is refused, and the final loop
// checks that no refusal left an output behind.
TEST_F(Dendrog, ArgumentVectorFormsCheckArity)
{
    const auto head = [](const std::string &name, int line) {
        return "Run-time Error: File: " + name + " Line: " + std::to_string(line) +
               " Column: 1 The function \"" + name +
               "\" was called with more than the declared number of ";
    };
    Owned a(scalar(1));
    mxArray *prhs[] = {a.a, a.a, a.a};
    mxArray *plhs[3] = {};
    EXPECT_EQ(errorOf([&] { mlxDendrog(2, plhs, 3, prhs); }), head("dendrog", 1) + "outputs (1).");
    const struct {
        const rt::Signature &signature;
        rt::Routine routine;
        int line, inputs;
    } locals[] = {{arbolib::transzSignature, arbolib::Mdendrog_transz, 106, 1},
                  {arbolib::tracebackSignature, arbolib::Mdendrog_traceback, 121, 2}};
    for (const auto &l : locals) {
        const std::string name = l.signature.name;
        EXPECT_EQ(errorOf([&] { rt::callVector(l.signature, l.routine, 2, plhs, 3, prhs); }),
                  head(name, l.line) + "outputs (1).");
        EXPECT_EQ(
            errorOf([&] { rt::callVector(l.signature, l.routine, 1, plhs, l.inputs + 1, prhs); }),
            head(name, l.line) + "inputs (" + std::to_string(l.inputs) + ").");
    }
    for (mxArray *p : plhs)
        EXPECT_EQ(p, nullptr);
}

} // namespace
} // namespace arbotest
