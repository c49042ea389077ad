// The .vtl reader from the file's bytes, and its round trip through the writer.
#include "ReaderFuzzing.h"
#include "SheetTextRoundTrip.h"

#include "common/NumberText.h"
#include "files/NativeSheetFormat.h"
#include "files/SheetFileError.h"
#include "files/TextEncoding.h"
#include "files/TextLines.h"

#include <cstddef>
#include <cstdint>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzing::bytesOf(data, size);
    if (!asksForALargeSheet(bytes))
        fuzzing::checkSheetTextRoundTrip(bytes, nativesheet::parse, nativesheet::text);
    return 0;
}
