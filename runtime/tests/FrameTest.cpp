// The frame exercised through a small fixture function: "demo" takes a and b and returns their
// sum, difference and product.
#include "rt/Frame.h"
#include "rt/Array.h"
#include "rt/Error.h"
#include "rt/Testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

const rt::Signature demo{"demo", 7, 2, 3, {"a", "b"}, {"s", "d", "p"}};

// Records the nargout the frame passed to the last Mdemo call.
int lastNargout = -1;

rt::Outputs Mdemo(int nargout, const rt::Args &args)
{
    lastNargout = nargout;
    const rt::Matrix &a = args[0];
    // A missing b falls back to a, so a single input 4 gives 8, 0 and 16.
    const rt::Matrix &b = args.given(1) ? args[1] : a;
    // Returns all three outputs whatever nargout asks for; the frame hands over only the requested
    // ones.
    return {rt::Matrix(a + b), rt::Matrix(a - b), rt::Matrix(a.cwiseProduct(b))};
}

// Leaves its second output unassigned.
rt::Outputs Mpartial(int, const rt::Args &args)
{
    // Output z is an empty optional, which the frame treats as unassigned.
    return {args[0], std::nullopt};
}

using rttest::errorOf;
using rttest::Owned;

// The message last given to the remember handler.
std::string message;
void remember(const char *m)
{
    message = m;
}

// Element (0, 0) of the array.
double valueOf(const mxArray *a)
{
    return rt::valueOf(a)(0, 0);
}

TEST(FrameC, FillsRequestedOutputsAndDestroysTheRest)
{
    Owned a{mxCreateDoubleScalar(5)}, b{mxCreateDoubleScalar(3)}, d, s;
    // Out-pointer 1 receives d = 5 - 3 = 2, the null one keeps p from being handed over, and
    // nargout is 2.
    s.a = rt::callC(demo, Mdemo, {&d.a, nullptr}, {a.a, b.a});
    EXPECT_EQ(lastNargout, 2);
    EXPECT_EQ(valueOf(s.a), 8);
    EXPECT_EQ(valueOf(d.a), 2);

    Owned only{rt::callC(demo, Mdemo, {nullptr, nullptr}, {a.a, b.a})};
    EXPECT_EQ(lastNargout, 1);
    EXPECT_EQ(valueOf(only.a), 8);
    EXPECT_EQ(valueOf(a.a), 5) << "inputs stay unchanged";
}

TEST(FrameC, ErrorsFillNothing)
{
    Owned a{mxCreateDoubleScalar(1)};
    mxArray *d = nullptr;
    const rt::Signature partial{"partial", 1, 1, 2, {"x"}, {"y", "z"}};
    try {
        // Asking for z makes requiredOutput raise after the routine has returned. d stays null
        // because no handle is released before every check passes.
        rt::callC(partial, Mpartial, {&d}, {a.a});
        FAIL();
    } catch (const rt::Error &e) {
        EXPECT_STREQ(e.what(), "Run-time Error: The output \"z\" of the function \"partial\" was "
                               "not assigned during the call.");
    }
    EXPECT_EQ(d, nullptr);

    // Not asking for the unassigned output is fine.
    Owned y{rt::callC(partial, Mpartial, {nullptr}, {a.a})};
    EXPECT_EQ(valueOf(y.a), 1);

    try {
        // Input a is null, so args[0] raises naming a from inputNames.
        rt::callC(demo, Mdemo, {&d, nullptr}, {nullptr, a.a});
        FAIL();
    } catch (const rt::Error &e) {
        EXPECT_STREQ(e.what(), "Run-time Error: Reference to an undefined variable \"a\".");
    }
    EXPECT_EQ(d, nullptr);
}

