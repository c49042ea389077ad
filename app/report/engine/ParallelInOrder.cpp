#include "ParallelInOrder.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace
{

// Waking a thread costs about as much as making a small piece, so each side sleeps until there is
// a batch of work for it: a waiting maker until room for `batch` more pieces is free, the taker
// until `batch` pieces from the one it needs are made. batch + batch <= window, so neither can
// wait on the other. A piece that fails to be made ends the work there: every piece before it
// still reaches the caller, none after it is made.
class Exchange
{
  public:
    Exchange(int count, int window, int batch)
        : slots_(static_cast<std::size_t>(window)), count_(count), batch_(batch)
    {
    }

    // Waits until the piece may be made; false once it is not to be made.
    bool mayMake(int index)
    {
        std::unique_lock lock(mutex_);
        if (!ended(index) && index >= taken_ + window()) {
            const int needed = index + batch_ - window(); // pieces taken
            while (!ended(index) && taken_ < needed) {
                makersNeed_ = std::min(makersNeed_, needed);
                roomMade_.wait(lock);
            }
        }
        return !ended(index);
    }
    void put(int index, std::string piece)
    {
        bool wake = false;
        {
            const std::lock_guard lock(mutex_);
            slot(index) = std::move(piece);
            wake = index == takerNeeds_ || index == takerAlsoNeeds_;
        }
        if (wake)
            pieceMade_.notify_one();
    }
    // The piece, once made; nothing once the work has ended before it.
    std::optional<std::string> take(int index)
    {
        std::unique_lock lock(mutex_);
        const int last = std::min(index + batch_, count_) - 1;
        const auto batchReady = [&] { return slot(index) && (slot(last) || ended(last)); };
        if (!ended(index) && !slot(index)) {
            while (!ended(index) && !batchReady()) {
                takerNeeds_ = index;
                takerAlsoNeeds_ = last;
                pieceMade_.wait(lock);
            }
            takerNeeds_ = takerAlsoNeeds_ = -1;
        }
        if (ended(index))
            return std::nullopt;
        std::optional<std::string> piece = std::move(slot(index));
        slot(index).reset();
        ++taken_;
        const bool wake = taken_ >= makersNeed_;
        if (wake)
            makersNeed_ = std::numeric_limits<int>::max();
        lock.unlock();
        if (wake)
            roomMade_.notify_all();
        return piece;
    }
    // The piece at `index` could not be made.
    void fail(int index, std::exception_ptr failure)
    {
        {
            const std::lock_guard lock(mutex_);
            if (index < failedAt_) {
                failedAt_ = index;
                failure_ = std::move(failure);
            }
        }
        roomMade_.notify_all();
        pieceMade_.notify_all();
    }
    // Ends the work for every piece.
    void stop()
    {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        roomMade_.notify_all();
        pieceMade_.notify_all();
    }
    std::exception_ptr failure()
    {
        const std::lock_guard lock(mutex_);
        return failure_;
    }

  private:
    int window() const { return static_cast<int>(slots_.size()); }
    bool ended(int index) const { return stopped_ || index >= failedAt_; }
    std::optional<std::string> &slot(int index)
    {
        return slots_[static_cast<std::size_t>(index % window())];
    }

    std::mutex mutex_;
    std::condition_variable roomMade_;
    std::condition_variable pieceMade_;
    std::vector<std::optional<std::string>> slots_;
    const int count_;
    const int batch_;
    int taken_ = 0;
    int makersNeed_ = std::numeric_limits<int>::max(); // pieces taken before a maker goes on
    int takerNeeds_ = -1;
    int takerAlsoNeeds_ = -1;
    int failedAt_ = std::numeric_limits<int>::max();
    bool stopped_ = false;
    std::exception_ptr failure_;
};

} // namespace

void parallelInOrder(int count, const InOrderPlan &plan,
                     const std::function<std::string(int worker, int index)> &make,
                     const std::function<void(int index, std::string piece)> &take)
{
    const int workers = std::max(1, plan.workers);
    const int run = std::max(1, plan.run);
    const int window = std::max(plan.window, 1);
    Exchange exchange(count, window, std::max(1, std::min(run, window / 2)));
    const auto work = [&](int worker) {
        for (int first = worker * run; first < count; first += workers * run)
            for (int index = first; index < std::min(first + run, count); ++index) {
                if (!exchange.mayMake(index))
                    return;
                try {
                    exchange.put(index, make(worker, index));
                } catch (...) {
                    exchange.fail(index, std::current_exception());
                    return;
                }
            }
    };
    std::vector<std::jthread> threads;
    try {
        for (int worker = 0; worker < workers; ++worker)
            threads.emplace_back(work, worker);
    } catch (const std::system_error &) {
        // Each worker owns its share of the pieces, so all of them or none: with no thread to
        // spare the caller makes every piece itself, as worker 0.
        exchange.stop();
        threads.clear();
        for (int index = 0; index < count; ++index)
            take(index, make(0, index));
        return;
    }
    try {
        for (int index = 0; index < count; ++index) {
            std::optional<std::string> piece = exchange.take(index);
            if (!piece)
                break;
            take(index, std::move(*piece));
        }
    } catch (...) {
        exchange.stop();
        threads.clear(); // joins them before what they use goes
        throw;
    }
    exchange.stop();
    threads.clear();
    if (const std::exception_ptr failure = exchange.failure())
        std::rethrow_exception(failure);
}
