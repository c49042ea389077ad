/*
 * Reads and writes .vtl sheet text. One template, parseLines, serves decoded text (TextLines with
 * DecodedLines) and raw bytes (ByteLines with EncodedLines). The converter decides how a line
 * becomes a cell or a number, so the byte path converts each cell from its own bytes without
 * decoding the whole file. Parsing reads the two counts, checks the limits, then fills rows
 * through one PackedCells builder whose take is called once per row. Writing emits lines in the
 * order parsing reads them and refuses cells holding line breaks.
 */
#include "NativeSheetFormat.h"

#include "SheetFileError.h"
#include "SheetLimits.h"
#include "TextLines.h"
#include "UnsavableCell.h"
#include "common/NumberText.h"
#include "common/Utf8Text.h"

namespace nativesheet
{

namespace
{

// A line of decoded text as a cell of the row being packed.
struct DecodedLines {
    void addCell(PackedCells::Builder &row, QStringView line) const { row.add(line); }

    QStringView textOf(QStringView line) const { return line; }
};

// A line of the file's bytes, converted on its own straight into the row being packed.
struct EncodedLines {
    const textencoding::EncodedText &file;

    void addCell(PackedCells::Builder &row, std::string_view line) const
    {
        // The line's bytes go straight into the builder's current cell, which endCell then closes,
        // with no QString in between.
        file.appendUtf8Of(line, row.cellText());
        row.endCell();
    }

    QString textOf(std::string_view line) const
    {
        const std::string utf8 = file.utf8Of(line);
        return utf8Text(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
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
    // The limits are checked before the sheet is built, so oversized counts are refused before any
    // cell is allocated.
    sheetlimits::check(objects, columns);
    Sheet sheet(objects, columns);
    PackedCells::Builder cells;
    // Row 0 begins with the fixed corner label, which has no line in the file.
    cells.add(Sheet::CornerLabel);
    for (int column = 1; column <= columns; ++column)
        converter.addCell(cells, lines.nextOrEmpty());
    sheet.setRowCells(0, cells.take());
    // The names come before the rows they begin, so they are kept as lines of the file until
    // then.
    std::vector<View> names(static_cast<std::size_t>(objects) + 1);
    for (int row = 1; row <= objects; ++row)
        names[static_cast<std::size_t>(row)] = lines.nextOrEmpty();
    // Rows are filled whole, each cell converted once; a short file leaves the rest empty.
    for (int row = 1; row <= objects; ++row) {
        converter.addCell(cells, names[static_cast<std::size_t>(row)]);
        // The end is checked once per row: a row whose cells begin before the end reads all its
        // columns, the missing ones as empty texts through nextOrEmpty.
        if (!lines.atEnd()) {
            for (int column = 1; column <= columns; ++column)
                converter.addCell(cells, lines.nextOrEmpty());
        }
        sheet.setRowCells(row, cells.take());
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
    // The two counts come first, as readCount expects them.
    appendLine(text, QString::number(objects));
    appendLine(text, QString::number(columns));
    // Column names, then object names, then the cells row by row, matching what parseLines reads;
    // the corner cell is not written.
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
