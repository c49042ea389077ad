/*
 * Reads the sheet into the run's inputs: table numbers from the last column, labels from column 0
 * and row 0, and values from columns 1 .. a of rows 1 .. n. Each reader stops at the first cell
 * that does not convert and throws an AnalysisFailure whose first line, built by
 * conversionFailure, names the cell's row, object, column and header.
 */
#include "SheetReading.h"

#include "AnalysisFailure.h"
#include "AnalysisMessages.h"
#include "common/NumberText.h"
#include "sheet/Sheet.h"

namespace analysis
{

namespace
{

int variableCount(const Sheet &sheet)
{
    // Columns run from 0 (names) to columnCount() (table numbers), leaving columnCount() - 1
    // variables.
    return sheet.columnCount() - 1;
}

QString labelOrNumber(const QString &name, int number)
{
    // A name of blanks only gives the number, so "  " in row 3 gives "3"; any other name is kept
    // untrimmed.
    return name.trimmed().isEmpty() ? QString::number(number) : name;
}

// A cell that does not convert: the conversion's message after a line that finds the cell.
AnalysisFailure conversionFailure(const Sheet &sheet, int column, int row, const QString &message)
{
    // Arguments follow CellPosition's order: row number, object label, column number, column
    // label.
    const QString position = messages::CellPosition.arg(
        QString::number(row), labelOrNumber(sheet.objectName(row), row), QString::number(column),
        labelOrNumber(sheet.columnName(column), column));
    return AnalysisFailure(position + u'\n' + message);
}

} // namespace

std::vector<double> readTableNumbers(const Sheet &sheet)
{
    const int n = sheet.objectCount();
    const int tableColumn = sheet.columnCount();
    std::vector<double> numbers(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const QString text = sheet.cell(tableColumn, i).trimmed();
        const std::optional<int> number = numbertext::parseInteger(text);
        if (!number)
            throw conversionFailure(sheet, tableColumn, i, messages::NotAnInteger.arg(text));
        // Row i is stored at i - 1, as a double, which is the form CountTableRows takes.
        numbers[static_cast<std::size_t>(i - 1)] = *number;
    }
    return numbers;
}

QStringList objectLabels(const Sheet &sheet)
{
    QStringList labels;
    labels.reserve(sheet.objectCount());
    for (int i = 1; i <= sheet.objectCount(); ++i)
        labels.append(labelOrNumber(sheet.objectName(i), i));
    return labels;
}

QStringList variableLabels(const Sheet &sheet)
{
    QStringList labels;
    labels.reserve(variableCount(sheet));
    for (int j = 1; j <= variableCount(sheet); ++j)
        labels.append(labelOrNumber(sheet.columnName(j), j));
    return labels;
}

std::vector<double> readSheetValues(const Sheet &sheet, QChar decimal)
{
    const int n = sheet.objectCount();
    const int a = variableCount(sheet);
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(a));
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= a; ++j) {
            // Cells are addressed column first; pushing row by row matches SheetValues' index
            // object * a + variable.
            const QString text = sheet.cell(j, i).trimmed();
            const std::optional<double> value = numbertext::parseNumber(text, decimal);
            if (!value)
                throw conversionFailure(sheet, j, i, messages::NotANumber.arg(text));
            values.push_back(*value);
        }
    }
    return values;
}

} // namespace analysis
