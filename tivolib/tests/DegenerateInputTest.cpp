// Empty, non-finite, fractional and huge inputs through the C entries of a caller that installed
// an error handler: never a crash, a clear message, nothing returned or stored.
#include "Arrays.h"
#include "BurtTable.h"

#include "tivolib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

using namespace tivotest;

// Calls one entry; fts stores its outputs through the four out-pointers given.
using Call = std::function<mxArray *(mxArray *out[4])>;

// Each maker captures its matrices by value, so the Call outlives them; the library arrays are
// built inside the call and held by Owned only while it runs.
Call combnkOf(const rt::Matrix &v, const rt::Matrix &k)
{
    return [=](mxArray **) {
        Owned a{matrix(v)}, b{matrix(k)};
        return mlfCombnk(a.a, b.a);
    };
}

Call combntnsOf(const rt::Matrix &choicevec, const rt::Matrix &choose)
{
    return [=](mxArray **) {
        Owned a{matrix(choicevec)}, b{matrix(choose)};
        return mlfCombntns(a.a, b.a);
    };
}

Call remainderOf(const rt::Matrix &r, const rt::Matrix &novars)
{
    return [=](mxArray **) {
        Owned a{matrix(r)}, b{matrix(novars)};
        return mlfRemainder(a.a, b.a);
    };
}

// The only maker that uses out: mlfFts returns its first output and stores the other four through
// out[0] to out[3].
Call ftsOf(const rt::Matrix &B, const rt::Matrix &h)
{
    return [=](mxArray **out) {
        Owned a{matrix(B)}, b{matrix(h)};
        return mlfFts(&out[0], &out[1], &out[2], &out[3], a.a, b.a);
    };
}

rt::Matrix number(double x)
{
    return rt::Matrix::Constant(1, 1, x);
}

rt::Matrix rowOf(std::initializer_list<double> values)
{
    rt::Matrix m(1, static_cast<rt::Index>(values.size()));
    std::copy(values.begin(), values.end(), m.data());
    return m;
}

// remember keeps no state of its own, so the messages gather in this namespace-scope list, cleared
// in SetUp and again in each expectRefused.
std::vector<std::string> reported;
void remember(const char *message)
{
    reported.emplace_back(message);
}

// The library with an error handler installed and the caller's result budget restored after.
class DegenerateInput : public testing::Test
{
  protected:
    void SetUp() override
    {
        tivolibInitialize();
        mlfSetErrorHandler(remember);
        reported.clear();
    }
    void TearDown() override
    {
        // A test may lower the budget with mlfSetResultBudget, so the value saved when the fixture
        // was built is put back before the next test.
        mlfSetResultBudget(savedBudget_);
        mlfSetErrorHandler(nullptr);
        tivolibTerminate();
    }

    // Runs call and checks that it fails with message: NULL returned, no out-pointer filled,
    // the handler told once.
    static void expectRefused(const Call &call, const std::string &message, const char *what)
    {
        reported.clear();
        // Out-pointers start null so that any output stored on refusal shows up as non-null.
        mxArray *out[4] = {};
        Owned result{call(out)};
        EXPECT_EQ(result.a, nullptr) << what;
        for (mxArray *stored : out)
            EXPECT_EQ(stored, nullptr) << what;
        // Exactly one report with the expected text: none, or a second one, fails the case.
        EXPECT_EQ(reported, std::vector<std::string>{message}) << what;
    }

  private:
    // Read when the fixture object is constructed, before SetUp runs.
    size_t savedBudget_ = mlfGetResultBudget();
};

const char *const kNotAVector = "First argument has to be a vector.";
const char *const kChoicesNotAVector = "Input choices must be a vector";
const char *const kChooseNotAScalar = "Input choose must be a scalar";
const char *const kNotEnoughChoices = "Not enough choices to choose that many";
const char *const kDimensions = "Run-time Error: Matrix dimensions must agree.";
const char *const kIndex = "Run-time Error: Index exceeds matrix dimensions.";
const char *const kOutOfMemory = "Run-time Error: Out of memory.";
const char *const kCategories = "Numbers of categories must be whole numbers, 0 or more.";
// An empty, NaN or -Inf novars leaves remainder's output c unassigned, and the run-time reports
// that with this text.
const char *const kNothingRemains =
    "Run-time Error: The output \"c\" of the function \"remainder\" was not assigned during the "
    "call.";

