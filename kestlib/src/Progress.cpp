#include "Progress.h"

namespace kestlib
{

namespace
{

// Set between calls only: the library takes one call at a time.
kestlibProgressHandler installedHandler = nullptr;
void *installedContext = nullptr;

} // namespace

void setProgressHandler(kestlibProgressHandler handler, void *context)
{
    installedHandler = handler;
    installedContext = context;
}

Progress installedProgress()
{
    if (!installedHandler)
        return {};
    return [handler = installedHandler, context = installedContext](std::uint64_t done,
                                                                    std::uint64_t total) {
        return handler(context, static_cast<double>(done), static_cast<double>(total)) == 0;
    };
}

} // namespace kestlib
