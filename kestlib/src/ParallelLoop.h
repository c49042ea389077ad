// Independent iterations spread over the machine's cores.
#pragma once

#include "rt/Matrix.h"

#include <algorithm>
#include <atomic>
#include <functional>

namespace kestlib
{

// The threads a loop runs on: the hardware's count, unless a test has set one.
unsigned loopThreads();

// For tests: loops run on `threads` threads from now on; 0 restores the hardware's count.
void setLoopThreads(unsigned threads);

// Runs work on `threads` threads, the caller's among them, and returns when all have finished.
// The first exception any of them throws is rethrown here.
void runOnThreads(unsigned threads, const std::function<void()> &work);

// Calls body(i, scratch) once for every i in [0, count), in any order and on any thread. Each
// thread has a Scratch of its own, so bodies share nothing but what they are given; results
// that depend only on i are the same whatever the number of threads.
template <class Scratch, class Body> void parallelFor(rt::Index count, Body &&body)
{
    std::atomic<rt::Index> next{0};
    const auto threads = static_cast<unsigned>(
        std::clamp<rt::Index>(count, 1, static_cast<rt::Index>(loopThreads())));
    runOnThreads(threads, [&] {
        Scratch scratch;
        for (rt::Index i = next++; i < count; i = next++)
            body(i, scratch);
    });
}

} // namespace kestlib
