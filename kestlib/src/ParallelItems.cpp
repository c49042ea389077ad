/*
 * forEachItem spreads items over helper threads plus the caller, and each thread claims items
 * through one shared atomic counter. The first exception is kept under a mutex and rethrown after
 * every thread has joined.
 */
#include "ParallelItems.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace kestlib
{

unsigned availableThreads()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

void forEachItem(std::uint64_t count, unsigned threads,
                 const std::function<void(std::uint64_t item)> &body)
{
    std::atomic<std::uint64_t> nextItem{0};
    std::atomic<bool> failed{false};
    std::exception_ptr firstFailure;
    std::mutex failureMutex;

    const auto work = [&] {
        try {
            // Each fetch-and-increment hands out a distinct item. A set failed flag stops new
            // items, but items already running still finish.
            for (std::uint64_t i = nextItem++; i < count && !failed; i = nextItem++)
                body(i);
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            if (!firstFailure)
                firstFailure = std::current_exception();
            failed = true;
        }
    };

    // The caller is one of the threads, so at most threads - 1 helpers start, and never more than
    // count. A request for 0 threads counts as 1.
    const std::uint64_t helpers = std::min<std::uint64_t>(std::max(threads, 1u) - 1, count);
    std::vector<std::jthread> running;
    running.reserve(helpers);
    try {
        for (std::uint64_t t = 0; t < helpers; ++t)
            running.emplace_back(work);
    } catch (const std::system_error &) {
        // Fewer threads only take longer; the results are the same.
    }
    work();
    // Clearing joins the jthreads, so firstFailure is read only after all writers are done.
    running.clear();
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

} // namespace kestlib
