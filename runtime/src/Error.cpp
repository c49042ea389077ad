/*
 * Turns each runtime failure into an rt::Error whose what() is exactly its fixed user-facing
 * message, and sends warnings to the installed warning handler or to standard error. That message
 * is also the text a C caller's error handler later receives.
 */
#include "rt/Error.h"

#include "Handlers.h"

#include <cstdio>

namespace rt
{

Error::~Error() = default;

void raise(const std::string &message)
{
    throw Error(message);
}

void raiseDimensionMismatch()
{
    raise("Run-time Error: Matrix dimensions must agree.");
}

void raiseIndexOutOfRange()
{
    raise("Run-time Error: Index exceeds matrix dimensions.");
}

void raiseUndefinedVariable(const std::string &variable)
{
    raise("Run-time Error: Reference to an undefined variable \"" + variable + "\".");
}

void raiseUnassignedOutput(const std::string &output, const std::string &function)
{
    raise("Run-time Error: The output \"" + output + "\" of the function \"" + function +
          "\" was not assigned during the call.");
}

void raiseOutOfMemory()
{
    raise(outOfMemoryMessage);
}

void warn(const std::string &message)
{
    // The handler is loaded once, so the test and the call use the same pointer even if another
    // thread replaces it in between.
    if (mxErrorHandler handler = warningHandler.load()) {
        handler(message.c_str());
        return;
    }
    std::fprintf(stderr, "Warning: %s\n", message.c_str());
}

} // namespace rt
