#include "Sheet.h"

#include "common/Utf8Text.h"

#include <QList>

#include <algorithm>
#include <stdexcept>

const QString Sheet::CornerLabel = QStringLiteral("Γ / Σ");
const QString Sheet::TableColumnName = QStringLiteral("C");
const QString Sheet::NewObjectName = QStringLiteral("ΝέαΓ");
const QString Sheet::NewColumnName = QStringLiteral("ΝέαΣ");

namespace
{

using CellViews = std::vector<std::string_view>;

// Packs a row again after `edit` has changed the views of its cells, held in `buffer`: a loop over
// many rows passes them all one buffer, so that only the new rows are allocated.
template <typename Edit> void rewrite(PackedCells &row, CellViews &buffer, Edit &&edit)
{
    row.views(buffer);
    edit(buffer);
    row = PackedCells(buffer);
}

template <typename Edit> void rewrite(PackedCells &row, Edit &&edit)
{
    CellViews buffer;
    rewrite(row, buffer, edit);
}

// A column edit at `column`: rewrites the rows that have cells from there on, leaving the shorter
// ones as they are.
template <typename Edit>
void rewriteRowsReaching(std::vector<PackedCells> &rows, int column, Edit &&edit)
{
    CellViews buffer;
    for (PackedCells &row : rows) {
        if (column < row.size())
            rewrite(row, buffer, edit);
    }
}

// Cells a row must reach so that `column` is one of them.
void reach(CellViews &cells, int column)
{
    if (column >= static_cast<int>(cells.size()))
        cells.resize(static_cast<std::size_t>(column) + 1);
}

QString nameOrNumber(const QString &answer, int number)
{
    return answer.trimmed().isEmpty() ? QString::number(number) : answer;
}

// Calls take(line) for every line of a pasted text. A line ends with CR LF, LF or CR; the last
// may have no end.
template <typename Take> void forEachLine(QStringView text, Take &&take)
{
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        take(text.sliced(pos, end - pos));
        pos = end;
        if (pos < text.size() && text[pos] == u'\r')
            ++pos;
        if (pos < text.size() && text[pos] == u'\n')
            ++pos;
    }
}

// A text short enough sits inside its string; a longer one takes a block of its own.
std::size_t textBytes(const std::string &text)
{
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

// How far a block reaching `last` passes `count`; anything past the limits is refused alike.
int shortfall(qint64 last, int count)
{
    return static_cast<int>(std::clamp<qint64>(last - count, 0, sheetsize::MaxCells + 1));
}

} // namespace

CellRange Sheet::CellChanges::bounds() const
{
    if (cells_.empty())
        return {0, 0, -1, -1};
    CellRange range{cells_.front().column, cells_.front().row, cells_.front().column,
                    cells_.front().row};
    for (const Cell &cell : cells_) {
        range.left = std::min(range.left, cell.column);
        range.right = std::max(range.right, cell.column);
        range.top = std::min(range.top, cell.row);
        range.bottom = std::max(range.bottom, cell.row);
    }
    return range;
}

std::size_t Sheet::CellChanges::heldBytes() const
{
    std::size_t bytes = cells_.capacity() * sizeof(Cell);
    for (const Cell &cell : cells_)
        bytes += textBytes(cell.text);
    return bytes;
}

std::size_t Sheet::Removal::heldBytes() const
{
    std::size_t bytes = cells_.heldBytes() + rows_.capacity() * sizeof(Row);
    for (const Row &row : rows_)
        bytes += row.heldBytes();
    return bytes;
}

Sheet::Sheet()
{
    reset();
}

Sheet::Sheet(int objectCount, int columnCount)
{
    objectCount = std::max(objectCount, 1);
    columnCount = std::max(columnCount, 1);
    if (!sheetsize::fits(objectCount, columnCount))
        throw std::length_error("sheet larger than its maximum");
    rows_.resize(objectCount + 1);
    columnCount_ = columnCount;
}

