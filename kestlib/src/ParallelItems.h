// Independent work items spread over several threads.
#pragma once

#include <cstdint>
#include <functional>

namespace kestlib
{

// The threads the machine runs at once (at least 1).
unsigned availableThreads();

// Runs body(i) for every i in 0..count-1 on up to `threads` threads, the calling one among them;
// a free thread takes the next item not yet taken. Once a body throws, no further item starts,
// and the first exception is rethrown after every thread has finished. If the system refuses a
// thread, the threads already running share the work.
void forEachItem(std::uint64_t count, unsigned threads,
                 const std::function<void(std::uint64_t item)> &body);

} // namespace kestlib
