/*
 * Packs one row's cells into a single block of 32-bit words: word 0 holds the count, then one end
 * offset per cell, then the texts padded to whole words. Both constructors first drop trailing
 * empty cells, so rows that read alike have equal blocks. allocate sizes the block and zeroes its
 * last word. words() works the block size out again from the count and the last end offset, and
 * copying, equality and heldBytes all rely on it. Builder gathers texts and end offsets cell by
 * cell, and take() packs them through the private ends constructor.
 */
#include "PackedCells.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace
{

constexpr std::size_t WordBytes = sizeof(std::uint32_t);

std::size_t countWithoutTrailingEmpty(std::span<const std::string_view> cells)
{
    std::size_t count = cells.size();
    while (count > 0 && cells[count - 1].empty())
        --count;
    return count;
}

std::size_t countWithoutTrailingEmpty(std::span<const std::size_t> ends)
{
    std::size_t count = ends.size();
    // A cell is empty when its end equals the previous end, or 0 for the first cell: ends {3, 5,
    // 5} keep 2 cells.
    while (count > 0 && ends[count - 1] == (count > 1 ? ends[count - 2] : 0))
        --count;
    return count;
}

} // namespace

PackedCells::PackedCells(std::span<const std::string_view> cells)
{
    const std::size_t count = countWithoutTrailingEmpty(cells);
    if (count == 0)
        return;
    std::size_t textBytes = 0;
    for (std::size_t i = 0; i < count; ++i)
        textBytes += cells[i].size();
    allocate(count, textBytes);
    char *out = texts();
    std::uint32_t end = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::copy_n(cells[i].data(), cells[i].size(), out + end);
        end += static_cast<std::uint32_t>(cells[i].size());
        data_[1 + i] = end;
    }
}

PackedCells::PackedCells(std::span<const std::size_t> ends, const char *texts)
{
    const std::size_t count = countWithoutTrailingEmpty(ends);
    if (count == 0)
        return;
    allocate(count, ends[count - 1]);
    std::copy_n(ends.begin(), count, data_.get() + 1);
    std::copy_n(texts, ends[count - 1], this->texts());
}

PackedCells::PackedCells(const PackedCells &other)
{
    if (!other.data_)
        return;
    data_ = std::make_unique_for_overwrite<std::uint32_t[]>(other.words());
    std::copy_n(other.data_.get(), other.words(), data_.get());
}

PackedCells &PackedCells::operator=(const PackedCells &other)
{
    // The copy is built in full before the move assignment frees the old block.
    if (this != &other)
        *this = PackedCells(other);
    return *this;
}

// The last word is zeroed, so that the padding after the texts compares equal too.
void PackedCells::allocate(std::size_t count, std::size_t textBytes)
{
    if (textBytes > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a row of the sheet holds more than 4 GiB of text");
    // One word for the count, one per end, and the texts rounded up to words: 2 cells of 5 bytes
    // in all take 1 + 2 + 2 = 5 words.
    const std::size_t words = 1 + count + (textBytes + WordBytes - 1) / WordBytes;
    data_ = std::make_unique_for_overwrite<std::uint32_t[]>(words);
    data_[words - 1] = 0;
    data_[0] = static_cast<std::uint32_t>(count);
}

std::size_t PackedCells::words() const
{
    const std::size_t count = static_cast<std::size_t>(size());
    // The last end, data_[count], is the total text length; a null block gives a size of 0, so it
    // is never read.
    const std::size_t textBytes = count > 0 ? data_[count] : 0;
    return data_ ? 1 + count + (textBytes + WordBytes - 1) / WordBytes : 0;
}

std::string_view PackedCells::operator[](int column) const
{
    if (column < 0 || column >= size())
        return {};
    // Cell i begins where cell i - 1 ends, which is stored at data_[i].
    const std::uint32_t begin = column > 0 ? data_[column] : 0;
    return {texts() + begin, data_[1 + column] - begin};
}

void PackedCells::views(std::vector<std::string_view> &cells) const
{
    cells.resize(static_cast<std::size_t>(size()));
    for (int column = 0; column < size(); ++column)
        cells[static_cast<std::size_t>(column)] = (*this)[column];
}

bool PackedCells::operator==(const PackedCells &other) const
{
    // Sizes are compared first, so std::equal never reads past the shorter block; two empty rows
    // have 0 words and compare equal.
    return words() == other.words() &&
           std::equal(data_.get(), data_.get() + words(), other.data_.get());
}

// Most cells of a sheet are ASCII numbers, narrowed here without a conversion of their own.
void PackedCells::Builder::add(QStringView text)
{
    // UTF-16 surrogates are at least 0x80, so any text outside ASCII takes the UTF-8 conversion.
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        const std::size_t at = texts_.size();
        texts_.resize(at + static_cast<std::size_t>(text.size()));
        std::transform(text.begin(), text.end(), texts_.begin() + static_cast<std::ptrdiff_t>(at),
                       [](QChar c) { return static_cast<char>(c.unicode()); });
    } else {
        const QByteArray utf8 = text.toUtf8();
        texts_.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    }
    endCell();
}

PackedCells PackedCells::Builder::take()
{
    // The ends may still include trailing empty cells; the constructor trims them.
    PackedCells row(ends_, texts_.data());
    texts_.clear();
    ends_.clear();
    return row;
}
