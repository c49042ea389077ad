// The records between the .xls reader and the program: what is written reads back the same, in
// pieces of any size, and what is no record fails before anything is buffered for it.
#include "XlsStream.h"
#include "files/SheetFileError.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

// Writes records into a memory buffer that grows with POSIX open_memstream and returns the bytes.
// The buffer pointer and size are final only once the stream is closed, so they are read after
// fclose.
std::string written(const std::function<void(xlsstream::Writer &)> &write)
{
    char *bytes = nullptr;
    std::size_t size = 0;
    std::FILE *memory = open_memstream(&bytes, &size);
    xlsstream::Writer writer(memory);
    write(writer);
    EXPECT_TRUE(writer.finish());
    std::fclose(memory);
    std::string result(bytes, size);
    std::free(bytes);
    return result;
}

// Turns a record into one string of tag, row, column, number and text, so a whole record compares
// at once. std::to_string prints six decimals, hence "-0.125000" in the expected lines.
std::string describe(const xlsstream::Record &record)
{
    return std::string(1, static_cast<char>(record.tag)) + " " + std::to_string(record.row) + " " +
           std::to_string(record.column) + " " + std::to_string(record.number) + " " +
           std::string(record.text);
}

TEST(XlsStream, RecordsReadBackInPiecesOfAnySize)
{
    const std::string bytes = written([](xlsstream::Writer &out) {
        out.name("Μετρήσεις");
        out.number(65535, 255, -0.125);
        // A text with an embedded NUL has to come back with all three bytes, not cut at the NUL.
        out.text(3, 1, std::string("a\0b", 3));
        out.text(4, 2, "");
        out.failure("why");
        out.end();
    });
    const std::vector<std::string> expected{
        "N 0 0 0.000000 Μετρήσεις",
        "D 65535 255 -0.125000 ",
        "T 3 1 0.000000 " + std::string("a\0b", 3),
        "T 4 2 0.000000 ",
        "F 0 0 0.000000 why",
        "E 0 0 0.000000 ",
    };
    // Feeds one byte, then three bytes, then the whole buffer at a time. next() must yield a
    // record only once all of its bytes have been appended, and an empty optional until then.
    for (const std::size_t piece : {std::size_t(1), std::size_t(3), bytes.size()}) {
        xlsstream::Reader reader;
        std::vector<std::string> read;
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            reader.append(bytes.data() + at, std::min(piece, bytes.size() - at));
            while (const std::optional<xlsstream::Record> record = reader.next())
                read.push_back(describe(*record));
        }
        EXPECT_EQ(read, expected) << "pieces of " << piece;
        // After the last record has been taken, no bytes are left buffered.
        EXPECT_TRUE(reader.empty());
    }
}

TEST(XlsStream, WhatIsNoRecordFails)
{
    // Each of these inputs is not a valid record. next() must throw at once instead of waiting for
    // more bytes.
    for (const std::string &bytes : {std::string("X"), std::string("N\x01\x00\x10\x00", 5),
                                     std::string("T\0\0\0\0\0\0\0\0\xff\xff\xff\xff", 13)}) {
        xlsstream::Reader reader;
        reader.append(bytes.data(), bytes.size());
        EXPECT_THROW(reader.next(), SheetFileError);
    }
}

} // namespace
