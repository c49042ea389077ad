#include "Deflater.h"

#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace
{

// Page contents are simple text operators: this level compresses them as well as zlib's fastest
// in a fraction of its time (level 0 with its general codes is faster still but leaves a fifth
// more bytes; with codes fitted to the pages, a twentieth).
constexpr int fittingLevel = 1;
constexpr int fittedLevel = 0;

} // namespace

Deflater::Deflater()
    : stream_(std::make_unique<isal_zstream>()), levelBuffer_(ISAL_DEF_LVL1_DEFAULT)
{
}

Deflater::~Deflater() = default;

std::string Deflater::deflate(std::string_view data)
{
    if (data.size() > std::numeric_limits<std::uint32_t>::max() / 2)
        throw std::length_error("deflate");
    // Text compresses; a piece that does not fit this room is tried again with more.
    for (std::size_t room = data.size() + data.size() / 8 + 1024;; room *= 2) {
        // The room is kept from piece to piece: only what is written is copied out.
        if (room_.size() < room)
            room_.resize(room);
        isal_zstream &stream = *stream_;
        isal_deflate_stateless_init(&stream);
        stream.next_in = reinterpret_cast<std::uint8_t *>(const_cast<char *>(data.data()));
        stream.avail_in = static_cast<std::uint32_t>(data.size());
        stream.next_out = room_.data();
        stream.avail_out = static_cast<std::uint32_t>(room);
        if (fittedCodes_) {
            stream.level = fittedLevel;
            stream.hufftables = fittedCodes_.get();
        } else {
            stream.level = fittingLevel;
            stream.level_buf = levelBuffer_.data();
            stream.level_buf_size = static_cast<std::uint32_t>(levelBuffer_.size());
        }
        stream.gzip_flag = IGZIP_ZLIB;
        stream.end_of_stream = 1;
        stream.flush = NO_FLUSH;
        const int result = isal_deflate_stateless(&stream);
        if (result == COMP_OK)
            return std::string(reinterpret_cast<const char *>(room_.data()), stream.total_out);
        if (result != STATELESS_OVERFLOW)
            throw std::runtime_error("deflate");
    }
}

void Deflater::fitCodesTo(std::string_view sample)
{
    isal_huff_histogram histogram{};
    sample = sample.substr(0, std::numeric_limits<int>::max());
    isal_update_histogram(reinterpret_cast<std::uint8_t *>(const_cast<char *>(sample.data())),
                          static_cast<int>(sample.size()), &histogram);
    // Every symbol counted at least once, so that every symbol has a code.
    for (auto &count : histogram.lit_len_histogram)
        count = std::max<std::uint64_t>(count, 1);
    for (auto &count : histogram.dist_histogram)
        count = std::max<std::uint64_t>(count, 1);
    auto codes = std::make_unique<isal_hufftables>();
    if (isal_create_hufftables(codes.get(), &histogram) == 0)
        fittedCodes_ = std::move(codes);
}
