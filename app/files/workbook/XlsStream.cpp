/*
 * Writes and reads the records that pass from the reader process to the program. The writer puts a
 * tag byte, then fixed fields copied in native byte order, then, for a text, its 32-bit length and
 * its bytes, all through put onto one FILE. The reader keeps the bytes given so far in one buffer
 * with a read position. next takes a record only once all of it is buffered, so a record split
 * across chunks waits for the next append, and each append drops the bytes already read.
 */
#include "XlsStream.h"

#include "files/SheetFileError.h"

#include <algorithm>
#include <cstring>

namespace xlsstream
{

namespace
{

constexpr std::size_t TagBytes = 1;
// The row and the column, four bytes each.
constexpr std::size_t PlaceBytes = 2 * sizeof(std::uint32_t);

bool isTag(char byte)
{
    const char tags[] = {char(Tag::Name), char(Tag::Number), char(Tag::Text), char(Tag::Failure),
                         char(Tag::End)};
    return std::find(std::begin(tags), std::end(tags), byte) != std::end(tags);
}

} // namespace

void damaged(const std::string &why)
{
    throw SheetFileError("the .xls reader's output is damaged: " + why);
}

void Writer::put(const void *bytes, std::size_t size)
{
    std::fwrite(bytes, 1, size, out_);
}

void Writer::putText(std::string_view text)
{
    const auto length = static_cast<std::uint32_t>(text.size()); // the reader refuses a long one
    put(&length, sizeof length);
    put(text.data(), length);
}

void Writer::name(std::string_view text)
{
    // The tag byte is the first character of the literal, the same letter the Tag value holds.
    put("N", TagBytes);
    putText(text);
}

void Writer::number(std::uint32_t row, std::uint32_t column, double value)
{
    put("D", TagBytes);
    put(&row, sizeof row);
    put(&column, sizeof column);
    // A number record is 1 + 8 + 8 = 17 bytes in all.
    put(&value, sizeof value);
}

void Writer::text(std::uint32_t row, std::uint32_t column, std::string_view text)
{
    put("T", TagBytes);
    put(&row, sizeof row);
    put(&column, sizeof column);
    putText(text);
}

void Writer::failure(std::string_view why)
{
    put("F", TagBytes);
    putText(why);
}

void Writer::end()
{
    put("E", TagBytes);
}

bool Writer::finish()
{
    // put ignores what fwrite returns, so an earlier failed write shows only in the error flag; a
    // flush that succeeds is not enough on its own.
    return std::fflush(out_) == 0 && std::ferror(out_) == 0;
}

void Reader::append(const char *bytes, std::size_t size)
{
    // Dropping the bytes already read keeps the buffer from growing with the whole output, but it
    // moves the bytes, so texts of records taken before this call no longer point at them.
    buffer_.erase(0, at_);
    at_ = 0;
    buffer_.append(bytes, size);
}

template <typename Value> Value Reader::take()
{
    Value value;
    // memcpy, not a cast, because a field may sit at any offset; callers have checked has first.
    std::memcpy(&value, buffer_.data() + at_, sizeof value);
    at_ += sizeof value;
    return value;
}

std::optional<Record> Reader::next()
{
    if (!has(TagBytes))
        return std::nullopt;
    const char tag = buffer_[at_];
    if (!isTag(tag))
        damaged("a record begins with byte " + std::to_string(static_cast<unsigned char>(tag)));
    const bool placed = tag == char(Tag::Number) || tag == char(Tag::Text);
    const bool texted =
        tag == char(Tag::Name) || tag == char(Tag::Text) || tag == char(Tag::Failure);
    // The fixed part depends on the tag: a name or a failure is 1 + 4 = 5 bytes, a text cell 1 + 8
    // + 4 = 13, a number 17, the end mark 1.
    const std::size_t fixed = TagBytes + (placed ? PlaceBytes : 0) +
                              (tag == char(Tag::Number) ? sizeof(double) : 0) +
                              (texted ? sizeof(std::uint32_t) : 0);
    // Nothing is consumed until the whole record is here, so a partial record is read again from
    // its tag after the next append.
    if (!has(fixed))
        return std::nullopt;
    std::uint32_t length = 0;
    if (texted) {
        // The length is the last four bytes of the fixed part, read without moving at_.
        std::memcpy(&length, buffer_.data() + at_ + fixed - sizeof length, sizeof length);
        // The length is checked before waiting for its bytes, so a damaged length fails at once
        // instead of waiting for bytes that may never come.
        if (length > MaxTextBytes)
            damaged("a text of " + std::to_string(length) + " bytes");
        if (!has(fixed + length))
            return std::nullopt;
    }
    Record record;
    record.tag = static_cast<Tag>(take<char>());
    if (placed) {
        record.row = take<std::uint32_t>();
        record.column = take<std::uint32_t>();
    }
    if (record.tag == Tag::Number)
        record.number = take<double>();
    if (texted) {
        // Steps over the length already read above.
        at_ += sizeof length;
        // The text is a view into buffer_, not a copy.
        record.text = std::string_view(buffer_).substr(at_, length);
        at_ += length;
    }
    return record;
}

} // namespace xlsstream
