#include "Promise.h"

#include "Draw.h"

#include <algorithm>
#include <vector>

namespace fuzzing
{

namespace
{

int messages = 0;

void countMessage(const char *message)
{
    if (message == nullptr || *message == '\0')
        broken("a failure came without a message");
    ++messages;
}

// Reads every element, so that the sanitizer sees an array smaller than its shape claims.
void checkArray(const mxArray *a)
{
    const std::size_t n = mxGetM(a) * mxGetN(a);
    const double *data = mxGetPr(a);
    if ((n == 0) != (data == nullptr))
        broken("an empty array with data, or a non-empty one without");
    volatile double sink = 0;
    for (std::size_t i = 0; i < n; ++i)
        sink = sink + data[i];
}

// Checks the outcome of one call: a result and nothing told, or no result, nothing filled and
// one message; then destroys every array that came back.
void checkOutcome(mxArray *result, const std::vector<mxArray *> &filled, bool allRequestedFilled)
{
    const bool failed = result == nullptr;
    if (failed != (messages == 1))
        broken(failed ? "a failure told the handler nothing, or told it twice"
                      : "a result came with a message");
    const bool anyFilled =
        std::any_of(filled.begin(), filled.end(), [](mxArray *a) { return a != nullptr; });
    if (failed && anyFilled)
        broken("a failed call filled an output");
    if (!failed && !allRequestedFilled)
        broken("a requested output was not filled");
    for (mxArray *a : filled)
        if (a != nullptr)
            checkArray(a);
    if (result != nullptr)
        checkArray(result);
    for (mxArray *a : filled)
        mxDestroyArray(a);
    mxDestroyArray(result);
}

} // namespace

void installHandlerAndBudget()
{
    mlfSetErrorHandler(countMessage);
    // Far below the fuzzer's memory limit: a result sized by its inputs that escapes the budget
    // shows up as a failed allocation instead of a refusal.
    mlfSetResultBudget(std::size_t(16) << 20);
}

void checkC(const std::vector<bool> &requested,
            const std::function<mxArray *(mxArray **const *outPointers)> &call)
{
    const std::size_t outputs = requested.size();
    std::vector<mxArray *> filled(outputs, nullptr);
    std::vector<mxArray **> outPointers(outputs, nullptr);
    for (std::size_t i = 0; i < outputs; ++i)
        if (requested[i])
            outPointers[i] = &filled[i];
    messages = 0;
    mxArray *result = call(outPointers.data());
    bool allRequestedFilled = true;
    for (std::size_t i = 0; i < outputs; ++i)
        allRequestedFilled = allRequestedFilled && (outPointers[i] == nullptr || filled[i]);
    checkOutcome(result, filled, allRequestedFilled);
}

void checkVector(Draw &draw, VectorForm form, int inputs, int outputs)
{
    const int nlhs = draw.between(-1, outputs + 1);
    const int nrhs = draw.between(0, inputs + 1);
    // Now and then a caller passes no array at all: refused, never dereferenced.
    const bool plhsGiven = draw.below(16) != 0, prhsGiven = draw.below(16) != 0;
    std::vector<mxArray *> prhs;
    for (int i = 0; i < nrhs; ++i)
        prhs.push_back(draw.arrayOrNull());
    // Exactly the slots the caller owns, so that a write past them is caught.
    std::vector<mxArray *> plhs(static_cast<std::size_t>(std::max(nlhs, 1)), nullptr);
    messages = 0;
    form(nlhs, plhsGiven ? plhs.data() : nullptr, nrhs, prhsGiven ? prhs.data() : nullptr);
    mxArray *first = plhs[0];
    plhs[0] = nullptr;
    // Outputs after the first are stored up to the declared count only.
    const auto stored = static_cast<std::size_t>(std::min(std::max(nlhs, 1), outputs));
    bool allRequestedFilled = true;
    for (std::size_t i = 1; i < stored; ++i)
        allRequestedFilled = allRequestedFilled && plhs[i] != nullptr;
    checkOutcome(first, plhs, allRequestedFilled);
}

} // namespace fuzzing
