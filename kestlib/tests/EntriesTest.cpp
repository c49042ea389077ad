// The calling frame as kestlib presents it: arity messages of every function, the C forms'
// out-pointers and error handler, and the library's lifecycle.
#include "Arrays.h"
#include "KestLocal.h"
#include "kestlib.h"

#include <string>

namespace
{

using namespace kesttest;

// One row of the table: the name and Line value that appear in arity messages, the declared input
// and output counts, and the entry taking (nlhs, plhs, nrhs, prhs).
struct Function {
    std::string name;
    int line, inputs, outputs;
    Entry entry;
};

// Every function with an argument-vector entry: its name in messages, line, declared inputs
// and outputs; the local functions of kest in their table order.
const Function functions[] = {
    {"kest", 3, 3, 16, mlxKest},
    {"normcdf", 1, 3, 1, mlxNormcdf},
    {"zscore", 1, 1, 1, mlxZscore},
    {"kest/correlation", 141, 3, 2, kestlib::mlxKest_correlation},
    {"kest/corrf", 249, 3, 1, kestlib::mlxKest_corrf},
    {"kest/corrprci", 277, 2, 1, kestlib::mlxKest_corrprci},
    {"kest/ranks", 289, 1, 1, kestlib::mlxKest_ranks},
    {"kest/trisqmat", 335, 2, 1, kestlib::mlxKest_trisqmat},
    {"kest/tcdf", 393, 2, 1, kestlib::mlxKest_tcdf},
    {"kest/betainc", 435, 3, 1, kestlib::mlxKest_betainc},
};
// Rows before this index are kest, normcdf and zscore; the rest must match kestLocalFunctions
// position by position.
constexpr std::size_t firstLocal = 3;

// The expected text when a call passes more than the declared count; what is "outputs" or
// "inputs".
std::string arityMessage(const Function &f, const char *what, int declared)
{
    return "Run-time Error: File: " + f.name + " Line: " + std::to_string(f.line) +
           " Column: 1 The function \"" + f.name +
           "\" was called with more than the declared number of " + what + " (" +
           std::to_string(declared) + ").";
}

TEST(KestlibLocalFunctions, TableInOrder)
{
    // The counts are checked first, so the loop below cannot run past either table.
    ASSERT_EQ(kestlib::kestLocalFunctions.size(), std::size(functions) - firstLocal);
    for (std::size_t i = 0; i < kestlib::kestLocalFunctions.size(); ++i) {
        const kestlib::LocalFunction &local = kestlib::kestLocalFunctions[i];
        const Function &f = functions[firstLocal + i];
        EXPECT_EQ(local.signature.name, f.name);
        EXPECT_EQ(local.signature.line, f.line);
        EXPECT_EQ(local.signature.inputs, f.inputs) << f.name;
        EXPECT_EQ(local.signature.outputs, f.outputs) << f.name;
        EXPECT_EQ(local.entry, f.entry) << f.name;
    }
}

class KestlibEntries : public testing::Test
{
  protected:
    void SetUp() override { kestlibInitialize(); }
    void TearDown() override
    {
        // The handler is cleared before terminating, so a handler set by one test, writing to that
        // test's static string, does not carry over to the next.
        mlfSetErrorHandler(nullptr);
        kestlibTerminate();
    }
};

TEST_F(KestlibEntries, ArityMessagesOutputsBeforeInputs)
{
    for (const Function &f : functions) {
        // One slot beyond the declared count on each side; plhs starts null so the last loop can
        // show that nothing was stored.
        std::vector<mxArray *> plhs(static_cast<std::size_t>(f.outputs + 1), nullptr);
        std::vector<mxArray *> prhs(static_cast<std::size_t>(f.inputs + 1), nullptr);
        // With both counts too high the outputs message wins: outputs are checked before inputs.
        EXPECT_EQ(errorOf([&] { f.entry(f.outputs + 1, plhs.data(), f.inputs + 1, prhs.data()); }),
                  arityMessage(f, "outputs", f.outputs));
        EXPECT_EQ(errorOf([&] { f.entry(f.outputs, plhs.data(), f.inputs + 1, prhs.data()); }),
                  arityMessage(f, "inputs", f.inputs));
        for (mxArray *p : plhs)
            EXPECT_EQ(p, nullptr) << f.name;
    }
}

TEST_F(KestlibEntries, KestArgumentVectorForm)
{
    const rt::Matrix Xt = rows({{1, 2}, {2, 1}, {4, 4}}), Xw = rows({{2, 1}, {1, 3}, {5, 5}});
    // nlhs = 0 still stores the first output.
    const auto first = call(mlxKest, 0, {Xt, Xw, scalar(3)});
    EXPECT_EQ(first[0].rows(), 3);
    const auto some = call(mlxKest, 6, {Xt, Xw, scalar(3)});
    EXPECT_EQ(some[5].size(), 1) << "Kdsq";
    EXPECT_EQ(errorOf([&] {
                  // Without nrows the entry fails with the undefined-variable message, not an
                  // arity one.
                  call(mlxKest, 1, {Xt, Xw});
              }),
              "Run-time Error: Reference to an undefined variable \"nrows\".");
}

TEST_F(KestlibEntries, KestCFormWithoutOutPointersAndWithAHandler)
{
    Owned Xt(rows({{1, 2}, {2, 1}, {4, 4}})), Xw(rows({{2, 1}, {1, 3}, {5, 5}})), n(scalar(3));
    // Every out-pointer may be null; the first output comes back as the return value.
    Owned Xtz(mlfKest(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Xt.a, Xw.a,
                      n.a));
    EXPECT_EQ(Xtz.value().rows(), 3);

    // Static so that the captureless lambda, converted to the handler's function pointer, can
    // still write to it.
    static std::string reported;
    mlfSetErrorHandler([](const char *message) { reported = message; });
    Owned bad(scalar(1)), KRR, Kd;
    mxArray *result =
        mlfKest(nullptr, &KRR.a, nullptr, nullptr, nullptr, &Kd.a, nullptr, nullptr, nullptr,
                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Xt.a, Xw.a, bad.a);
    // On error the handler gets the message, the return is null and no requested out-pointer is
    // set.
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(KRR.a, nullptr);
    EXPECT_EQ(Kd.a, nullptr);
    EXPECT_EQ(reported, "nrows must be a whole number of at least 2.");
}

TEST_F(KestlibEntries, KestRefusesOutputsBeyondTheResultBudgetBeforeComputing)
{
    // Two objects by 1500 variables: 48 kB of input asking for a 1500 x 1500 rotation (18 MB).
    const rt::Index c = 1500;
    Owned Xt(rt::Matrix::Ones(2, c)), Xw(rt::Matrix::Ones(2, c)), n(scalar(2));
    const size_t savedBudget = mlfGetResultBudget();
    // A budget of 1 MiB, below the 18 MB rotation; the earlier budget is restored right after the
    // call so later tests see it unchanged.
    mlfSetResultBudget(1 << 20);
    static std::string reported;
    mlfSetErrorHandler([](const char *message) { reported = message; });
    Owned KRR;
    mxArray *result =
        mlfKest(nullptr, &KRR.a, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Xt.a, Xw.a, n.a);
    mlfSetResultBudget(savedBudget);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(KRR.a, nullptr);
    EXPECT_EQ(reported, "Run-time Error: Out of memory.");
}

TEST(KestlibLifecycle, InitialiseAgainAfterTerminate)
{
    // Two initialises and two terminates must balance, and a later initialise must leave the
    // library usable: normcdf(0) is 0.5.
    kestlibInitialize();
    kestlibInitialize();
    kestlibTerminate();
    kestlibTerminate();
    kestlibInitialize();
    Owned x(scalar(0));
    Owned p(mlfNormcdf(x.a, nullptr, nullptr));
    EXPECT_EQ(p.value()(0), 0.5);
    kestlibTerminate();
}

} // namespace
