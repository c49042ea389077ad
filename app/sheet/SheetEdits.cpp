// The sheet's edits as steps of the undo history. Each keeps only what its edit changed (the
// cells it overwrote, the row or column it removed, the growth of a paste), tells the view what
// moved, both ways, and tells the history what it holds.
#include "SheetModel.h"

namespace
{

// A step's first run reports nothing when its edit changed nothing.
std::optional<std::size_t> heldIf(bool changed, std::size_t bytes)
{
    // SheetHistory::push drops a step whose first run returns nullopt, so an edit that changed
    // nothing never reaches the history.
    return changed ? std::optional(bytes) : std::nullopt;
}

} // namespace

int SheetModel::lineCount(Qt::Orientation lines) const
{
    return lines == Qt::Vertical ? sheet_.objectCount() : sheet_.columnCount();
}

// Lines are object rows (vertical) or columns (horizontal), from `first` in sheet coordinates.
void SheetModel::linesInserted(Qt::Orientation lines, int first, int count,
                               const std::function<void()> &change)
{
    if (lines == Qt::Vertical)
        beginInsertRows({}, first - 1, first + count - 2);
    else
        beginInsertColumns({}, first - 1, first + count - 2);
    // The change runs between begin and end so that the view sees the counts both before and after
    // it.
    change();
    if (lines == Qt::Vertical)
        endInsertRows();
    else
        endInsertColumns();
}

void SheetModel::linesRemoved(Qt::Orientation lines, int first, int count,
                              const std::function<void()> &change)
{
    if (lines == Qt::Vertical)
        beginRemoveRows({}, first - 1, first + count - 2);
    else
        beginRemoveColumns({}, first - 1, first + count - 2);
    change();
    if (lines == Qt::Vertical)
        endRemoveRows();
    else
        endRemoveColumns();
}

void SheetModel::resetWith(const std::function<void()> &change)
{
    beginResetModel();
    change();
    endResetModel();
}

void SheetModel::cellsChanged(const CellRange &range)
{
    // Row-0 cells become horizontal header changes, column-0 cells vertical ones and the rest
    // dataChanged, each shifted down by one; the corner cell (0, 0) alone emits nothing.
    if (range.top == 0 && range.right >= 1)
        emit headerDataChanged(Qt::Horizontal, std::max(range.left, 1) - 1, range.right - 1);
    if (range.left == 0 && range.bottom >= 1)
        emit headerDataChanged(Qt::Vertical, std::max(range.top, 1) - 1, range.bottom - 1);
    if (range.right >= 1 && range.bottom >= 1)
        emit dataChanged(indexOf(std::max(range.left, 1), std::max(range.top, 1)),
                         indexOf(range.right, range.bottom));
}

void SheetModel::exchange(Sheet::CellChanges &cells)
{
    sheet_.exchange(cells);
    cellsChanged(cells.bounds());
}

// The first step makes the edit and keeps what it overwrote; every later step swaps it back.
void SheetModel::editCells(std::function<Sheet::CellChanges(Sheet &)> edit)
{
    // A null edit marks that the first run has been made. Later runs ignore the direction, because
    // exchange is its own inverse.
    history_.push([this, edit = std::move(edit), cells = Sheet::CellChanges{}](bool) mutable {
        if (!edit) {
            exchange(cells);
            return heldIf(true, cells.heldBytes());
        }
        cells = edit(sheet_);
        edit = nullptr;
        cellsChanged(cells.bounds());
        // An empty record gives nullopt, and the history drops the step.
        return heldIf(static_cast<bool>(cells), cells.heldBytes());
    });
}

bool SheetModel::addLine(Qt::Orientation lines, int at, std::function<bool(Sheet &)> add)
{
    // The fit is checked before pushing, so a refused line leaves no step; the add's own result is
    // never looked at.
    const bool fits = lines == Qt::Vertical ? sheet_.canAddObject() : sheet_.canAddColumn();
    if (!fits)
        return false;
    // Undo removes the line again at the same place and drops its removal record, because the line
    // was just added and the record is not kept.
    history_.push([this, lines, at, add = std::move(add)](bool forward) {
        if (forward)
            linesInserted(lines, at, 1, [&] { add(sheet_); });
        else
            linesRemoved(lines, at, 1, [&] { removeLine(lines, at); });
        return heldIf(true, 0);
    });
    return true;
}

Sheet::Removal SheetModel::removeLine(Qt::Orientation lines, int at)
{
    return lines == Qt::Vertical ? sheet_.deleteObject(at) : sheet_.deleteColumn(at);
}

