/*
 * Tests mlfRemainder and mlxRemainder, which return as a row, ascending, the whole numbers from 1
 * to novars that do not appear in r. Each test runs between tivolibInitialize and
 * tivolibTerminate. The tests cover correct results, the run-time error raised when no number
 * remains, and out-of-memory errors for counts too large to allocate.
 */
#include "Arrays.h"

#include "tivolib.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using namespace tivotest;

class Remainder : public testing::Test
{
  protected:
    void SetUp() override { tivolibInitialize(); }
    void TearDown() override { tivolibTerminate(); }
};

// This must match the library's error text exactly, because errorOf results are compared as
// strings.
const char *const kNothingRemains =
    "Run-time Error: The output \"c\" of the function \"remainder\" was not assigned during the "
    "call.";

TEST_F(Remainder, GivesTheMissingNumbersAscendingAsARow)
{
    struct Case {
        rt::Matrix r;
        double novars;
        rt::Matrix c;
    };
    const rt::Matrix column = (rt::Matrix(2, 2) << 4, 2, 2, 9).finished();
    // In the column case, 4, 2 and 2 remove 2 and 4, and 9 lies beyond 5, so 1, 3 and 5 remain.
    // The last case shows that a count of 3.7 covers 1 to 3.
    const Case cases[] = {
        {(rt::Matrix(1, 2) << 3, 1).finished(), 4, (rt::Matrix(1, 2) << 2, 4).finished()},
        {(rt::Matrix(1, 3) << 0, 5, 2).finished(), 3, (rt::Matrix(1, 2) << 1, 3).finished()},
        // Anything but a whole number from 1 to novars plays no part.
        {(rt::Matrix(1, 5) << 2.5, NAN, -1, INFINITY, 3).finished(), 3,
         (rt::Matrix(1, 2) << 1, 2).finished()},
        {column, 5, (rt::Matrix(1, 3) << 1, 3, 5).finished()},
        {rt::Matrix(0, 0), 3.7, oneTo(3)},
    };
    for (const Case &c : cases) {
        Owned r{matrix(c.r)}, novars{scalar(c.novars)};
        Owned out{mlfRemainder(r.a, novars.a)};
        // The input is streamed so that a failing case shows which r produced it.
        EXPECT_EQ(out.value(), c.c) << c.r;
    }
}

TEST_F(Remainder, NothingRemainingLeavesTheOutputUnassigned)
{
    Owned all{row({1, 2, 3})}, three{scalar(3)}, zero{scalar(0)}, nan{scalar(NAN)};
    Owned empty{matrix(rt::Matrix(0, 0))};
    EXPECT_EQ(errorOf([&] { Owned c{mlfRemainder(all.a, three.a)}; }), kNothingRemains);
    EXPECT_EQ(errorOf([&] { Owned c{mlfRemainder(all.a, zero.a)}; }), kNothingRemains);
    // A zero, NaN or empty count gives an empty range, so nothing remains.
    EXPECT_EQ(errorOf([&] { Owned c{mlfRemainder(all.a, nan.a)}; }), kNothingRemains);
    EXPECT_EQ(errorOf([&] { Owned c{mlfRemainder(all.a, empty.a)}; }), kNothingRemains);

    // The argument-vector form stores its first output even for nlhs = 0, so it fails too.
    mxArray *prhs[] = {all.a, three.a};
    // The slot starts as null, so the check below proves that nothing was stored in it.
    mxArray *plhs[1] = {};
    EXPECT_EQ(errorOf([&] { mlxRemainder(0, plhs, 2, prhs); }), kNothingRemains);
    EXPECT_EQ(plhs[0], nullptr);
}

TEST_F(Remainder, EndlessCountIsAnErrorBeforeAllocating)
{
    // The count 1e15 is finite but far too large for the output to fit in memory.
    Owned r{row({1})}, endless{scalar(INFINITY)}, huge{scalar(1e15)};
    EXPECT_EQ(errorOf([&] { Owned c{mlfRemainder(r.a, endless.a)}; }),
              "Run-time Error: Out of memory.");
    EXPECT_EQ(errorOf([&] { Owned c{mlfRemainder(r.a, huge.a)}; }),
              "Run-time Error: Out of memory.");
}

} // namespace
