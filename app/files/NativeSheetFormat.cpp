#include "NativeSheetFormat.h"

#include "CellText.h"
#include "SheetFileError.h"
#include "SheetLimits.h"
#include "TextLines.h"
#include "UnsavableCell.h"
#include "common/NumberText.h"

namespace nativesheet
{

namespace
{

// A line of decoded text as the UTF-8 the sheet keeps; ASCII lines, nearly every line of a sheet
// of numbers, are narrowed in place.
struct DecodedLines {
    std::string utf8Of(QStringView line) const
    {
        std::string bytes(static_cast<std::size_t>(line.size()), '\0');
        for (qsizetype i = 0; i < line.size(); ++i) {
            const char16_t unit = line[i].unicode();
            if (unit >= 0x80)
                return line.toUtf8().toStdString();
            bytes[static_cast<std::size_t>(i)] = static_cast<char>(unit);
        }
        return bytes;
    }

    QStringView textOf(QStringView line) const { return line; }
};

// A line of the file's bytes, converted on its own.
struct EncodedLines {
    const textencoding::EncodedText &file;

    std::string utf8Of(std::string_view line) const { return file.utf8Of(line); }

    QString textOf(std::string_view line) const
    {
        const std::string utf8 = utf8Of(line);
        return textencoding::fromUtf8(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    }
};

template <typename View, typename Converter>
int readCount(Lines<View> &lines, const Converter &converter, const char *what)
{
    const std::optional<int> count =
        numbertext::parseInteger(converter.textOf(lines.nextOrEmpty()));
    if (!count || *count < 1)
        throw SheetFileError(std::string("the ") + what + " count is not a positive integer");
    return *count;
}

void appendLine(QString &text, QStringView line)
{
    text += line;
    text += u"\r\n";
}

void appendCell(QString &text, const Sheet &sheet, int column, int row)
{
    const QString cell = sheet.cell(column, row);
    if (cell.contains(u'\n') || cell.contains(u'\r'))
        throw unsavableCell(sheet, column, row,
                            QStringLiteral("αλλαγή γραμμής, που δεν γράφεται σε αρχείο Vistrel"));
    appendLine(text, cell);
}

template <typename View, typename Converter>
Sheet parseLines(Lines<View> lines, const Converter &converter)
{
    const int objects = readCount(lines, converter, "object");
    const int columns = readCount(lines, converter, "column");
    sheetlimits::check(objects, columns);
    Sheet sheet(objects, columns);
    CellText cell;
    sheet.setCell(0, 0, Sheet::CornerLabel);
    for (int column = 1; column <= columns; ++column)
        sheet.setCell(column, 0, cell.of(converter.textOf(lines.nextOrEmpty())));
    std::vector<std::string> names(static_cast<std::size_t>(objects) + 1);
    for (int row = 1; row <= objects; ++row)
        names[static_cast<std::size_t>(row)] = converter.utf8Of(lines.nextOrEmpty());
    // Rows are filled whole, each cell converted once; a short file leaves the rest empty.
    for (int row = 1; row <= objects; ++row) {
        std::vector<std::string> cells(lines.atEnd() ? 1 : static_cast<std::size_t>(columns) + 1);
        cells[0] = std::move(names[static_cast<std::size_t>(row)]);
        for (std::size_t column = 1; column < cells.size(); ++column)
            cells[column] = converter.utf8Of(lines.nextOrEmpty());
        sheet.setRowCells(row, std::move(cells));
    }
    return sheet;
}

} // namespace

Sheet parse(QStringView text)
{
    return parseLines(TextLines(text), DecodedLines());
}

Sheet parseEncoded(const textencoding::EncodedText &file)
{
    return parseLines(ByteLines(file.text()), EncodedLines{file});
}

QString text(const Sheet &sheet)
{
    const int objects = sheet.objectCount();
    const int columns = sheet.columnCount();
    QString text;
    appendLine(text, QString::number(objects));
    appendLine(text, QString::number(columns));
    for (int column = 1; column <= columns; ++column)
        appendCell(text, sheet, column, 0);
    for (int row = 1; row <= objects; ++row)
        appendCell(text, sheet, 0, row);
    for (int row = 1; row <= objects; ++row) {
        for (int column = 1; column <= columns; ++column)
            appendCell(text, sheet, column, row);
    }
    return text;
}

} // namespace nativesheet