TEST_F(DegenerateInput, EveryEntryRefusesWithAMessage)
{
    struct Case {
        const char *what;
        Call call;
        std::string message;
    };
    // The three shapes with no elements, fed where a vector, a scalar or a table is expected.
    const rt::Matrix empty(0, 0), noRows(0, 1), noColumns(1, 0);
    // A three-variable table gives a valid B and h, so each fts case below fails only on the
    // argument it changes.
    const Burt burt = randomBurt(3, 30, 4);
    const double inf = INFINITY, nan = NAN;
    // NaN and -Inf choose get the choices message, as any choose below 1 does, while Inf and 1e300
    // exceed three choices; a combnk k that is not 1 x 1 is a dimension mismatch; Inf and 1e15
    // novars ask for too much memory; 40 variables would mean 2^39 - 1, about 5.5e11, splits,
    // refused as out of memory rather than with the index message an empty B gives elsewhere.
    const Case cases[] = {
        // An empty choose used to pass as a scalar and have its first element read.
        {"combntns, 0 x 1 choose", combntnsOf(oneTo(3), noRows), kChooseNotAScalar},
        {"combntns, 1 x 0 choose", combntnsOf(oneTo(3), noColumns), kChooseNotAScalar},
        {"combntns, 0 x 0 choose", combntnsOf(oneTo(3), empty), kChooseNotAScalar},
        {"combntns, 0 x 0 choices", combntnsOf(empty, number(1)), kChoicesNotAVector},
        {"combntns, 0 x 1 choices", combntnsOf(noRows, number(1)), kChoicesNotAVector},
        {"combntns, 1 x 0 choices", combntnsOf(noColumns, noRows), kChoicesNotAVector},
        {"combntns, NaN choose", combntnsOf(oneTo(3), number(nan)), kChoicesNotAVector},
        {"combntns, -Inf choose", combntnsOf(oneTo(3), number(-inf)), kChoicesNotAVector},
        {"combntns, Inf choose", combntnsOf(oneTo(3), number(inf)), kNotEnoughChoices},
        {"combntns, huge choose", combntnsOf(oneTo(3), number(1e300)), kNotEnoughChoices},
        {"combntns, C(60, 30) rows", combntnsOf(oneTo(60), number(30)), kOutOfMemory},

        {"combnk, 0 x 0 v", combnkOf(empty, number(1)), kNotAVector},
        {"combnk, 0 x 1 v", combnkOf(noRows, number(1)), kNotAVector},
        {"combnk, 1 x 0 v", combnkOf(noColumns, empty), kNotAVector},
        {"combnk, 0 x 1 k", combnkOf(oneTo(3), noRows), kDimensions},
        {"combnk, 1 x 0 k", combnkOf(oneTo(3), noColumns), kDimensions},
        {"combnk, 0 x 0 k", combnkOf(oneTo(3), empty), kDimensions},
        {"combnk, C(60, 30) rows", combnkOf(oneTo(60), number(30)), kOutOfMemory},
        {"combnk, C(200, 100) rows", combnkOf(oneTo(200), number(100)), kOutOfMemory},

        {"remainder, 0 x 0 novars", remainderOf(number(1), empty), kNothingRemains},
        {"remainder, 0 x 1 novars", remainderOf(number(1), noRows), kNothingRemains},
        {"remainder, NaN novars", remainderOf(number(1), number(nan)), kNothingRemains},
        {"remainder, -Inf novars", remainderOf(number(1), number(-inf)), kNothingRemains},
        {"remainder, Inf novars", remainderOf(number(1), number(inf)), kOutOfMemory},
        {"remainder, 1e15 novars", remainderOf(number(1), number(1e15)), kOutOfMemory},

        {"fts, 0 x 0 h", ftsOf(burt.B, empty), kChoicesNotAVector},
        {"fts, 0 x 1 h", ftsOf(burt.B, noRows), kChoicesNotAVector},
        {"fts, 1 x 0 h", ftsOf(burt.B, noColumns), kChoicesNotAVector},
        {"fts, one variable", ftsOf(burt.B, number(2)), kNotEnoughChoices},
        {"fts, 0 x 0 B", ftsOf(empty, burt.h), kIndex},
        {"fts, 1 x 0 B", ftsOf(noColumns, burt.h), kIndex},
        {"fts, column h", ftsOf(burt.B, burt.h.transpose()), kDimensions},
        {"fts, NaN categories", ftsOf(burt.B, rowOf({2, nan, 2})), kCategories},
        {"fts, -Inf categories", ftsOf(burt.B, rowOf({2, -inf, 2})), kCategories},
        {"fts, fractional categories", ftsOf(burt.B, rowOf({2, 2.5, 2})), kCategories},
        {"fts, Inf categories", ftsOf(burt.B, rowOf({2, inf, 2})), kIndex},
        {"fts, huge categories", ftsOf(burt.B, rowOf({2, 2, 1e300})), kIndex},
        {"fts, 40 variables", ftsOf(empty, rt::Matrix::Zero(1, 40)), kOutOfMemory},
        {"fts, 70 variables", ftsOf(empty, rt::Matrix::Zero(1, 70)), kOutOfMemory},
    };
    for (const Case &c : cases)
        expectRefused(c.call, c.message, c.what);
}