// Deleting the only object or column resets the sheet, which the view hears as a reset.
void SheetModel::deleteLine(Qt::Orientation lines, int at)
{
    // Header indexes and indexes past the end push no step.
    if (at < 1 || at > lineCount(lines))
        return;
    history_.push([this, lines, at, removed = Sheet::Removal{}](bool forward) mutable {
        // Going forward, the step asks whether this is the last line before deleting it; going
        // back, it asks the record whether that delete reset the sheet. Either way the view hears
        // a reset.
        const bool whole = forward ? lineCount(lines) == 1 : removed.resetSheet();
        // restore consumes the record, and the next redo fills it again from removeLine.
        const auto change = [&] {
            if (forward)
                removed = removeLine(lines, at);
            else
                sheet_.restore(std::move(removed));
        };
        if (whole)
            resetWith(change);
        else if (forward)
            linesRemoved(lines, at, 1, change);
        else
            linesInserted(lines, at, 1, change);
        // A delete from the default sheet removes nothing, so that first run gives nullopt and no
        // step is kept; undo always reports a size.
        return heldIf(!forward || static_cast<bool>(removed), removed.heldBytes());
    });
}

bool SheetModel::insertObject(int row)
{
    return addLine(Qt::Vertical, row, [row](Sheet &sheet) { return sheet.insertObject(row); });
}

bool SheetModel::insertColumn(int column)
{
    return addLine(Qt::Horizontal, column,
                   [column](Sheet &sheet) { return sheet.insertColumn(column); });
}

bool SheetModel::appendObject()
{
    // The position is fixed at push time. Undo restores the count, so the position stays right for
    // every redo.
    return addLine(Qt::Vertical, sheet_.objectCount() + 1,
                   [](Sheet &sheet) { return sheet.appendObject(); });
}

bool SheetModel::appendColumn()
{
    return addLine(Qt::Horizontal, sheet_.columnCount() + 1,
                   [](Sheet &sheet) { return sheet.appendColumn(); });
}

void SheetModel::deleteObject(int row)
{
    deleteLine(Qt::Vertical, row);
}

void SheetModel::deleteColumn(int column)
{
    deleteLine(Qt::Horizontal, column);
}

// New columns go in before the table-number column, new objects after the last.
void SheetModel::grow(const Sheet::Growth &growth)
{
    // New columns go in at the table-number column's place and push it right: with 3 columns and 2
    // new, columns 3 and 4 are new and the table column moves to 5.
    if (growth.columns > 0)
        linesInserted(Qt::Horizontal, sheet_.columnCount(), growth.columns, [&] {
            sheet_.grow({growth.columns, 0});
        });
    if (growth.objects > 0)
        linesInserted(Qt::Vertical, sheet_.objectCount() + 1, growth.objects, [&] {
            sheet_.grow({0, growth.objects});
        });
}

// Reverses grow: first the last growth.objects rows, then the columns just before the table-number
// column. With 5 columns, shrinking by 2 removes columns 3 and 4.
void SheetModel::shrink(const Sheet::Growth &growth)
{
    if (growth.objects > 0)
        linesRemoved(Qt::Vertical, sheet_.objectCount() - growth.objects + 1, growth.objects, [&] {
            sheet_.shrink({0, growth.objects});
        });
    if (growth.columns > 0)
        linesRemoved(Qt::Horizontal, sheet_.columnCount() - growth.columns, growth.columns, [&] {
            sheet_.shrink({growth.columns, 0});
        });
}

bool SheetModel::paste(int column, int row, const QString &text)
{
    const Sheet::Growth growth = sheet_.pasteGrowth(column, row, text);
    // A paste too large for the sheet pushes no step and returns false, so the caller can show its
    // refusal.
    if (!sheet_.canGrow(growth))
        return false;
    const bool grows = growth.columns > 0 || growth.objects > 0;
    history_.push([this, column, row, text = QString(text), growth, grows,
                   cells = Sheet::CellChanges{}, first = true](bool forward) mutable {
        if (!forward) {
            // Cells go back before the grown lines are removed, and later redos grow before
            // exchanging, so every cell in the record exists when it is swapped.
            exchange(cells);
            shrink(growth);
            return heldIf(true, cells.heldBytes());
        }
        grow(growth);
        if (!first) {
            exchange(cells);
            return heldIf(true, cells.heldBytes());
        }
        first = false;
        cells = sheet_.paste(column, row, text).cells;
        // The text is needed only on the first run; later runs replay the record.
        text.clear();
        cellsChanged(cells.bounds());
        // A paste that only grows the sheet is still kept.
        return heldIf(grows || static_cast<bool>(cells), cells.heldBytes());
    });
    return true;
}

void SheetModel::clear(const CellRange &range)
{
    editCells([range](Sheet &sheet) { return sheet.clear(range); });
}

void SheetModel::renameObject(int row, const QString &answer)
{
    editCells([row, answer](Sheet &sheet) { return sheet.renameObject(row, answer); });
}

void SheetModel::renameColumn(int column, const QString &answer)
{
    editCells([column, answer](Sheet &sheet) { return sheet.renameColumn(column, answer); });
}
