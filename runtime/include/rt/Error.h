// Errors and warnings raised by the numeric libraries.
#pragma once

#include "mx.h"

#include <stdexcept>
#include <string>

namespace rt
{

// An error raised inside a library call; what() is exactly the user-facing message.
// Its type information lives in the runtime alone (the destructor is its key function) and is
// visible to every library, so a library built with hidden visibility catches the same type
// that the runtime throws.
class VISTREL_EXPORT Error : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
    ~Error() override;
};

[[noreturn]] void raise(const std::string &message);

// The message of raiseOutOfMemory(), also given when memory runs out anywhere inside a call.
inline constexpr char outOfMemoryMessage[] = "Run-time Error: Out of memory.";

// The runtime's own failures, each with its fixed message.
[[noreturn]] void raiseDimensionMismatch();
[[noreturn]] void raiseIndexOutOfRange();
[[noreturn]] void raiseUndefinedVariable(const std::string &variable);
[[noreturn]] void raiseUnassignedOutput(const std::string &output, const std::string &function);
[[noreturn]] void raiseOutOfMemory();

// Reports a message without stopping the caller (to the installed warning handler, or stderr).
void warn(const std::string &message);

} // namespace rt
