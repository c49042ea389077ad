// Empty, degenerate and oversized inputs through the C entries, as a program with an error
// handler installed meets them: an answer, or a message and no array; never a crash.
#include "Arrays.h"
#include "Tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace arbotest
{
namespace
{

// Holds the last message the handler received. It is cleared before each call, so an empty string
// after the call means no error was reported.
std::string reported;

// Overwrites rather than appends, so only the latest error of a call is compared.
void report(const char *message)
{
    reported = message;
}

// The handler installed and the result budget restored around every test.
class ThroughHandler : public Library
{
  protected:
    // Installs the handler after the base setup, so that every failure of a C entry in these tests
    // reaches reported as a message.
    void SetUp() override
    {
        Library::SetUp();
        reported.clear();
        mlfSetErrorHandler(report);
    }
    // Removes the handler and restores the budget, so a test that lowers the cap, such as
    // BudgetCapRefusesLargeResultsBeforeAnyWork, leaves no trace on later tests.
    void TearDown() override
    {
        mlfSetErrorHandler(nullptr);
        mlfSetResultBudget(savedBudget);
        Library::TearDown();
    }

  private:
    // Read when the fixture is constructed, before SetUp, so it is the budget in force before the
    // test changes it.
    size_t savedBudget = mlfGetResultBudget();
};

const std::string noColumns =
    "calcindist: the table has no columns, so its rows have no profiles to compare.";
const std::string outOfMemory = "Run-time Error: Out of memory.";

// An answer of the given shape, or, when message is set, that message and no answer.
struct Expected {
    rt::Index rows, cols;
    std::string message;
};

Expected answer(rt::Index rows, rt::Index cols)
{
    return {rows, cols, ""};
}

Expected refusal(const std::string &message)
{
    return {0, 0, message};
}

// The message is compared first in both cases. A refusal must leave no array. Otherwise ASSERT_NE
// stops the test before valueOf would read a null result.
void expectOutcome(const mxArray *result, const Expected &expected)
{
    EXPECT_EQ(reported, expected.message);
    if (!expected.message.empty()) {
        EXPECT_EQ(result, nullptr);
        return;
    }
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(rt::valueOf(result).rows(), expected.rows);
    EXPECT_EQ(rt::valueOf(result).cols(), expected.cols);
}

// Fewer than two rows answer 1 x 0 whatever the columns. Two or more rows without columns are
// refused. NaN, infinity and all-zero tables are still answered: three rows give 3 pairs.
TEST_F(ThroughHandler, CalcindistOfEmptyAndDegenerateTables)
{
    const struct {
        const char *what;
        rt::Matrix X;
        Expected expected;
    } cases[] = {
        {"0 x 0", rt::Matrix(0, 0), answer(1, 0)},
        {"0 x 3", rt::Matrix(0, 3), answer(1, 0)},
        {"1 x 0", rt::Matrix(1, 0), answer(1, 0)},
        {"1 x 3", rt::Matrix::Ones(1, 3), answer(1, 0)},
        {"2 x 0", rt::Matrix(2, 0), refusal(noColumns)},
        {"5 x 0", rt::Matrix(5, 0), refusal(noColumns)},
        {"a NaN", (rt::Matrix(3, 2) << 1, NAN, 2, 3, 4, 5).finished(), answer(1, 3)},
        {"an infinity", (rt::Matrix(3, 2) << 1, INFINITY, 2, 3, 4, 5).finished(), answer(1, 3)},
        {"all zero", rt::Matrix::Zero(3, 2), answer(1, 3)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        reported.clear();
        Owned x(toArray(c.X));
        Owned Y(mlfCalcindist(x.a));
        expectOutcome(Y.a, c.expected);
    }
}

// 0 x 0 has no row or column sums, so no zero total, and it reaches the two-row check. 0 x 3 has
// zero column sums and 3 x 0 zero row sums, so both return twelve zeros before any check. Coding
// is tested only after that, so the 3 x 0 codes give the same answer.
TEST_F(ThroughHandler, CahOfEmptyDegenerateAndExtremeTables)
{
    const std::string twoRows = "cah: the table to classify needs at least two rows.";
    const std::string tooSmall = "cah: a row or column total of the table to classify is too "
                                 "small beside the table total for the indices to be computed.";
    const struct {
        const char *what;
        rt::Matrix X;
        double zeroone;
        Expected expected; // Z's shape; 1 x 1 is the answer of twelve zeros
    } cases[] = {
        {"0 x 0", rt::Matrix(0, 0), 0, refusal(twoRows)},
        {"0 x 0 codes", rt::Matrix(0, 0), 1, refusal(twoRows)},
        {"0 x 3: zero column totals", rt::Matrix(0, 3), 0, answer(1, 1)},
        {"3 x 0: zero row totals", rt::Matrix(3, 0), 0, answer(1, 1)},
        {"3 x 0 codes", rt::Matrix(3, 0), 1, answer(1, 1)},
        {"a column mass below the smallest double",
         (rt::Matrix(2, 2) << 1e-10, 1e300, 1e-10, 1e300).finished(), 0, refusal(tooSmall)},
        {"a row mass below the smallest double",
         (rt::Matrix(3, 2) << 1e-200, 1e-200, 1e200, 1e200, 1e200, 3e200).finished(), 0,
         refusal(tooSmall)},
        {"masses far apart but representable",
         (rt::Matrix(3, 2) << 1e-100, 1e-100, 1e100, 2e100, 3e100, 1e100).finished(), 0,
         answer(2, 7)},
    };
    // A cutoff of 0 asks for no cut, so only Z's shape and the message matter here.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        reported.clear();
        CahCall call;
        callCah(call, c.X, c.zeroone, 0);
        expectOutcome(call.outputs[0].a, c.expected);
    }
}

// Empty hierarchies answer 1 x 1, while a NaN node number fails as an index beyond the matrix.
TEST_F(ThroughHandler, DendrogOfEmptyHierarchies)
{
    const struct {
        const char *what;
        rt::Matrix Z;
        Expected expected;
    } cases[] = {
        {"0 x 0", rt::Matrix(0, 0), answer(1, 1)},
        {"0 x 2", rt::Matrix(0, 2), answer(1, 1)},
        {"a NaN node", (rt::Matrix(1, 2) << 1, NAN).finished(),
         refusal("Run-time Error: Index exceeds matrix dimensions.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        reported.clear();
        Owned z(toArray(c.Z)), p(scalar(0));
        Owned v(mlfDendrog(z.a, p.a, nullptr));
        expectOutcome(v.a, c.expected);
    }
}

TEST_F(ThroughHandler, BudgetCapRefusesLargeResultsBeforeAnyWork)
{
    // 1 << 20 is 1,048,576 bytes, which lies between 44,850 numbers of 8 bytes (358,800) and
    // 499,500 (3,996,000).
    mlfSetResultBudget(1 << 20);
    // 1000 rows have 499,500 pairs, 4 MB of indices; 300 rows 44,850, 359 kB.
    Owned large(toArray(rt::Matrix::Ones(1000, 2))), small(toArray(rt::Matrix::Ones(300, 2)));
    Owned refused(mlfCalcindist(large.a));
    expectOutcome(refused.a, refusal(outOfMemory));
    reported.clear();
    Owned answered(mlfCalcindist(small.a));
    expectOutcome(answered.a, answer(1, 44850));

    // cah's Q alone holds (n - 1) n numbers: 8 MB for 1000 rows.
    std::mt19937 rng(1);
    CahCall call;
    reported.clear();
    // The 1000 x 3 counts need (999)(8 + 18 + 1000) + 1000(2 + 3) = 1,029,974 numbers. That is
    // over 8 MB, so cah is refused and leaves every output null.
    callCah(call, randomCounts(1000, 3, rng), 0, 0);
    EXPECT_EQ(reported, outOfMemory);
    for (const Owned &o : call.outputs)
        EXPECT_EQ(o.a, nullptr);

    // 600 cases with a code each of their own: a 600 x 600 indicator table, 2.9 MB.
    rt::Matrix codes(600, 1);
    // Each case gets a distinct code, so coding yields one column per case: 600 x 600 = 360,000
    // numbers, also beyond the cap.
    for (rt::Index i = 0; i < 600; ++i)
        codes(i, 0) = static_cast<double>(i + 1);
    reported.clear();
    callCah(call, codes, 1, 0);
    EXPECT_EQ(reported, outOfMemory);
}

} // namespace
} // namespace arbotest
