// Independent iterations spread over the machine's cores.
#pragma once

#include "rt/Matrix.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>

namespace kestlib
{

// The threads a loop runs on: the hardware's count, unless a test has set one.
unsigned loopThreads();

// For tests: loops run on `threads` threads from now on; 0 restores the hardware's count.
void setLoopThreads(unsigned threads);

// Runs work on `threads` threads, the caller's among them, and returns when all have finished.
// The first exception any of them throws is rethrown here.
void runOnThreads(unsigned threads, const std::function<void()> &work);

// For loops whose bodies need no scratch of their own.
struct NoScratch {
};

// Calls body(i, scratch) once for every i in [0, count), in any order and on up to `threads`
// threads. Each thread has a Scratch of its own, so bodies share nothing but what they are given;
// results that depend only on i are the same whatever the number of threads. Once a body throws,
// no further i starts.
template <class Scratch = NoScratch, class Body>
void parallelFor(rt::Index count, unsigned threads, Body &&body)
{
    std::atomic<rt::Index> next{0};
    std::atomic<bool> failed{false};
    const auto used = static_cast<unsigned>(
        std::clamp<rt::Index>(count, 1, static_cast<rt::Index>(std::max(threads, 1u))));
    runOnThreads(used, [&] {
        Scratch scratch;
        try {
            for (rt::Index i = next++; i < count && !failed; i = next++)
                body(i, scratch);
        } catch (...) {
            failed = true;
            throw;
        }
    });
}

// The same on loopThreads() threads.
template <class Scratch = NoScratch, class Body> void parallelFor(rt::Index count, Body &&body)
{
    parallelFor<Scratch>(count, loopThreads(), std::forward<Body>(body));
}

} // namespace kestlib
