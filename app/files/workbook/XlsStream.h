// What the .xls reader writes on its standard output and the program reads back: the names of
// the worksheets, or the cells of one worksheet, then an end mark; or a failure. Each record is a
// tag byte and fixed fields in native byte order (both ends are one build on one machine); a text
// is its length and its UTF-8 bytes. Nothing here uses Qt: the reader links only FreeXL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace xlsstream
{

enum class Tag : char {
    Name = 'N',    // a worksheet's name
    Number = 'D',  // a cell holding a number
    Text = 'T',    // a cell holding a text (dates and times come as FreeXL's texts of them)
    Failure = 'F', // why the file cannot be read; nothing follows
    End = 'E',     // everything asked for was written
};

// No text of an .xls file comes near this (a cell holds at most 32767 characters), so a longer
// one marks damaged output before it is buffered.
inline constexpr std::uint32_t MaxTextBytes = 1 << 20;

// Throws SheetFileError saying that the reader's output is damaged, and why.
[[noreturn]] void damaged(const std::string &why);

struct Record {
    Tag tag = Tag::End;
    std::uint32_t row = 0; // from 0
    std::uint32_t column = 0;
    double number = 0;
    std::string_view text; // valid until the reader is given more bytes
};

class Writer
{
  public:
    explicit Writer(std::FILE *out) : out_(out) {}

    void name(std::string_view text);
    void number(std::uint32_t row, std::uint32_t column, double value);
    void text(std::uint32_t row, std::uint32_t column, std::string_view text);
    void failure(std::string_view why);
    void end();

    // Flushes the output; false when any of it could not be written.
    bool finish();

  private:
    void put(const void *bytes, std::size_t size);
    void putText(std::string_view text);

    std::FILE *out_;
};

class Reader
{
  public:
    void append(const char *bytes, std::size_t size);

    // The next whole record, or nothing until more bytes come. Throws SheetFileError when the
    // bytes are no record.
    std::optional<Record> next();

    // Whether every byte given has been read as records.
    bool empty() const { return at_ == buffer_.size(); }

  private:
    bool has(std::size_t size) const { return buffer_.size() - at_ >= size; }
    template <typename Value> Value take();

    std::string buffer_;
    std::size_t at_ = 0; // the first byte not yet read
};

} // namespace xlsstream
