// The progress handler a caller installs (kestlibSetProgressHandler), as long computations ask it.
#pragma once

#include "kestlib.h"

#include <cstdint>
#include <functional>

namespace kestlib
{

// Told that `done` of `total` steps are finished; answers false to stop the work.
using Progress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

void setProgressHandler(kestlibProgressHandler handler, void *context);

// The installed handler as a Progress; empty when none is installed.
Progress installedProgress();

} // namespace kestlib
