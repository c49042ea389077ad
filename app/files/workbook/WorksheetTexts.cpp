/*
 * Lists cells in the order added, each with its text length and error flag, while the texts
 * themselves are appended back to back into 1 MiB blocks. place checks the cell count and the
 * remaining text budget before anything is stored, so a refused cell leaves the lists unchanged.
 */
#include "WorksheetTexts.h"

#include "files/CellLines.h"
#include "files/SheetFileError.h"

#include <algorithm>

namespace
{

// Blocks are allocated whole and never grow, so keeping texts costs no copying and no spare
// room beyond the last block.
constexpr std::size_t BlockBytes = std::size_t(1) << 20;

} // namespace

WorksheetTexts::WorksheetTexts(const WorkbookBudget &budget) : budget_(budget) {}

void WorksheetTexts::add(int row, int column, const QString &text)
{
    // UTF-8 takes at least a byte a character, so a text this long fails unconverted.
    if (text.size() > textBytesLeft())
        refuseLongText();
    const QByteArray utf8 = joinCellLines(text).toUtf8();
    place(row, column, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
          false);
}

void WorksheetTexts::addError(int row, int column)
{
    // An error cell stores no bytes but still counts against the cell budget.
    place(row, column, {}, true);
}

void WorksheetTexts::refuseLongText() const
{
    throw SheetFileError("the worksheet's texts take more than " +
                         std::to_string(budget_.cellTextBytes) +
                         " bytes, more than the program reads from a workbook");
}

void WorksheetTexts::place(int row, int column, std::string_view utf8, bool error)
{
    if (cellCount() >= budget_.cells)
        throw SheetFileError("the worksheet holds more than " + std::to_string(budget_.cells) +
                             " cells with a value, more than the program reads from a workbook");
    if (static_cast<qint64>(utf8.size()) > textBytesLeft())
        refuseLongText();
    store(utf8);
    cells_.push_back({row, column, static_cast<quint32>(utf8.size()), error});
    rowCount_ = std::max(rowCount_, row + 1);
    columnCount_ = std::max(columnCount_, column + 1);
}

void WorksheetTexts::store(std::string_view utf8)
{
    if (utf8.empty())
        return;
    // A text that does not fit in the last block starts a new one, so visitCells can move to the
    // next block when a length would overrun; a text over 1 MiB gets a block of its own size.
    if (blocks_.empty() || blocks_.back().size() + utf8.size() > BlockBytes) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(BlockBytes, utf8.size()));
    }
    blocks_.back().append(utf8);
    textBytes_ += static_cast<qint64>(utf8.size());
}
