// What every library entry promises its caller once an error handler is installed: a failing
// call tells the handler a message and returns NULL with no output filled; a succeeding call
// fills the result and every requested output and tells the handler nothing. A broken promise
// stops the run, so that the fuzzer keeps the input.
#pragma once

#include "Broken.h"
#include "mx.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace fuzzing
{

class Draw;

// Installs the handler the checks listen to and a small result budget.
void installHandlerAndBudget();

// Calls a C form whose outputs after the first come through out-pointers, set for the outputs
// requested and null for the others; checks the promise and destroys what came back. The
// callers draw `requested` before the inputs, so that short fuzzer inputs still ask for some.
void checkC(const std::vector<bool> &requested,
            const std::function<mxArray *(mxArray **const *outPointers)> &call);

using VectorForm = void (*)(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[]);

// Calls an argument-vector form with around as many outputs and inputs as it declares, more and
// fewer too, now and then without the array for them, and checks the promise.
void checkVector(Draw &draw, VectorForm form, int inputs, int outputs);

} // namespace fuzzing