TEST_F(DegenerateInput, NonFiniteElementsAreCarriedAsValues)
{
    mxArray *out[4] = {};
    // NaN, Inf and -1 taken two at a time give {NaN, Inf}, {NaN, -1} and {Inf, -1}; NaN is tested
    // with isnan because it never compares equal.
    Owned pairs{combntnsOf(rowOf({NAN, INFINITY, -1}), number(2))(out)};
    ASSERT_NE(pairs.a, nullptr);
    const rt::Matrix &c = pairs.value();
    ASSERT_EQ(c.rows(), 3);
    EXPECT_TRUE(std::isnan(c(0, 0)) && std::isnan(c(1, 0)));
    EXPECT_EQ(c(0, 1), INFINITY);
    EXPECT_EQ(c.row(2), rowOf({INFINITY, -1}));

    // Not a number from 1 to 3, so it leaves them all.
    Owned rest{remainderOf(rowOf({NAN, INFINITY, -INFINITY}), number(3))(out)};
    ASSERT_NE(rest.a, nullptr);
    // Nothing removed: oneTo(3) comes back whole.
    EXPECT_EQ(rest.value(), oneTo(3));
    // Non-finite elements are values, not errors, so the handler was never called.
    EXPECT_TRUE(reported.empty());
}

TEST_F(DegenerateInput, ResultBudgetRefusesLargeResultsBeforeAllocating)
{
    // A megabyte: each call below would otherwise take gigabytes, or run for long.
    mlfSetResultBudget(std::size_t{1} << 20);
    // C(30, 15) = 155117520 rows of 15 doubles, about 18.6 GB.
    expectRefused(combnkOf(oneTo(30), number(15)), kOutOfMemory, "combnk(1:30, 15)");
    expectRefused(combntnsOf(oneTo(30), number(15)), kOutOfMemory, "combntns(1:30, 15)");
    expectRefused(remainderOf(number(1), number(2e9)), kOutOfMemory, "remainder(1, 2e9)");
    // 26 variables give 2^25 - 1 splits; a C of that many rows of 27 doubles alone is about 7.2
    // GB.
    expectRefused(ftsOf(rt::Matrix(0, 0), rt::Matrix::Zero(1, 26)), kOutOfMemory,
                  "fts of 26 variables without categories");

    // The budget counts the result itself: C(5, 2) rows of 2 doubles are 160 bytes.
    mlfSetResultBudget(159);
    expectRefused(combnkOf(oneTo(5), number(2)), kOutOfMemory, "combnk(1:5, 2) in 159 bytes");
    // At exactly 160 bytes the result fits: a result equal to the budget is allowed.
    mlfSetResultBudget(160);
    mxArray *out[4] = {};
    Owned c{combnkOf(oneTo(5), number(2))(out)};
    ASSERT_NE(c.a, nullptr);
    EXPECT_EQ(c.value().rows(), 10);
}

TEST_F(DegenerateInput, ArgumentVectorFormsStoreNothingOnRefusal)
{
    Owned choices{matrix(oneTo(3))}, choose{matrix(rt::Matrix(0, 1))};
    mxArray *prhs[] = {choices.a, choose.a};
    mxArray *plhs[1] = {};
    // One output asked for and two inputs given, the second a 0 x 1 choose.
    mlxCombntns(1, plhs, 2, prhs);
    EXPECT_EQ(plhs[0], nullptr);
    EXPECT_EQ(reported, std::vector<std::string>{kChooseNotAScalar});

    Owned h{matrix(rt::Matrix::Zero(1, 40))}, B{matrix(rt::Matrix(0, 0))};
    mxArray *ftsIn[] = {B.a, h.a};
    mxArray *ftsOut[5] = {};
    // All five outputs are asked for with 40 variables; none may be stored when the call is
    // refused.
    mlxFts(5, ftsOut, 2, ftsIn);
    for (mxArray *stored : ftsOut)
        EXPECT_EQ(stored, nullptr);
    // Only the last report is checked, since the combntns message above is still in reported:
    // nothing clears it between the two calls.
    EXPECT_EQ(reported.back(), kOutOfMemory);
}

} // namespace
