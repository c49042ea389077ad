// The .vtl reader from the file's bytes, and its round trip through the writer; the reading
// from the bytes a piece at a time, as files are opened, gives the sheet the reading from text
// gives.
#include "ReaderFuzzing.h"
#include "SheetTextRoundTrip.h"

#include "common/NumberText.h"
#include "files/NativeSheetFormat.h"
#include "files/SheetFileError.h"
#include "files/TextEncoding.h"
#include "files/TextLines.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace
{

// The two counts the file begins with, read as the reader reads them, ask for a large sheet.
bool asksForALargeSheet(const QByteArray &bytes)
{
    QString text;
    try {
        text = textencoding::decode(bytes);
    } catch (const SheetFileError &) {
        return false;
    }
    TextLines lines(text);
    const std::optional<int> objects = numbertext::parseInteger(lines.nextOrEmpty());
    const std::optional<int> columns = numbertext::parseInteger(lines.nextOrEmpty());
    return objects && columns && qint64(*objects) * *columns > fuzzing::LargeSheetCells;
}

std::optional<Sheet> sheetOf(const std::function<Sheet()> &parse)
{
    try {
        return parse();
    } catch (const SheetFileError &) {
        return std::nullopt;
    }
}

void checkReadingFromBytes(const QByteArray &bytes)
{
    const std::optional<Sheet> fromText =
        sheetOf([&] { return nativesheet::parse(textencoding::decode(bytes)); });
    const std::optional<Sheet> fromBytes =
        sheetOf([&] { return nativesheet::parseEncoded(textencoding::EncodedText(bytes)); });
    if (fromText.has_value() != fromBytes.has_value())
        fuzzing::broken("the reading from bytes reads or refuses as the reading from text");
    if (fromText)
        fuzzing::requireSameSheet(*fromText, *fromBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzing::bytesOf(data, size);
    if (asksForALargeSheet(bytes))
        return 0;
    checkReadingFromBytes(bytes);
    fuzzing::checkSheetTextRoundTrip(bytes, nativesheet::parse, nativesheet::text);
    return 0;
}
