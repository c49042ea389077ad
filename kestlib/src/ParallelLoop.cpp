/*
 * Every thread runs the whole of work, so work must divide the job itself, as parallelFor does
 * with its counter. threadsSet holds a thread count set by a test, and 0 means none is set.
 */
#include "ParallelLoop.h"

#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace kestlib
{

namespace
{

std::atomic<unsigned> threadsSet{0};

} // namespace

unsigned loopThreads()
{
    const unsigned set = threadsSet.load();
    if (set != 0)
        return set;
    // With no count set, the hardware's count is used, raised to 1 when it reports 0.
    return std::max(1u, std::thread::hardware_concurrency());
}

void setLoopThreads(unsigned threads)
{
    threadsSet.store(threads);
}

void runOnThreads(unsigned threads, const std::function<void()> &work)
{
    std::exception_ptr firstError;
    std::mutex errorMutex;
    const auto guardedWork = [&] {
        try {
            work();
        } catch (...) {
            const std::lock_guard lock(errorMutex);
            if (!firstError)
                firstError = std::current_exception();
        }
    };
    std::vector<std::jthread> helpers;
    try {
        // k starts at 1 because the caller's thread is the first worker.
        for (unsigned k = 1; k < threads; ++k)
            helpers.emplace_back(guardedWork);
    } catch (const std::system_error &) {
        // Fewer threads than asked for: the work is shared among those there are.
    }
    guardedWork();
    // Clearing joins the helpers before firstError is read.
    helpers.clear();
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace kestlib