bool Sheet::contains(int column, int row) const
{
    return column >= 0 && column <= columnCount_ && row >= 0 && row <= objectCount();
}

std::string_view Sheet::bytes(int column, int row) const
{
    return contains(column, row) ? rows_[row][column] : std::string_view();
}

QString Sheet::cell(int column, int row) const
{
    return utf8Text(bytes(column, row));
}

void Sheet::setCell(int column, int row, const QString &text)
{
    store(column, row, text.toStdString());
}

void Sheet::setRowCells(int row, PackedCells cells)
{
    if (row < 0 || row > objectCount())
        return;
    if (cells.size() > columnCount_ + 1)
        rewrite(cells, [&](CellViews &views) { views.resize(columnCount_ + 1); });
    rows_[row] = std::move(cells);
}

void Sheet::setCells(int row, std::span<const std::pair<int, std::string>> cells)
{
    if (row < 0 || row > objectCount() || cells.empty())
        return;
    rewrite(rows_[row], [&](CellViews &views) {
        for (const auto &[column, text] : cells) {
            if (column < 0 || column > columnCount_)
                continue;
            reach(views, column);
            views[column] = text;
        }
    });
}

// Writes one cell; returns true when its text changed.
bool Sheet::store(int column, int row, std::string_view text)
{
    if (!contains(column, row) || bytes(column, row) == text)
        return false;
    rewrite(rows_[row], [&](CellViews &cells) {
        reach(cells, column);
        cells[column] = text;
    });
    return true;
}

void Sheet::setNumberName(int column, int row, int number)
{
    store(column, row, std::to_string(number));
}

void Sheet::reset()
{
    rows_.assign(2, Row{});
    columnCount_ = 2;
    setCell(0, 0, CornerLabel);
    setCell(0, 1, QStringLiteral("1"));
    setCell(1, 0, QStringLiteral("1"));
    setCell(2, 0, TableColumnName);
}

void Sheet::makeNew(int objects, int variables)
{
    if (objects < 1 || variables < 1 || !sheetsize::fits(objects, qint64{variables} + 1))
        throw std::out_of_range("new sheet size out of range");
    reset();
    if (objects != 1) {
        rows_.resize(objects + 1);
        for (int i = 2; i <= objects; ++i)
            setNumberName(0, i, i);
        modified_ = true;
    }
    if (variables != 1) {
        columnCount_ = variables + 1;
        // The names row is packed once, however many variables it names.
        PackedCells::Builder names;
        names.add(CornerLabel);
        for (int j = 1; j <= variables; ++j)
            names.add(std::to_string(j));
        names.add(TableColumnName);
        rows_[0] = names.take();
        modified_ = true;
    }
}

void Sheet::insertColumns(int column, int count)
{
    if (count == 0)
        return;
    rewriteRowsReaching(rows_, column, [&](CellViews &cells) {
        cells.insert(cells.begin() + column, count, std::string_view());
    });
    columnCount_ += count;
}

void Sheet::removeColumns(int column, int count)
{
    if (count == 0)
        return;
    rewriteRowsReaching(rows_, column, [&](CellViews &cells) {
        cells.erase(cells.begin() + column,
                    cells.begin() + std::min<std::ptrdiff_t>(column + count, std::ssize(cells)));
    });
    columnCount_ -= count;
}

bool Sheet::insertObject(int row)
{
    if (!canAddObject() || row < 1 || row > objectCount())
        return false;
    rows_.insert(rows_.begin() + row, Row{});
    setCell(0, row, NewObjectName);
    modified_ = true;
    return true;
}

bool Sheet::insertColumn(int column)
{
    if (!canAddColumn() || column < 1 || column > columnCount_)
        return false;
    insertColumns(column, 1);
    setCell(column, 0, NewColumnName);
    modified_ = true;
    return true;
}

bool Sheet::appendObject()
{
    if (!canAddObject())
        return false;
    rows_.emplace_back();
    setNumberName(0, objectCount(), objectCount());
    modified_ = true;
    return true;
}

