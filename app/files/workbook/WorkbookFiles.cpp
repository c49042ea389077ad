/*
 * Import opens the workbook with the default budget, lists its worksheets, asks the chooser and
 * converts only the chosen worksheet. Export feeds every cell of the sheet to a WorkbookWriter and
 * saves it. sheetFromWorksheet turns the listed cells into a Sheet whose first row and first
 * column are names.
 */
#include "WorkbookFiles.h"

#include "WorkbookFile.h"
#include "WorkbookWriter.h"
#include "common/Utf8Text.h"
#include "files/SheetFileError.h"
#include "files/SheetLimits.h"

#include <string>
#include <utility>
#include <vector>

namespace workbookfiles
{

std::optional<Sheet> importWorkbook(const QString &path, const WorksheetChooser &choose,
                                    QChar decimal)
{
    const std::unique_ptr<WorkbookFile> workbook = openWorkbookFile(path);
    const QStringList names = workbook->worksheetNames();
    // Checked before the chooser, so the chooser is never asked with an empty list.
    if (names.isEmpty())
        throw SheetFileError(path.toStdString() + " holds no worksheet");
    const std::optional<int> chosen = choose(names);
    if (!chosen)
        return std::nullopt;
    return sheetFromWorksheet(workbook->readWorksheet(*chosen, decimal));
}

Sheet sheetFromWorksheet(const WorksheetTexts &texts)
{
    // Row 0 and column 0 hold names: a 3-by-2 rectangle gives 2 objects and 1 data column, while a
    // 1-row rectangle gives 0 objects and fails.
    const int objects = texts.rowCount() - 1;
    const int columns = texts.columnCount() - 1;
    if (objects < 1 || columns < 1)
        throw SheetFileError("the worksheet's used cells span " + std::to_string(texts.rowCount()) +
                             " row(s) by " + std::to_string(texts.columnCount()) +
                             " column(s); a sheet needs a row of names and a column of names "
                             "besides at least one object and one data column");
    sheetlimits::check(objects, columns);
    Sheet sheet(objects, columns);
    // Cells come row by row; each row's run of cells is written at once, so that a wide row is
    // packed once rather than once a cell.
    std::vector<std::pair<int, std::string>> run;
    int runRow = 0;
    const auto writeRun = [&] {
        sheet.setCells(runRow, run);
        run.clear();
    };
    texts.visitCells([&](int row, int column, std::string_view utf8, bool error) {
        const bool corner = row == 0 && column == 0;
        // The corner is exempt because it is overwritten with the corner label afterwards.
        if (error && !corner && (row == 0 || column == 0))
            throw SheetFileError("a name of the worksheet (row " + std::to_string(row + 1) +
                                 ", column " + std::to_string(column + 1) + ") is an error value");
        if (error)
            return;
        if (row != runRow) {
            writeRun();
            runRow = row;
        }
        run.emplace_back(
            column,
            utf8Text(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size()))).toStdString());
    });
    // The last row's run is written only here, after the visit ends.
    writeRun();
    sheet.setCell(0, 0, Sheet::CornerLabel);
    sheet.setModified(true);
    return sheet;
}

void exportWorkbook(const QString &path, const Sheet &sheet, QChar decimal)
{
    // One more row and one more column than the sheet's objects and columns, to hold the names.
    WorkbookWriter writer(sheet.objectCount() + 1, sheet.columnCount() + 1, decimal);
    // The visitor receives the column before the row, the same order writeCell takes.
    sheet.visitCells([&writer](int column, int row, std::string_view utf8) {
        writer.writeCell(column, row,
                         utf8Text(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size()))));
    });
    writer.save(path);
}

} // namespace workbookfiles
