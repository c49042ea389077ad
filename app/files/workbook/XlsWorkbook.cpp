/*
 * Reads an .xls workbook through the reader process. The constructor runs it once for the
 * worksheets' names, and each readWorksheet runs it again for one worksheet's cells. Every record
 * is checked against the format's limits as it arrives, and anything out of place is reported as
 * damaged output, whose exception also stops the reader.
 */
#include "XlsWorkbook.h"

#include "common/NumberText.h"
#include "common/Utf8Text.h"
#include "files/SheetFileError.h"

#include <string>

namespace
{

// The format's limits; whatever passes them comes from a reader gone wrong.
constexpr std::uint32_t MaxRows = 65536;
constexpr std::uint32_t MaxColumns = 256;
constexpr qsizetype MaxWorksheets = 65535;
constexpr qsizetype MaxNameLength = 255;

QString textOf(const xlsstream::Record &record)
{
    return utf8Text(QByteArrayView(record.text.data(), static_cast<qsizetype>(record.text.size())));
}

} // namespace

XlsWorkbook::XlsWorkbook(const QString &path, const WorkbookBudget &budget, XlsReaderProcess reader)
    : path_(path), budget_(budget), reader_(std::move(reader))
{
    reader_.run({QStringLiteral("names"), path_}, [this](const xlsstream::Record &record) {
        // The count is checked before appending, so at most 65535 names are kept; any record but a
        // name fails here.
        if (record.tag != xlsstream::Tag::Name || names_.size() >= MaxWorksheets)
            xlsstream::damaged("more than the names of the worksheets");
        names_.append(textOf(record));
        // The limit is checked on the converted text, so it counts UTF-16 units, not the UTF-8
        // bytes received.
        if (names_.back().size() > MaxNameLength)
            xlsstream::damaged("a worksheet's name is too long");
    });
}

WorksheetTexts XlsWorkbook::readWorksheet(int index, QChar decimal)
{
    if (index < 0 || index >= names_.size())
        throw SheetFileError("the workbook has no worksheet " + std::to_string(index + 1));
    WorksheetTexts texts(budget_);
    const QStringList arguments{QStringLiteral("worksheet"), QString::number(index), path_};
    reader_.run(arguments, [&texts, decimal](const xlsstream::Record &record) {
        // A name record carries no place and would pass as row 0, column 0, so it is refused by
        // its tag.
        if (record.tag == xlsstream::Tag::Name || record.row >= MaxRows ||
            record.column >= MaxColumns)
            xlsstream::damaged("a record that is no cell of a worksheet");
        const auto row = static_cast<int>(record.row);
        const auto column = static_cast<int>(record.column);
        // The reader sends the raw double; it is formatted here with the caller's decimal sign.
        if (record.tag == xlsstream::Tag::Number)
            texts.add(row, column, numbertext::formatGeneral(record.number, decimal));
        else
            texts.add(row, column, textOf(record));
    });
    return texts;
}
