#include "ParallelParts.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// Hands out part numbers from one atomic counter to the caller and to every thread it manages to
// start, keeping the first exception.
void parallelParts(int count, int workers, const std::function<void(int worker, int part)> &work)
{
    std::atomic<int> next{0};
    std::atomic<bool> stopped{false};
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto run = [&](int worker) {
        try {
            // A number is drawn before the stop check, so after a failure each thread drops at
            // most the one it just drew.
            for (int part = next++; part < count && !stopped; part = next++)
                work(worker, part);
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
            stopped = true;
        }
    };
    {
        std::vector<std::jthread> threads;
        // No more threads than parts: with a count of 0 or 1 none is started.
        for (int worker = 1; worker < std::min(workers, count); ++worker) {
            try {
                threads.emplace_back(run, worker);
            } catch (const std::system_error &) {
                break; // the threads already started and the caller's share the parts
            }
        }
        run(0);
    }
    // Leaving the block joined every jthread, so failure is no longer written.
    if (failure)
        std::rethrow_exception(failure);
}

int reportWorkers()
{
    constexpr unsigned most = 4;
    // hardware_concurrency may report 0, which the clamp turns into 1.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, most));
}
