/*
 * Builds the Greek message that locates an unsavable cell by its row and column, each given by its
 * number and by the name in the sheet's header row or name column.
 */
#include "UnsavableCell.h"

#include "CellLines.h"

namespace
{

// A name as a message shows it: on one line, and cut short when long.
QString shownName(const QString &name)
{
    constexpr qsizetype Longest = 40;
    const QString line = joinCellLines(name);
    // A 50-character name shows as its first 40 characters and an ellipsis; a name of 40 or fewer
    // characters is shown whole.
    return line.size() > Longest ? line.first(Longest) + u'…' : line;
}

QString rowPlace(const Sheet &sheet, int row)
{
    if (row == 0)
        return QStringLiteral("στη γραμμή των ονομάτων των στηλών");
    // Column 0 of a row holds its object name, so cell(0, row) names the row.
    return QStringLiteral("στη γραμμή %1 («%2»)").arg(row).arg(shownName(sheet.cell(0, row)));
}

QString columnPlace(const Sheet &sheet, int column)
{
    if (column == 0)
        return QStringLiteral("στη στήλη των ονομάτων των γραμμών");
    return QStringLiteral("στη στήλη %1 («%2»)").arg(column).arg(shownName(sheet.cell(column, 0)));
}

} // namespace

ExplainedError unsavableCell(const Sheet &sheet, int column, int row, const QString &content)
{
    return ExplainedError(QStringLiteral("Το κελί ") + rowPlace(sheet, row) +
                          QStringLiteral(" και ") + columnPlace(sheet, column) +
                          QStringLiteral(" περιέχει ") + content + u'.');
}
