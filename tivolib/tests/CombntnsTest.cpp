/*
 * Exercises mlfCombntns and its argument-vector form mlxCombntns, with a fixture that initializes
 * and terminates the library around each test and a wrapper that passes a matrix and a scalar
 * choose and reads the result back. Expected rows come from lexicographicCombinations, checked for
 * every n up to 12 and k from 1 to n. Other tests cover elements taken in storage order from a
 * column, the message each bad argument gets given the order in which the checks run, and argument
 * counting before any input is read.
 */
#include "Arrays.h"

#include "tivolib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{

using namespace tivotest;

class Combntns : public testing::Test
{
  protected:
    void SetUp() override { tivolibInitialize(); }
    void TearDown() override { tivolibTerminate(); }
};

rt::Matrix combntns(const rt::Matrix &choices, double choose)
{
    Owned input{matrix(choices)}, size{scalar(choose)};
    Owned out{mlfCombntns(input.a, size.a)};
    return out.value();
}

// The combinations of positions 1 to n taken k at a time in lexicographic order, from the
// selection masks that std::prev_permutation walks through.
Rows lexicographicCombinations(int n, int k)
{
    // The mask with its first k entries true is the largest ordering; prev_permutation steps to
    // the next smaller one until the trues reach the end, so for n = 3, k = 2 it visits 110, 101,
    // 011, giving {1, 2}, {1, 3}, {2, 3}.
    std::vector<bool> chosen(static_cast<std::size_t>(n), false);
    std::fill(chosen.begin(), chosen.begin() + k, true);
    Rows rows;
    do {
        std::vector<double> row;
        for (int p = 0; p < n; ++p)
            if (chosen[static_cast<std::size_t>(p)])
                row.push_back(p + 1);
        rows.push_back(row);
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
    return rows;
}

TEST_F(Combntns, ChoosesInLexicographicOrder)
{
    EXPECT_EQ(rowsOf(combntns(oneTo(4), 2)),
              (Rows{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}));
    // k = n returns the input row itself; k = 1 returns one element per row, a column.
    EXPECT_EQ(combntns(oneTo(4), 4), oneTo(4));
    EXPECT_EQ(combntns(oneTo(4), 1), oneTo(4).transpose());
    for (int n = 1; n <= 12; ++n)
        for (int k = 1; k <= n; ++k)
            ASSERT_EQ(rowsOf(combntns(oneTo(n), k)), lexicographicCombinations(n, k))
                << n << " choose " << k;
}

TEST_F(Combntns, TakesTheElementsOfAColumnOrRowInStorageOrder)
{
    // Elements keep their storage order, not their value order: 7 comes before 5.
    const rt::Matrix column = (rt::Matrix(3, 1) << 7, 5, 9).finished();
    EXPECT_EQ(rowsOf(combntns(column, 2)), (Rows{{7, 5}, {7, 9}, {5, 9}}));
    EXPECT_EQ(combntns(column, 3), column.transpose());
}

TEST_F(Combntns, ChecksItsArgumentsInOrder)
{
    struct Case {
        rt::Matrix choices, choose;
        const char *message;
    };
    const rt::Matrix square = rt::Matrix::Ones(2, 2);
    // choose = 5 from four choices and 2.5 from two exceed the count of choices; a 1 x 2 choose or
    // an empty one is not a scalar; C(60, 30) rows do not fit in memory.
    const Case cases[] = {
        {oneTo(4), rt::Matrix::Constant(1, 1, 5), "Not enough choices to choose that many"},
        {oneTo(4), oneTo(2), "Input choose must be a scalar"},
        {oneTo(4), rt::Matrix(0, 0), "Input choose must be a scalar"},
        {oneTo(4), rt::Matrix(0, 1), "Input choose must be a scalar"},
        {oneTo(4), rt::Matrix(1, 0), "Input choose must be a scalar"},
        {square, oneTo(2), "Input choices must be a vector"}, // the vector test comes first
        {rt::Matrix(1, 0), rt::Matrix::Constant(1, 1, 2), "Input choices must be a vector"},
        // A choose below 1 or with a fraction recurses down to an empty vector.
        {oneTo(4), rt::Matrix::Constant(1, 1, 0), "Input choices must be a vector"},
        {oneTo(4), rt::Matrix::Constant(1, 1, -2), "Input choices must be a vector"},
        {oneTo(4), rt::Matrix::Constant(1, 1, 1.5), "Input choices must be a vector"},
        {oneTo(2), rt::Matrix::Constant(1, 1, 2.5), "Not enough choices to choose that many"},
        {oneTo(60), rt::Matrix::Constant(1, 1, 30), "Run-time Error: Out of memory."},
    };
    for (const Case &c : cases) {
        // choose goes through matrix rather than scalar because several cases give it other
        // shapes.
        Owned choices{matrix(c.choices)}, choose{matrix(c.choose)};
        EXPECT_EQ(errorOf([&] { Owned out{mlfCombntns(choices.a, choose.a)}; }), c.message);
    }
}

TEST_F(Combntns, CountsItsInputsBeforeReadingThem)
{
    Owned choices{matrix(oneTo(4))};
    // A null choose is refused as a wrong argument count.
    EXPECT_EQ(errorOf([&] { Owned out{mlfCombntns(choices.a, nullptr)}; }),
              "Incorrect number of arguments");
    // mlxCombntns takes nlhs, plhs, nrhs and prhs: one input where two are needed is refused, and
    // plhs[0] must stay null.
    mxArray *prhs[] = {choices.a};
    mxArray *plhs[1] = {};
    EXPECT_EQ(errorOf([&] { mlxCombntns(1, plhs, 1, prhs); }), "Incorrect number of arguments");
    EXPECT_EQ(plhs[0], nullptr);
}

} // namespace
