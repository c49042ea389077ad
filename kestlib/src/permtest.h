// The permtest module: how well each table fits the target compared with the fits of the same
// table with its objects put in random orders, each order rotated afresh.
#pragma once

#include "Progress.h"

#include "rt/Frame.h"

#include <cstdint>

namespace kestlib
{

extern const rt::Signature permtestSignature;

// Inputs Xt, Xw, nrows, P, seed; outputs dsq, count, p, all computed whatever nargout.
rt::Outputs Mpermtest(int nargout, const rt::Args &args);

// One column per result, one row per further table.
struct PermutationTest {
    rt::Matrix dsq;   // the observed residual sum of squares, kest's Kdsq
    rt::Matrix count; // permutations that fit at least as well
    rt::Matrix p;     // (count + 1) / (permutations + 1)
};

// The test with checked inputs; `threads` share the permutations and do not change the results.
// `progress` is asked on the calling thread, in permutations of one table, after each block it
// finished; when it answers false the test stops with an error.
PermutationTest permtest(const rt::Matrix &Xt, const rt::Matrix &Xw, rt::Index nrows,
                         std::uint64_t permutations, std::uint64_t seed, unsigned threads,
                         const Progress &progress = {});

} // namespace kestlib
