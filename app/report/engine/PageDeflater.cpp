/*
 * Compresses pieces on a single worker thread. push appends under the mutex; the worker claims
 * pieces front-first through taken_, deflates each without holding the lock, then stores the
 * result and flags it. pop waits until the front piece is flagged. inFlight_ is touched only by
 * the caller, who uses full() and empty() to bound pushes and pops.
 */
#include "PageDeflater.h"

#include <stdexcept>

namespace
{

// Page contents are simple text operators: the fastest level loses little size to the others
// and keeps the worker ahead of the pages.
constexpr int level = Z_BEST_SPEED;

} // namespace

DeflateStream::DeflateStream()
{
    // A stream that can't be set up is reported as std::bad_alloc.
    if (deflateInit(&stream_, level) != Z_OK)
        throw std::bad_alloc();
}

DeflateStream::~DeflateStream()
{
    deflateEnd(&stream_);
}

std::string DeflateStream::deflate(std::string_view data)
{
    // Reset reuses the stream's allocations while making each piece a complete zlib stream of its
    // own.
    deflateReset(&stream_);
    // deflateBound sizes the output so a single Z_FINISH call must finish; any other result
    // throws.
    std::string out(deflateBound(&stream_, static_cast<uLong>(data.size())), '\0');
    stream_.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream_.avail_in = static_cast<uInt>(data.size());
    stream_.next_out = reinterpret_cast<Bytef *>(out.data());
    stream_.avail_out = static_cast<uInt>(out.size());
    if (::deflate(&stream_, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("deflate");
    out.resize(stream_.total_out);
    return out;
}

PageDeflater::PageDeflater(std::size_t capacity)
    : capacity_(capacity), worker_([this](const std::stop_token &stop) { run(stop); })
{
}

PageDeflater::~PageDeflater()
{
    worker_.request_stop();
    worker_.join(); // before the pieces it may still be reading go
}

void PageDeflater::push(std::string data)
{
    {
        const std::lock_guard lock(mutex_);
        pieces_.push_back({std::move(data)});
    }
    ++inFlight_;
    changed_.notify_all();
}

std::string PageDeflater::pop()
{
    std::unique_lock lock(mutex_);
    // The deque must not be empty, so the caller checks empty() first.
    changed_.wait(lock, [this] { return pieces_.front().deflated; });
    std::string data = std::move(pieces_.front().data);
    pieces_.pop_front();
    // The popped piece had been taken, and removing it shifts the worker's indices down by one:
    // with taken_ 3, pop leaves 2, still pointing past the same pieces.
    --taken_;
    --inFlight_;
    return data;
}

void PageDeflater::run(const std::stop_token &stop)
{
    DeflateStream stream;
    std::unique_lock lock(mutex_);
    // The wait returns false once stop is requested, ending the loop and leaving unclaimed pieces
    // undone.
    while (changed_.wait(lock, stop, [this] { return taken_ < pieces_.size(); })) {
        // The reference survives unlocking: push_back keeps deque references valid, and pop
        // removes only a deflated front piece, never this one.
        Piece &piece = pieces_[taken_++];
        lock.unlock();
        std::string deflated = stream.deflate(piece.data);
        lock.lock();
        piece.data = std::move(deflated);
        piece.deflated = true;
        changed_.notify_all();
    }
}
