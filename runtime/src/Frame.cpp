/*
 * Implements both calling forms that wrap every library routine: the C form with out-pointers and
 * the argument-vector form, along with the arity messages, exception translation and library
 * reference counting. Each form runs the routine inside guarded(). It then checks every requested
 * output with requiredOutput before converting any of them, and turns all of them into owned
 * handles before releasing any, so a failure at any step fills no out-pointer or plhs slot.
 * reportCurrentException sorts the active exception into a handler message or a rethrow.
 */
#include "rt/Frame.h"

#include "rt/Array.h"
#include "rt/Error.h"

#include "Handlers.h"

#include <algorithm>
#include <memory>
#include <new>
#include <stdexcept>

namespace rt
{

namespace
{

std::string arityMessage(const Signature &signature, const char *what, int declared)
{
    return "Run-time Error: File: " + signature.name + " Line: " + std::to_string(signature.line) +
           " Column: 1 The function \"" + signature.name +
           "\" was called with more than the declared number of " + what + " (" +
           std::to_string(declared) + ").";
}

// Positions past the declared names fall back to rest, which is varargin or varargout in the
// callers here.
std::string nameOf(const std::vector<std::string> &names, std::size_t i, const char *rest)
{
    return i < names.size() ? names[i] : std::string(rest);
}

// The value of output i, which the caller asked for; raises when the routine never set it.
Matrix &requiredOutput(const Signature &signature, Outputs &outputs, std::size_t i)
{
    // An output past the end of a shorter returned list counts as unassigned, and so does an empty
    // optional.
    if (i >= outputs.size() || !outputs[i])
        raiseUnassignedOutput(nameOf(signature.outputNames, i, "varargout"), signature.name);
    return *outputs[i];
}

// Passes message to the installed handler; false when there is none.
bool reportToHandler(const char *message)
{
    mxErrorHandler handler = errorHandler.load();
    if (handler == nullptr)
        return false;
    handler(message);
    return true;
}

// Called while an exception is handled: without a handler it goes on unchanged.
void reportOrRethrow(const char *message)
{
    // The bare throw rethrows the exception currently being handled, so this must only be called
    // inside a catch block.
    if (!reportToHandler(message))
        throw;
}

using Handle = std::unique_ptr<mxArray, decltype(&mxDestroyArray)>;

Handle handleFor(Matrix &value)
{
    // The new array is owned by the handle at once, so it is destroyed if a later step throws
    // before release.
    return Handle(newArray(std::move(value)), &mxDestroyArray);
}

} // namespace

std::string tooManyOutputsMessage(const Signature &signature)
{
    return arityMessage(signature, "outputs", signature.outputs);
}

std::string tooManyInputsMessage(const Signature &signature)
{
    return arityMessage(signature, "inputs", signature.inputs);
}

Args::Args(const Signature &signature, std::vector<const mxArray *> arrays)
    : signature_(signature), arrays_(std::move(arrays))
{
}

const Matrix &Args::operator[](std::size_t i) const
{
    if (!given(i))
        raiseUndefinedVariable(nameOf(signature_.inputNames, i, "varargin"));
    return arrays_[i]->value;
}

void reportCurrentException()
{
    // Rethrows the active exception to sort it by type. The order of the catches matters: Error,
    // bad_alloc and length_error all derive from std::exception and would otherwise land in its
    // generic branch.
    try {
        throw;
    } catch (const Error &error) {
        reportOrRethrow(error.what());
    } catch (const std::bad_alloc &) {
        // Without a handler, memory exhaustion is rethrown as an rt::Error carrying the
        // out-of-memory message, not as bad_alloc.
        if (!reportToHandler(outOfMemoryMessage))
            raiseOutOfMemory();
    } catch (const std::length_error &) {
        // A container asked for more than it can ever hold: a result far too large.
        reportOrRethrow(outOfMemoryMessage);
    } catch (const std::exception &error) {
        reportOrRethrow(error.what());
    } catch (...) {
        reportOrRethrow("Run-time Error: Unexpected failure inside the library.");
    }
}

mxArray *callC(const Signature &signature, const Routine &routine,
               std::span<mxArray **const> outPointers, std::span<const mxArray *const> inputs)
{
    return guarded<mxArray *>(
        [&] {
            // Output 1 is always produced, and each non-null out-pointer adds one more. So {&d,
            // nullptr} requests 2.
            const auto requested = 1 + std::count_if(outPointers.begin(), outPointers.end(),
                                                     [](mxArray **p) { return p != nullptr; });
            Outputs outputs = routine(static_cast<int>(requested),
                                      Args(signature, {inputs.begin(), inputs.end()}));
            // Check everything before handing anything over, so a failure fills nothing.
            requiredOutput(signature, outputs, 0);
            for (std::size_t i = 0; i < outPointers.size(); ++i)
                if (outPointers[i] != nullptr)
                    requiredOutput(signature, outputs, i + 1);
            // Every handle is created before any pointer is written. If creating one throws, the
            // handles already made destroy their arrays.
            std::vector<Handle> handed;
            for (std::size_t i = 0; i < outPointers.size(); ++i)
                if (outPointers[i] != nullptr)
                    handed.push_back(handleFor(*outputs[i + 1]));
            // outputs[i + 1] belongs to out-pointer i; output 1 gets its handle after the others,
            // but it too is released only after every conversion succeeded.
            Handle first = handleFor(*outputs[0]);
            // k walks the handles in the order they were pushed, skipping null out-pointers just
            // as the loop above did.
            for (std::size_t i = 0, k = 0; i < outPointers.size(); ++i)
                if (outPointers[i] != nullptr)
                    *outPointers[i] = handed[k++].release();
            return first.release();
        },
        nullptr);
}

mxArray *callC(const Signature &signature, const Routine &routine,
               std::initializer_list<mxArray **> outPointers,
               std::initializer_list<const mxArray *> inputs)
{
    return callC(signature, routine,
                 std::span<mxArray **const>(outPointers.begin(), outPointers.size()),
                 std::span<const mxArray *const>(inputs.begin(), inputs.size()));
}

void callVector(const Signature &signature, const Routine &routine, int nlhs, mxArray *plhs[],
                int nrhs, mxArray *prhs[])
{
    guarded([&] {
        // Negative counts are treated as zero.
        nlhs = std::max(nlhs, 0);
        nrhs = std::max(nrhs, 0);
        // Outputs are checked before inputs, so a call that exceeds both gets the outputs message.
        if (signature.outputs != kVariable && nlhs > signature.outputs)
            raise(tooManyOutputsMessage(signature));
        if (signature.inputs != kVariable && nrhs > signature.inputs)
            raise(tooManyInputsMessage(signature));
        // Refused rather than dereferenced: a C caller's mistake must not crash the program.
        if (plhs == nullptr)
            raise("Run-time Error: The function \"" + signature.name +
                  "\" was given no array for its outputs (plhs is NULL).");
        if (nrhs > 0 && prhs == nullptr)
            raise("Run-time Error: The function \"" + signature.name + "\" was given " +
                  std::to_string(nrhs) + " inputs but no array holding them (prhs is NULL).");

        // Example: demo declares 2 inputs. With nrhs 1 the vector is {prhs[0], null}, so given(1)
        // is false and reading b raises the undefined-variable error.
        const int declaredInputs = signature.inputs == kVariable ? nrhs : signature.inputs;
        std::vector<const mxArray *> inputs(static_cast<std::size_t>(declaredInputs), nullptr);
        std::copy_n(prhs, std::min(nrhs, declaredInputs), inputs.begin());

        Outputs outputs = routine(nlhs, Args(signature, std::move(inputs)));
        const int declaredOutputs = signature.outputs == kVariable ? nlhs : signature.outputs;
        // Example with 3 declared: nlhs 0 stores 1 and nlhs 2 stores 2. Output 1 is therefore
        // required even when the caller asked for none.
        const int stored = std::max(1, std::min(nlhs, declaredOutputs));
        for (int i = 0; i < stored; ++i)
            requiredOutput(signature, outputs, static_cast<std::size_t>(i));
        std::vector<Handle> handles;
        for (int i = 0; i < stored; ++i)
            handles.push_back(handleFor(*outputs[static_cast<std::size_t>(i)]));
        for (int i = 0; i < stored; ++i)
            plhs[i] = handles[static_cast<std::size_t>(i)].release();
    });
}

std::vector<mxArray **> outPointerList(mxArray **const *list)
{
    std::vector<mxArray **> pointers;
    // A null list gives an empty vector; the first null entry ends the list.
    for (; list != nullptr && *list != nullptr; ++list)
        pointers.push_back(*list);
    return pointers;
}

std::vector<const mxArray *> inputList(std::initializer_list<const mxArray *> fixed, va_list rest)
{
    std::vector<const mxArray *> inputs(fixed);
    // The variadic list must end with a null pointer; reading stops only there.
    while (mxArray *a = va_arg(rest, mxArray *))
        inputs.push_back(a);
    return inputs;
}

void initializeLibrary(Library &library)
{
    // Post-increment: only the call that raises the count from 0 runs the initialisers.
    if (library.referenceCount++ > 0)
        return;
    for (const ModuleHooks &module : library.modules)
        if (module.initialize)
            module.initialize();
}

void terminateLibrary(Library &library)
{
    // A terminate with the count already at 0 changes nothing. Only the call that brings the count
    // back to 0 runs the terminators.
    if (library.referenceCount == 0 || --library.referenceCount > 0)
        return;
    for (const ModuleHooks &module : library.modules)
        if (module.terminate)
            module.terminate();
}

} // namespace rt