TEST(FrameC, HandlerReceivesErrorsAndNullIsReturned)
{
    mlfSetErrorHandler(remember);
    mxArray *d = nullptr;
    // With a handler installed the same failure returns null instead of throwing.
    EXPECT_EQ(rt::callC(demo, Mdemo, {&d, nullptr}, {nullptr, nullptr}), nullptr);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(message, "Run-time Error: Reference to an undefined variable \"a\".");

    mxArray *plhs[1] = {nullptr};
    // 4 outputs exceed demo's 3, and that check comes first, so a null prhs is never examined and
    // plhs[0] stays unset.
    rt::callVector(demo, Mdemo, 4, plhs, 0, nullptr);
    EXPECT_EQ(plhs[0], nullptr);
    EXPECT_EQ(message, rt::tooManyOutputsMessage(demo));
    // Restores throwing for the tests that follow.
    mlfSetErrorHandler(nullptr);
}

struct ArityCase {
    int nlhs;
    int nrhs;
    const char *message; // null: the call succeeds
};

class FrameVector : public testing::TestWithParam<ArityCase>
{
};

TEST_P(FrameVector, ChecksOutputsBeforeInputs)
{
    const ArityCase c = GetParam();
    std::vector<Owned> inputs(4);
    std::vector<mxArray *> prhs;
    for (auto &in : inputs) {
        in.a = mxCreateDoubleScalar(2);
        prhs.push_back(in.a);
    }
    // Five slots, more than demo's three outputs, so the test can see that slots past the stored
    // count stay null.
    std::vector<mxArray *> plhs(5, nullptr);
    auto call = [&] { rt::callVector(demo, Mdemo, c.nlhs, plhs.data(), c.nrhs, prhs.data()); };
    if (c.message) {
        try {
            call();
            FAIL();
        } catch (const rt::Error &e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        for (mxArray *p : plhs)
            EXPECT_EQ(p, nullptr);
        return;
    }
    call();
    // Mirrors callVector's count: nlhs 0 still stores one output, and nlhs 3 stores three.
    const int stored = std::max(1, std::min(c.nlhs, 3));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(plhs[i] != nullptr, i < stored) << i;
        // mxDestroyArray ignores null, so the unfilled slots need no check.
        mxDestroyArray(plhs[i]);
    }
}

constexpr const char *outputsMessage =
    "Run-time Error: File: demo Line: 7 Column: 1 The function \"demo\" was called with more "
    "than the declared number of outputs (3).";
constexpr const char *inputsMessage =
    "Run-time Error: File: demo Line: 7 Column: 1 The function \"demo\" was called with more "
    "than the declared number of inputs (2).";

// {4, 3} exceeds both counts and expects the outputs message, showing outputs are checked first.
// {0, 2} still stores output 1.
INSTANTIATE_TEST_SUITE_P(Arity, FrameVector,
                         testing::Values(ArityCase{4, 2, outputsMessage},
                                         ArityCase{4, 3, outputsMessage},
                                         ArityCase{3, 3, inputsMessage},
                                         ArityCase{0, 3, inputsMessage}, ArityCase{0, 2, nullptr},
                                         ArityCase{1, 1, nullptr}, ArityCase{2, 2, nullptr},
                                         ArityCase{3, 2, nullptr}));

TEST(FrameVector, MissingTrailingInputsAreNotGiven)
{
    Owned a{mxCreateDoubleScalar(4)};
    mxArray *prhs[] = {a.a};
    mxArray *plhs[1] = {nullptr};
    // nrhs 1 leaves b not given, so Mdemo uses a twice: 4 + 4 = 8.
    rt::callVector(demo, Mdemo, 1, plhs, 1, prhs);
    EXPECT_EQ(valueOf(plhs[0]), 8);
    mxDestroyArray(plhs[0]);

    const rt::Signature needsB{"needsb", 1, 2, 1, {"a", "b"}, {"s"}};
    auto readsB = [](int, const rt::Args &args) -> rt::Outputs { return {args[1]}; };
    // readsB reads args[1], which was not given, so the undefined-variable error for b is thrown.
    EXPECT_THROW(rt::callVector(needsB, readsB, 1, plhs, 1, prhs), rt::Error);
}