bool Sheet::appendColumn()
{
    if (!canAddColumn())
        return false;
    ++columnCount_;
    setNumberName(columnCount_, 0, columnCount_);
    modified_ = true;
    return true;
}

bool Sheet::isDefault() const
{
    const Sheet empty;
    return columnCount_ == empty.columnCount_ && rows_ == empty.rows_;
}

// The whole grid goes into the removal, and the sheet becomes the default one.
Sheet::Removal Sheet::resetTakingAll(bool object, int index)
{
    if (isDefault())
        return {};
    modified_ = true;
    Removal removal;
    removal.object_ = object;
    removal.index_ = index;
    removal.rows_ = std::move(rows_);
    removal.columnCount_ = columnCount_;
    reset();
    return removal;
}

Sheet::Removal Sheet::deleteObject(int row)
{
    if (row < 1 || row > objectCount())
        return {};
    if (objectCount() == 1)
        return resetTakingAll(true, row);
    modified_ = true;
    Removal removal;
    removal.index_ = row;
    removal.cells_ = std::move(rows_[row]);
    rows_.erase(rows_.begin() + row);
    return removal;
}

Sheet::Removal Sheet::deleteColumn(int column)
{
    if (column < 1 || column > columnCount_)
        return {};
    if (columnCount_ == 1)
        return resetTakingAll(false, column);
    modified_ = true;
    Removal removal;
    removal.object_ = false;
    removal.index_ = column;
    CellViews taken(rows_.size());
    for (std::size_t r = 0; r < rows_.size(); ++r)
        taken[r] = rows_[r][column];
    removal.cells_ = PackedCells(taken);
    removeColumns(column, 1);
    return removal;
}

void Sheet::restore(Removal removal)
{
    if (removal.index_ == 0)
        return;
    if (removal.resetSheet()) {
        rows_ = std::move(removal.rows_);
        columnCount_ = removal.columnCount_;
    } else if (removal.object_) {
        rows_.insert(rows_.begin() + removal.index_, std::move(removal.cells_));
    } else {
        const int column = removal.index_;
        CellViews buffer;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const std::string_view text = removal.cells_[static_cast<int>(r)];
            if (column < rows_[r].size() || !text.empty())
                rewrite(rows_[r], buffer, [&](CellViews &cells) {
                    reach(cells, column - 1);
                    cells.insert(cells.begin() + column, text);
                });
        }
        ++columnCount_;
    }
}

QString Sheet::copyText(const CellRange &range) const
{
    std::string text;
    for (int r = range.top; r <= range.bottom; ++r) {
        for (int c = range.left; c <= range.right; ++c) {
            if (c > range.left)
                text += '\t';
            text += bytes(c, r);
        }
        text += "\r\n";
    }
    return QString::fromStdString(text);
}

Sheet::Growth Sheet::pasteGrowth(int column, int row, QStringView text) const
{
    qint64 lines = 0, fields = 0;
    forEachLine(text, [&](QStringView line) {
        ++lines;
        fields = std::max<qint64>(fields, line.count(u'\t') + 1);
    });
    if (lines == 0 || column < 1 || row < 1)
        return {};
    return {shortfall(column + fields - 1, columnCount_),
            shortfall(row + lines - 1, objectCount())};
}

bool Sheet::canGrow(const Growth &growth) const
{
    return sheetsize::fits(qint64{objectCount()} + growth.objects,
                           qint64{columnCount_} + growth.columns);
}

// New columns before the table-number column, new objects at the end, named as on insert.
void Sheet::grow(const Growth &growth)
{
    const int first = columnCount_;
    if (growth.columns > 0) {
        insertColumns(first, growth.columns);
        const std::string name = NewColumnName.toStdString();
        rewrite(rows_[0], [&](CellViews &cells) {
            reach(cells, first + growth.columns - 1);
            std::fill_n(cells.begin() + first, growth.columns, std::string_view(name));
        });
    }
    const std::string objectName = NewObjectName.toStdString();
    rows_.resize(rows_.size() + growth.objects, Row{objectName});
}

