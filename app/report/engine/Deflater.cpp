#include "Deflater.h"

#include <isa-l/igzip_lib.h>

#include <limits>
#include <stdexcept>

namespace
{

// Page contents are simple text operators: this level compresses them as well as zlib's fastest
// in a fraction of its time (level 0 is faster still but leaves a fifth more bytes).
constexpr int level = 1;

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
        std::string out(room, '\0');
        isal_zstream &stream = *stream_;
        isal_deflate_stateless_init(&stream);
        stream.next_in = reinterpret_cast<std::uint8_t *>(const_cast<char *>(data.data()));
        stream.avail_in = static_cast<std::uint32_t>(data.size());
        stream.next_out = reinterpret_cast<std::uint8_t *>(out.data());
        stream.avail_out = static_cast<std::uint32_t>(out.size());
        stream.level = level;
        stream.level_buf = levelBuffer_.data();
        stream.level_buf_size = static_cast<std::uint32_t>(levelBuffer_.size());
        stream.gzip_flag = IGZIP_ZLIB;
        stream.end_of_stream = 1;
        stream.flush = NO_FLUSH;
        const int result = isal_deflate_stateless(&stream);
        if (result == COMP_OK) {
            out.resize(stream.total_out);
            return out;
        }
        if (result != STATELESS_OVERFLOW)
            throw std::runtime_error("deflate");
    }
}