TEST(FrameVector, MissingArgumentArraysAreRefused)
{
    Owned a{mxCreateDoubleScalar(4)};
    mxArray *prhs[] = {a.a};
    mxArray *plhs[1] = {nullptr};
    // A null plhs is refused even with nlhs 0, since output 1 is always stored.
    EXPECT_EQ(errorOf([&] { rt::callVector(demo, Mdemo, 0, nullptr, 1, prhs); }),
              "Run-time Error: The function \"demo\" was given no array for its outputs (plhs "
              "is NULL).");
    // nrhs 2 passes demo's arity check, so the null prhs reaches its own check and is refused.
    EXPECT_EQ(errorOf([&] { rt::callVector(demo, Mdemo, 1, plhs, 2, nullptr); }),
              "Run-time Error: The function \"demo\" was given 2 inputs but no array holding "
              "them (prhs is NULL).");
    EXPECT_EQ(plhs[0], nullptr);

    // No inputs need no array to hold them.
    const rt::Signature none{"none", 1, 0, 1, {}, {"y"}};
    auto one = [](int, const rt::Args &) -> rt::Outputs { return {rt::Matrix::Ones(1, 1)}; };
    // nrhs 0 with a null prhs passes, since nothing is copied from it.
    rt::callVector(none, one, 1, plhs, 0, nullptr);
    EXPECT_EQ(valueOf(plhs[0]), 1);
    mxDestroyArray(plhs[0]);
}

TEST(FrameVector, VariableListsSkipTheirChecks)
{
    // kVariable for both counts skips both arity checks, letting 9 outputs and 6 inputs through.
    const rt::Signature variadic{"vary", 1, rt::kVariable, rt::kVariable, {}, {}};
    auto count = [](int nargout, const rt::Args &args) {
        // Gives one output per requested nargout, at least one, each holding the number of inputs
        // received. With kVariable that number is exactly nrhs.
        return rt::Outputs(static_cast<std::size_t>(std::max(nargout, 1)),
                           rt::Matrix::Constant(1, 1, static_cast<double>(args.count())));
    };
    std::vector<Owned> inputs(6);
    std::vector<mxArray *> prhs;
    for (auto &in : inputs)
        prhs.push_back(in.a = mxCreateDoubleScalar(0));
    std::vector<mxArray *> plhs(9, nullptr);
    rt::callVector(variadic, count, 9, plhs.data(), 6, prhs.data());
    for (mxArray *p : plhs) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(valueOf(p), 6);
        mxDestroyArray(p);
    }
}

// Every kind of exception a routine may let out, and what the handler is told of it.
struct FailureCase {
    const char *kind;
    void (*fail)();
    const char *message;
};

// GoogleTest uses this overload to print a case by its kind rather than by its bytes.
void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.kind;
}

// The case Mfailing acts out.
const FailureCase *failingCase = nullptr;

void growPastMaxSize()
{
    std::vector<double> v;
    // Reserving more than max_size throws std::length_error, which the frame reports as out of
    // memory.
    v.reserve(v.max_size() + 1);
}

// Each entry names an exception kind, a function that throws it, and the message a handler
// receives.
const FailureCase failures[] = {
    {"Error", [] { rt::raise("Z must be nonnegative."); }, "Z must be nonnegative."},
    {"BadAlloc", [] { throw std::bad_alloc(); }, "Run-time Error: Out of memory."},
    {"LengthError", growPastMaxSize, "Run-time Error: Out of memory."},
    {"StdException", [] { throw std::domain_error("Evaluation at a pole."); },
     "Evaluation at a pole."},
    {"AnythingElse", [] { throw 42; }, "Run-time Error: Unexpected failure inside the library."},
};

rt::Outputs Mfailing(int, const rt::Args &)
{
    // Throws before any output exists, so there is nothing to hand out.
    failingCase->fail();
    return {};
}

