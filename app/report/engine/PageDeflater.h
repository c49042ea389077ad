// Compresses pieces of data (a PDF's page contents) with zlib on a worker thread while the
// caller makes the next ones, and hands them back in order. At most `capacity` pieces are in
// flight, so the memory held stays bounded however many pieces pass through.
#pragma once

#include <zlib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// One zlib stream, kept for many pieces rather than set up for each.
class DeflateStream
{
  public:
    DeflateStream();
    ~DeflateStream();
    DeflateStream(const DeflateStream &) = delete;
    DeflateStream &operator=(const DeflateStream &) = delete;

    std::string deflate(std::string_view data);

  private:
    z_stream stream_{};
};

class PageDeflater
{
  public:
    explicit PageDeflater(std::size_t capacity);
    ~PageDeflater(); // abandons what is still in flight

    bool full() const { return inFlight_ == capacity_; }
    bool empty() const { return inFlight_ == 0; }
    void push(std::string data);
    std::string pop(); // the oldest piece, compressed; waits for it

  private:
    struct Piece {
        std::string data;
        bool deflated = false;
    };
    void run(const std::stop_token &stop);

    std::size_t capacity_;
    std::size_t inFlight_ = 0; // the caller's count, read without the lock
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Piece> pieces_; // the oldest first; references stay valid as pieces come and go
    std::size_t taken_ = 0;    // pieces at the front that the worker has begun
    std::jthread worker_;
};
