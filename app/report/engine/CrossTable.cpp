/*
 * Keeps a labelled grid in flat row-major arrays, stride_ cells to a row, where kinds_ tells
 * whether numbers_ or texts_ holds each cell. addRow and addColumn turn labels into indices; put
 * fills a cell or joins onto it; writeCell formats numbers only when a cell is read. Rows from
 * appendDistinctRows are indexed later, at the next addRow lookup. A new column rebuilds the
 * arrays at the wider stride, while new rows only extend them.
 */
#include "CrossTable.h"

#include "common/NumberText.h"

void CrossTable::add(const QString &rowLabel, const QString &columnLabel, const QString &value)
{
    const int row = addRow(rowLabel);
    put(row, addColumn(columnLabel), value);
}

int CrossTable::addRow(const QString &label)
{
    // Values come row by row: most adds go to the row of the add before.
    if (!rowLabels_.empty() && rowLabels_.back() == label)
        return rowCount() - 1;
    // Catches the index up on rows appended unindexed, so a label among them is found rather than
    // added a second time.
    indexRows();
    const auto found = rowByLabel_.constFind(label);
    if (found != rowByLabel_.constEnd())
        return found.value();
    const int row = rowCount();
    rowByLabel_.insert(label, row);
    rowLabels_.push_back(label);
    // Every earlier row was indexed at the lookup above and the new one just now, so the index
    // covers all rows.
    indexedRows_ = rowCount();
    resizeCells();
    return row;
}

void CrossTable::appendDistinctRows(const QStringList &labels)
{
    // No lookup and no index entry here; indexRows reaches these rows at the next addRow whose
    // label is not the last row's.
    rowLabels_.insert(rowLabels_.end(), labels.begin(), labels.end());
    resizeCells();
}

int CrossTable::addColumn(const QString &label)
{
    const auto found = columnByLabel_.constFind(label);
    if (found != columnByLabel_.constEnd())
        return found.value();
    const int column = columnCount();
    columnByLabel_.insert(label, column);
    columnLabels_.push_back(label);
    // widen returns at once when the stride is already wide enough, since the stride never
    // shrinks.
    widen(columnLabels_.size());
    return column;
}

void CrossTable::put(int row, int column, double number, NumberForm form)
{
    const std::size_t cell = at(row, column);
    const CellKind kind = form == NumberForm::Fixed3 ? CellKind::Fixed3 : CellKind::Shortest;
    // A cell holding anything cannot keep a number beside it, so the number is written now, under
    // the table's decimal, and joined as text: a cell "a" given a number reads "a / " followed by
    // that number.
    if (kinds_[cell] != CellKind::Empty) {
        QString text;
        writeNumber(number, kind, text);
        put(row, column, text);
        return;
    }
    kinds_[cell] = kind;
    numbers_[cell] = number;
}

void CrossTable::put(int row, int column, const QString &text)
{
    // An empty value would only add a trailing " / ", so it is dropped.
    if (text.isEmpty())
        return;
    const std::size_t cell = at(row, column);
    if (kinds_[cell] == CellKind::Empty)
        storeText(cell, text);
    else
        storeText(cell, this->cell(row, column) + QStringLiteral(" / ") + text);
}

QString CrossTable::cell(int row, int column) const
{
    QString text;
    writeCell(row, column, text);
    return text;
}

void CrossTable::writeCell(int row, int column, QString &text) const
{
    const std::size_t cell = at(row, column);
    switch (kinds_[cell]) {
    case CellKind::Text:
        text = texts_[cell];
        return;
    case CellKind::Empty:
        text = QString();
        return;
    // Fixed3 and Shortest cells are formatted afresh on every read.
    default:
        writeNumber(numbers_[cell], kinds_[cell], text);
    }
}

void CrossTable::appendRow(const QString &label, const std::vector<QString> &cells)
{
    const int row = addRow(label);
    // Cells beyond the column count are dropped and missing ones stay empty; a repeated label
    // joins into the row it named first.
    for (std::size_t c = 0; c < cells.size() && c < columnLabels_.size(); ++c)
        put(row, static_cast<int>(c), cells[c]);
}

bool CrossTable::operator==(const CrossTable &other) const
{
    // Cells are compared as written text, so a number and a text that read the same count as
    // equal.
    if (rowLabels_ != other.rowLabels_ || columnLabels_ != other.columnLabels_)
        return false;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (cell(r, c) != other.cell(r, c))
                return false;
    return true;
}

void CrossTable::widen(std::size_t columns)
{
    if (columns <= stride_)
        return;
    const std::size_t rows = rowLabels_.size();
    std::vector<CellKind> kinds(rows * columns, CellKind::Empty);
    std::vector<double> numbers(rows * columns);
    // The text array is made only if some cell already holds text.
    std::vector<QString> texts(texts_.empty() ? 0 : rows * columns);
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < stride_; ++c) {
            const std::size_t from = r * stride_ + c;
            const std::size_t to = r * columns + c;
            kinds[to] = kinds_[from];
            numbers[to] = numbers_[from];
            if (!texts.empty())
                texts[to] = std::move(texts_[from]);
        }
    stride_ = columns;
    kinds_ = std::move(kinds);
    numbers_ = std::move(numbers);
    texts_ = std::move(texts);
}

void CrossTable::resizeCells()
{
    // The stride is unchanged, so growing at the end leaves every cell in place and gives new rows
    // Empty cells.
    const std::size_t cells = rowLabels_.size() * stride_;
    kinds_.resize(cells, CellKind::Empty);
    numbers_.resize(cells);
    if (!texts_.empty())
        texts_.resize(cells);
}

// A label names the first row it was given to.
void CrossTable::indexRows()
{
    for (; indexedRows_ < rowCount(); ++indexedRows_) {
        const QString &label = rowLabels_[static_cast<std::size_t>(indexedRows_)];
        if (!rowByLabel_.contains(label))
            rowByLabel_.insert(label, indexedRows_);
    }
}

void CrossTable::writeNumber(double number, CellKind kind, QString &text) const
{
    if (kind == CellKind::Fixed3)
        numbertext::writeFixed3(number, decimal_, text);
    else
        numbertext::writeShortest(number, decimal_, text);
}

void CrossTable::storeText(std::size_t cell, QString text)
{
    // The first text cell allots a text for every cell, matching kinds_.
    if (texts_.empty())
        texts_.resize(kinds_.size());
    kinds_[cell] = CellKind::Text;
    texts_[cell] = std::move(text);
}