class FrameFailure : public testing::TestWithParam<FailureCase>
{
  protected:
    void SetUp() override
    {
        // Mfailing reads the case through this global, because a Routine receives only nargout and
        // the inputs.
        failingCase = &GetParam();
        message.clear();
    }
    // Resets to throwing so that a failed expectation cannot leave the handler installed for later
    // tests.
    void TearDown() override { mlfSetErrorHandler(nullptr); }
};

TEST_P(FrameFailure, WithAHandlerBecomesItsMessageAndNothingIsFilled)
{
    mlfSetErrorHandler(remember);
    Owned a{mxCreateDoubleScalar(1)};
    mxArray *d = nullptr;
    EXPECT_EQ(rt::callC(demo, Mfailing, {&d, nullptr}, {a.a, a.a}), nullptr);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(message, GetParam().message);

    message.clear();
    mxArray *prhs[] = {a.a, a.a};
    mxArray *plhs[3] = {nullptr, nullptr, nullptr};
    // The vector form reports the same message through the same handler.
    rt::callVector(demo, Mfailing, 3, plhs, 2, prhs);
    for (mxArray *p : plhs)
        EXPECT_EQ(p, nullptr);
    EXPECT_EQ(message, GetParam().message);
}

// Names each instance after its kind.
INSTANTIATE_TEST_SUITE_P(EveryKind, FrameFailure, testing::ValuesIn(failures),
                         [](const auto &info) { return std::string(info.param.kind); });

TEST(FrameFailure, WithoutAHandlerGoesOnToTheCaller)
{
    Owned a{mxCreateDoubleScalar(1)};
    auto callWith = [&](const FailureCase &c) {
        failingCase = &c;
        rt::callC(demo, Mfailing, {nullptr, nullptr}, {a.a, a.a});
    };
    EXPECT_EQ(errorOf([&] { callWith(failures[0]); }), "Z must be nonnegative.");
    // bad_alloc becomes an rt::Error with the out-of-memory message. length_error, other std
    // exceptions and non-std values pass on unchanged.
    EXPECT_EQ(errorOf([&] { callWith(failures[1]); }), "Run-time Error: Out of memory.");
    EXPECT_THROW(callWith(failures[2]), std::length_error);
    EXPECT_THROW(callWith(failures[3]), std::domain_error);
    EXPECT_THROW(callWith(failures[4]), int);
}

// A shared counter, so each hook records the position at which it ran.
int order = 0;
int initializedA = 0, initializedB = 0, terminatedA = 0, terminatedB = 0;

TEST(FrameLibrary, RunsHooksInTableOrderOncePerReferenceCount)
{
    rt::Library library{"fixture",
                        0,
                        {&demo},
                        {{[] { initializedA = ++order; }, [] { terminatedA = ++order; }},
                         {[] { initializedB = ++order; }, [] { terminatedB = ++order; }}}};
    // The second initialise only raises the count to 2 and runs no hooks.
    rt::initializeLibrary(library);
    rt::initializeLibrary(library);
    EXPECT_EQ(initializedA, 1);
    EXPECT_EQ(initializedB, 2);
    rt::terminateLibrary(library);
    // The count goes from 2 to 1, so no terminator runs yet.
    EXPECT_EQ(terminatedA, 0);
    rt::terminateLibrary(library);
    // The last terminate runs A then B in table order, at positions 3 and 4.
    EXPECT_EQ(terminatedA, 3);
    EXPECT_EQ(terminatedB, 4);
    // An extra terminate at count 0 is ignored, and the count does not go negative.
    rt::terminateLibrary(library);
    EXPECT_EQ(library.referenceCount, 0);
    rt::initializeLibrary(library);
    // Once the count is back at 0, the library can be initialised again, and the hooks run once
    // more.
    EXPECT_EQ(initializedA, 5);
    rt::terminateLibrary(library);
}

} // namespace
