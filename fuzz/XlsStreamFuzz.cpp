// The .xls reader's output as the program reads it from the pipe, in pieces of the size the
// first byte chooses; and the records read written again give the same records.
#include "Broken.h"

#include "files/SheetFileError.h"
#include "files/workbook/XlsStream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace
{

// A record with its own copy of the text, which the reader's view does not outlive.
struct KeptRecord {
    xlsstream::Tag tag;
    std::uint32_t row;
    std::uint32_t column;
    double number;
    std::string text;

    explicit KeptRecord(const xlsstream::Record &r)
        : tag(r.tag), row(r.row), column(r.column), number(r.number), text(r.text)
    {
    }
    bool operator==(const KeptRecord &other) const
    {
        return tag == other.tag && row == other.row && column == other.column &&
               std::memcmp(&number, &other.number, sizeof number) == 0 && text == other.text;
    }
};

// Every whole record of the bytes; throws SheetFileError as the program's reading does.
std::vector<KeptRecord> recordsOf(const char *bytes, std::size_t size, std::size_t piece)
{
    xlsstream::Reader reader;
    std::vector<KeptRecord> records;
    for (std::size_t at = 0; at < size; at += piece) {
        reader.append(bytes + at, std::min(piece, size - at));
        while (const std::optional<xlsstream::Record> record = reader.next())
            records.emplace_back(*record);
    }
    return records;
}

std::string written(const std::vector<KeptRecord> &records)
{
    char *bytes = nullptr;
    std::size_t size = 0;
    std::FILE *out = ::open_memstream(&bytes, &size);
    xlsstream::Writer writer(out);
    for (const KeptRecord &r : records) {
        switch (r.tag) {
        case xlsstream::Tag::Name:
            writer.name(r.text);
            break;
        case xlsstream::Tag::Number:
            writer.number(r.row, r.column, r.number);
            break;
        case xlsstream::Tag::Text:
            writer.text(r.row, r.column, r.text);
            break;
        case xlsstream::Tag::Failure:
            writer.failure(r.text);
            break;
        case xlsstream::Tag::End:
            writer.end();
            break;
        }
    }
    if (!writer.finish())
        fuzzing::broken("the records can be written to memory");
    std::fclose(out);
    std::string kept(bytes, size);
    std::free(bytes);
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = data[0] + 1u;
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    std::vector<KeptRecord> records;
    try {
        records = recordsOf(bytes, size - 1, piece);
    } catch (const SheetFileError &) {
        return 0;
    }
    const std::string again = written(records);
    if (again.size() > size - 1 || std::memcmp(again.data(), bytes, again.size()) != 0)
        fuzzing::broken("the records read are the bytes they came from");
    if (recordsOf(again.data(), again.size(), again.size() + 1) != records)
        fuzzing::broken("records written read back the same");
    return 0;
}
