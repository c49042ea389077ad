/*
 * Prints the broken promise to standard error, then aborts the process.
 */
#include "Broken.h"

#include <cstdio>
#include <cstdlib>

namespace fuzzing
{

void broken(const char *promise)
{
    std::fprintf(stderr, "Broken promise: %s.\n", promise);
    std::abort();
}

} // namespace fuzzing