void Sheet::shrink(const Growth &growth)
{
    rows_.resize(rows_.size() - growth.objects);
    removeColumns(columnCount_ - growth.columns, growth.columns);
}

// Lists the cell with its new text, unless it is outside the grid or holds that text already.
void Sheet::addChange(CellChanges &changes, int column, int row, std::string text) const
{
    if (contains(column, row) && bytes(column, row) != text)
        changes.cells_.push_back({column, row, std::move(text)});
}

// Changes come row by row, so each row is packed again once.
void Sheet::exchange(CellChanges &changes)
{
    std::vector<CellChanges::Cell> &cells = changes.cells_;
    for (auto first = cells.begin(); first != cells.end();) {
        const int row = first->row;
        const auto last = std::find_if(
            first, cells.end(), [row](const CellChanges::Cell &cell) { return cell.row != row; });
        exchangeInRow(std::span(first, last));
        first = last;
    }
}

// Each change takes the text it replaces. The replaced texts are taken last to first, so that a
// cell listed twice passes its text along as swaps one after the other would.
void Sheet::exchangeInRow(std::span<CellChanges::Cell> changes)
{
    Row &row = rows_[changes.front().row];
    CellViews cells;
    row.views(cells);
    CellViews replaced(changes.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const int column = changes[i].column;
        reach(cells, column);
        replaced[i] = cells[column];
        cells[column] = changes[i].text;
    }
    Row exchanged(cells);
    // Swapped in as a fresh string: assigning would keep the room of the text it held, and an
    // undo record would go on holding the memory of every text it put in.
    for (std::size_t i = changes.size(); i-- > 0;)
        std::string(replaced[i]).swap(changes[i].text);
    row = std::move(exchanged);
}

Sheet::Paste Sheet::paste(int column, int row, const QString &text)
{
    Paste done;
    done.growth = pasteGrowth(column, row, text);
    if (!canGrow(done.growth) || column < 1 || row < 1)
        return {};
    grow(done.growth);
    int r = row;
    forEachLine(text, [&](QStringView line) {
        int c = column;
        for (const QStringView field : line.split(u'\t'))
            addChange(done.cells, c++, r, field.toUtf8().toStdString());
        ++r;
    });
    exchange(done.cells);
    if (done)
        modified_ = true;
    return done;
}

template <typename Visit> void Sheet::visitFilledData(const CellRange &range, Visit &&visit) const
{
    const int top = std::max(range.top, 1), bottom = std::min(range.bottom, objectCount());
    const int left = std::max(range.left, 1);
    for (int r = top; r <= bottom; ++r) {
        const Row &cells = rows_[r];
        const int right = std::min(range.right, cells.size() - 1);
        for (int c = left; c <= right; ++c) {
            if (!cells[c].empty())
                visit(c, r);
        }
    }
}

// The record is sized first, so that clearing a large sheet does not grow it step by step; the
// exchange then empties the cells and keeps their texts.
Sheet::CellChanges Sheet::clear(const CellRange &range)
{
    std::size_t filled = 0;
    visitFilledData(range, [&](int, int) { ++filled; });
    CellChanges changes;
    changes.cells_.reserve(filled);
    visitFilledData(range, [&](int column, int row) {
        changes.cells_.push_back({column, row, {}});
    });
    exchange(changes);
    if (changes)
        modified_ = true;
    return changes;
}

Sheet::CellChanges Sheet::editCell(int column, int row, const QString &text)
{
    CellChanges changes;
    addChange(changes, column, row, text.toStdString());
    exchange(changes);
    if (changes)
        modified_ = true;
    return changes;
}

Sheet::CellChanges Sheet::renameObject(int row, const QString &answer)
{
    if (row < 1)
        return {};
    return editCell(0, row, nameOrNumber(answer, row));
}

Sheet::CellChanges Sheet::renameColumn(int column, const QString &answer)
{
    if (column < 1)
        return {};
    return editCell(column, 0, nameOrNumber(answer, column));
}
