/*
 * A text round trip: read decodes bytes and parses them, with a refusal giving nullopt; encoded
 * turns written text into bytes in the encoding chosen for it; checkSheetTextRoundTrip chains
 * read, write, encode and read, then compares the sheets.
 */
#include "SheetTextRoundTrip.h"

#include "ReaderFuzzing.h"

#include "common/ExplainedError.h"
#include "files/SheetFileError.h"
#include "files/TextEncoding.h"

#include <optional>

namespace fuzzing
{

namespace
{

std::optional<Sheet> read(const QByteArray &bytes, const std::function<Sheet(QStringView)> &parse)
{
    try {
        return parse(textencoding::decode(bytes));
    } catch (const SheetFileError &) {
        return std::nullopt;
    }
}

QByteArray encoded(const QString &text)
{
    QByteArray bytes;
    // encodingFor picks the encoding a save would use for this text, and the writer's chunks are
    // appended in order.
    textencoding::encode(text, textencoding::encodingFor(text),
                         [&bytes](QByteArrayView chunk) { bytes.append(chunk); });
    return bytes;
}

} // namespace

void checkSheetTextRoundTrip(const QByteArray &bytes,
                             const std::function<Sheet(QStringView)> &parse,
                             const std::function<QString(const Sheet &)> &write)
{
    const std::optional<Sheet> sheet = read(bytes, parse);
    // A refused input, or a sheet over LargeSheetCells, ends the run without any check.
    if (!sheet || qint64(sheet->objectCount()) * sheet->columnCount() > LargeSheetCells)
        return;
    QString text;
    try {
        text = write(*sheet);
    } catch (const ExplainedError &) {
        return;
    }
    const std::optional<Sheet> readBack = read(encoded(text), parse);
    if (!readBack)
        broken("a sheet that was read and written reads again");
    requireSameSheet(*sheet, *readBack);
}

} // namespace fuzzing
