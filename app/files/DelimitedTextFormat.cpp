#include "DelimitedTextFormat.h"

#include "DelimitedFields.h"
#include "SheetLimits.h"

#include <algorithm>

namespace delimitedtext
{

namespace
{

struct Extent {
    qint64 lines = 0;
    qint64 mostFields = 0;
};

// Sizes the sheet before any cell is made, so that an oversized file is refused cheaply.
Extent measure(QStringView text, QChar delimiter)
{
    Extent extent;
    DelimitedFields fields(text, delimiter);
    DelimitedFields::Field field;
    qint64 inLine = 0;
    while (fields.next(field)) {
        ++inLine;
        if (!field.endsLine)
            continue;
        ++extent.lines;
        extent.mostFields = std::max(extent.mostFields, inLine);
        inLine = 0;
    }
    return extent;
}

// A cell that begins with a quote is written quoted, so that reading it back does not take its
// own quotes for the quoting of a field; so is one that holds the delimiter (read from a quoted
// field), which would otherwise read back as two cells.
void appendCell(QString &text, const QString &cell, QChar delimiter)
{
    if (!cell.startsWith(u'"') && !cell.contains(delimiter)) {
        text += cell;
        return;
    }
    text += u'"';
    text += QString(cell).replace(QStringLiteral("\""), QStringLiteral("\"\""));
    text += u'"';
}

} // namespace

QString text(const Sheet &sheet, QChar delimiter)
{
    QString text;
    for (int row = 0; row <= sheet.objectCount(); ++row) {
        for (int column = 0; column <= sheet.columnCount(); ++column) {
            if (column > 0)
                text += delimiter;
            appendCell(text, sheet.cell(column, row), delimiter);
        }
        text += u"\r\n";
    }
    return text;
}

Sheet parse(QStringView text, QChar delimiter)
{
    const Extent extent = measure(text, delimiter);
    const qint64 objects = std::max<qint64>(1, extent.lines - 1);
    const qint64 columns = std::max<qint64>(1, extent.mostFields - 1);
    sheetlimits::check(objects, columns);
    Sheet sheet(static_cast<int>(objects), static_cast<int>(columns));
    DelimitedFields fields(text, delimiter);
    DelimitedFields::Field field;
    PackedCells::Builder cells;
    for (int row = 0; fields.next(field);) {
        cells.add(field.text);
        if (field.endsLine)
            sheet.setRowCells(row++, cells.take());
    }
    return sheet;
}

} // namespace delimitedtext
